/*
 * Tests the award modes of the command line at two levels. First, parseCommandLine is checked
 * alone for the option sets it must accept or refuse. Then the AwardCommands fixture builds a data
 * folder in a temporary directory and drives whole runs through runCommandLine. Every run gets the
 * same --data, --store and fixed --clock options in front of its own arguments, and writes into
 * string streams that are emptied before each run. So each check sees only that run's counters,
 * messages and exit status, along with the files it left in the folder.
 */
#include "AwardsTestSupport.h"
#include "CommandLine.h"
#include "CommandLineRunner.h"
#include "DxccDatabase.h"
#include "IotaDatabase.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <sys/stat.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Both folders come from the macros VELUNA_FIXTURES and VELUNA_DATA, so the tests read the shipped
// data and fixtures where they lie.
const std::filesystem::path kFixtures = std::filesystem::path(VELUNA_FIXTURES) / "awards";
const std::filesystem::path kData = VELUNA_DATA;

// Each case lists the arguments and the award fields parseCommandLine must fill; an empty string
// expects the field left empty, as the database name of a LoTW report import is.
TEST(AwardCommandLine, ParsesTheAwardModes) {
    struct Case {
        std::vector<std::string> args;
        AwardMode mode;
        const char* what;
        const char* file;
        const char* display;
        const char* group;
    } cases[] = {
        {{"--import-adif", "log.adi", "--db", "dxcc"}, AwardMode::ImportAdif, "dxcc", "log.adi", "", ""},
        {{"--db", "iota", "--import-adif", "log.adi"}, AwardMode::ImportAdif, "iota", "log.adi", "", ""},
        {{"--import-lotw-report", "r.adi"}, AwardMode::ImportLotwReport, "", "r.adi", "", ""},
        {{"--stats", "dxcc", "--display", "both", "--group", "all"},
         AwardMode::Stats,
         "dxcc",
         "",
         "both",
         "all"},
        {{"--group", "deleted", "--stats", "dxcc"}, AwardMode::Stats, "dxcc", "", "", "deleted"},
        {{"--stats", "iota"}, AwardMode::Stats, "iota", "", "", ""},
        {{"--print", "dxcc-stats", "out.txt", "--group", "all"},
         AwardMode::Print,
         "dxcc-stats",
         "out.txt",
         "",
         "all"},
        {{"--print", "dxcc", "out.txt", "--display", "lotw"},
         AwardMode::Print,
         "dxcc",
         "out.txt",
         "lotw",
         ""},
    };
    // Option order must not matter: the first two cases give --db before and after --import-adif,
    // and both must parse to the same fields.
    for (const auto& c : cases) {
        const auto r = parseCommandLine(c.args);
        // ASSERT ends the test at the first case that fails to parse, since every check below
        // dereferences r.line.
        ASSERT_TRUE(r.line) << c.args[0] << ": " << r.error;
        EXPECT_EQ(r.line->mode, RunMode::Awards);
        EXPECT_EQ(r.line->awards.mode, c.mode);
        EXPECT_EQ(r.line->awards.what, c.what);
        EXPECT_EQ(r.line->awards.file, c.file);
        EXPECT_EQ(r.line->awards.display, c.display);
        EXPECT_EQ(r.line->awards.group, c.group);
        // Award options must set no search criterion.
        EXPECT_FALSE(r.line->search.anyCriterion());
    }
}

// Each set here is refused: a missing or unknown database, --db or --display without a mode, a
// database given to a LoTW report, a display or group the mode does not take, two modes at once,
// --print without a file, and --db with a search.
TEST(AwardCommandLine, RefusesWhatDoesNotGoTogether) {
    const std::vector<std::vector<std::string>> cases = {
        {"--import-adif", "log.adi"},
        {"--import-adif", "log.adi", "--db", "telnet"},
        {"--import-adif"},
        {"--db", "dxcc"},
        {"--display", "lotw"},
        {"--import-lotw-report", "r.adi", "--db", "dxcc"},
        {"--stats", "telnet"},
        {"--stats", "iota", "--display", "lotw"},
        {"--stats", "dxcc", "--display", "colour"},
        {"--stats", "dxcc", "--group", "some"},
        {"--stats", "dxcc", "--import-adif", "log.adi", "--db", "dxcc"},
        {"--print", "dxcc"},
        {"--print", "telnet", "out.txt"},
        {"--print", "iota", "out.txt", "--display", "both"},
        {"--print", "dxcc", "out.txt", "--group", "all"},
        {"--search", "dx", "--db", "dxcc"},
    };
    for (const auto& args : cases) {
        const auto r = parseCommandLine(args);
        // PrintToString puts the whole argument list into the failure message, so the refused case
        // can be found.
        EXPECT_FALSE(r.line) << ::testing::PrintToString(args);
        EXPECT_FALSE(r.error.empty());
    }
}

// A data folder as the release ships it: the language file, the seeds DXCC.RAW and IOTA.RAW, and a country
// file; no DXCC.DAT or IOTA.DAT yet.
class AwardCommands : public ::testing::Test {
protected:
    // Only the language file is taken from the shipped data; the country file is a fixture, and
    // the three DXCC entities are written here.
    void SetUp() override {
        writeBytes(dir / "VLNMSG83.ENU", readBytes(kData / "VLNMSG83.ENU"));
        writeBytes(dir / "COUNTRY.DAT", readBytes(kFixtures / "COUNTRY-qso.DAT"));
        TDxccRec k = dxcc("K", "United States");
        // K starts with 20 m confirmed on LoTW, which the LoTW statistics below count as its one
        // QSO and QSL.
        k.Lotw[dc20] = 'C';
        // The '*' in front of its name makes Y2 the one entity that the "deleted" group counts in
        // the statistics printout.
        writeBytes(dir / "DXCC.RAW", dxccFile({dxcc("DL", "Germany"), k, dxcc("Y2", "*German Dem. Rep.")}));
        writeBytes(dir / "IOTA.RAW", IotaFile::encode(rawRecords()));
    }

    // The fixed clock is what makes the printout begin with "2026-12-12 "; the store file sits in
    // the temporary folder, so no run touches a real one.
    int run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--data", dir.path().string(), "--store", (dir / "s.sqlite").string(),
                                   "--clock", "2026-12-12T12:34:30Z"});
        const auto parsed = parseCommandLine(args);
        EXPECT_TRUE(parsed.line) << parsed.error;
        out.str("");
        err.str("");
        // A failed parse returns -1 after the EXPECT above has already recorded the failure, so
        // the test goes on without dereferencing an empty line.
        return parsed.line ? runCommandLine(*parsed.line, out, err, nullptr) : -1;
    }

    TempDir dir;
    std::ostringstream out;
    std::ostringstream err;
};

// The first import finds only the seed: DXCC.RAW is gone afterwards and a DXCC.BAK is left, and
// the database then loads from the folder with K's SSB paper letter at C.
TEST_F(AwardCommands, ImportsALogIntoTheSeededDatabaseAndPrintsTheCounters) {
    writeBytes(dir / "log.adi", readBytes(kFixtures / "plain-log.adi"));
    EXPECT_EQ(run({"--import-adif", (dir / "log.adi").string(), "--db", "dxcc"}), kExitOk) << err.str();
    EXPECT_EQ(out.str(), "Database: DXCC\nRecords read: 7\nRecords updated: 5\nStatus: Completed.\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "DXCC.RAW")); // it became DXCC.DAT
    EXPECT_TRUE(std::filesystem::exists(dir / "DXCC.BAK"));
    DxccDatabase db;
    ASSERT_TRUE(db.LoadDxcc(dir.path()));
    EXPECT_EQ(db.record(db.findExact("K")).Paper[dcSSB], 'C');
}

// The LoTW report is read straight from the fixtures, while the one-record IOTA log names EU-005,
// which is record 5 of the IOTA database.
TEST_F(AwardCommands, ImportsALotwReportAndAnIotaLog) {
    EXPECT_EQ(run({"--import-lotw-report", (kFixtures / "lotw-report.adi").string()}), kExitOk) << err.str();
    EXPECT_EQ(out.str(), "Database: DXCC\nRecords read: 8\nRecords updated: 2\nStatus: Completed.\n");
    writeBytes(dir / "iota.adi", "<CALL:5>G3ABC<BAND:3>20M<QSO_DATE:8>20200101<IOTA:6>EU-005<EOR>\n");
    EXPECT_EQ(run({"--import-adif", (dir / "iota.adi").string(), "--db", "iota"}), kExitOk) << err.str();
    EXPECT_EQ(out.str(), "Database: IOTA\nRecords read: 1\nRecords updated: 1\nStatus: Completed.\n");
    IotaDatabase iota;
    ASSERT_TRUE(iota.LoadIota(dir.path()));
    EXPECT_EQ(iota.record(5).Status, 'W');
}

// All three failures end with kExitFailed and the message on the error stream: a file without
// ADIF, an ordinary log given as a LoTW report, and a file that does not exist, whose message
// names it.
TEST_F(AwardCommands, ABadFileEndsWithTheMessageAndStatusOne) {
    writeBytes(dir / "notes.txt", "nothing of a log here");
    EXPECT_EQ(run({"--import-adif", (dir / "notes.txt").string(), "--db", "dxcc"}), kExitFailed);
    EXPECT_EQ(err.str(), "This file is not an ADIF log file.\n");
    EXPECT_EQ(run({"--import-lotw-report", (kFixtures / "plain-log.adi").string()}), kExitFailed);
    EXPECT_EQ(err.str(), "This file is not a LoTW QSL report (ADIF file from Logbook of The World).\n");
    EXPECT_EQ(run({"--import-adif", (dir / "missing.adi").string(), "--db", "dxcc"}), kExitFailed);
    EXPECT_NE(err.str().find("missing.adi"), std::string::npos);
}

TEST_F(AwardCommands, MissingDatabasesEndTheRunAsTheStartUpWould) {
    std::filesystem::remove(dir / "DXCC.RAW");
    std::filesystem::remove(dir / "IOTA.RAW");
    EXPECT_EQ(run({"--stats", "dxcc"}), kExitFatal);
    EXPECT_EQ(err.str(), "Missing files: DXCC.DAT or DXCC.RAW, can't start VELUNA\n");
    EXPECT_EQ(run({"--stats", "iota"}), kExitFatal);
    EXPECT_EQ(err.str(), "File not found: IOTA.RAW, can't start VELUNA\n");
    writeBytes(dir / "IOTA.DAT", "short");
    EXPECT_EQ(run({"--stats", "iota"}), kExitFatal);
    EXPECT_EQ(err.str(), "Your IOTA.DAT seems to be corrupted, can't start VELUNA\n");
    // A valid DXCC.DAT is written so that the import gets past the database check and stops at the
    // missing country file.
    std::filesystem::remove(dir / "COUNTRY.DAT");
    writeBytes(dir / "DXCC.DAT", dxccFile({dxcc("K")}));
    writeBytes(dir / "log.adi", readBytes(kFixtures / "plain-log.adi"));
    EXPECT_EQ(run({"--import-adif", (dir / "log.adi").string(), "--db", "dxcc"}), kExitFatal);
    EXPECT_EQ(err.str(), "File not found: COUNTRY.DAT, can't start VELUNA\n");
}

TEST_F(AwardCommands, AnImportWhoseFilesCannotBeReadEndsWithTheFileNamed) {
    // A folder or a FIFO in the place of the log or of COUNTRY.DAT: nothing waits, nothing throws.
    struct Case {
        const char* place;
        int status;
        std::string error;
    };
    // The placeholder {reason} stands for the cause, which depends on whether the place is a
    // folder or a FIFO. A bad log fails only the import, while a bad COUNTRY.DAT is fatal.
    const Case cases[] = {
        {"log.adi", kExitFailed, "veluna: cannot read " + (dir / "log.adi").string() + ": {reason}\n"},
        {"COUNTRY.DAT", kExitFatal, "Unable to read COUNTRY.DAT ({reason}), can't start VELUNA\n"},
    };
    for (const Case& c : cases) {
        for (const bool folder : {true, false}) {
            const std::string what = std::string(c.place) + (folder ? " as a folder" : " as a FIFO");
            // Both files are written again on every pass, because the pass before left one of them
            // removed.
            writeBytes(dir / "log.adi", readBytes(kFixtures / "plain-log.adi"));
            writeBytes(dir / "COUNTRY.DAT", readBytes(kFixtures / "COUNTRY-qso.DAT"));
            // The name must be free first, since create_directory and mkfifo do not replace an
            // existing file.
            std::filesystem::remove(dir / c.place);
            if (folder)
                std::filesystem::create_directory(dir / c.place);
            else
                ASSERT_EQ(::mkfifo((dir / c.place).c_str(), 0644), 0);
            std::string error = c.error;
            if (const auto at = error.find("{reason}"); at != std::string::npos)
                error.replace(at, 8, folder ? "it is a folder" : "it is not a regular file");
            // The same dxcc import runs in every pass; only the place that was replaced decides
            // the status and the message.
            EXPECT_EQ(run({"--import-adif", (dir / "log.adi").string(), "--db", "dxcc"}), c.status) << what;
            EXPECT_EQ(err.str(), error) << what;
            // Removing the folder or FIFO lets the next pass write a regular file under that name
            // again.
            std::filesystem::remove(dir / c.place);
        }
    }
}

TEST_F(AwardCommands, PrintsTheStatisticsTables) {
    // The LoTW table counts the three entities: on 20 m, K's C makes one QSO and one QSL, and the
    // other two entities are '-', giving 1, 1, 2, 0, 1, 0.
    EXPECT_EQ(run({"--stats", "dxcc", "--display", "lotw", "--group", "all"}), kExitOk) << err.str();
    const std::string text = out.str();
    EXPECT_TRUE(text.starts_with(
        "DXCC statistics   (LoTW)\n\nMode            QSO    QSL      -      W      C      A\n"
        "All   Number of entities: 3\n"))
        << text;
    EXPECT_NE(text.find("\n20 m              1      1      2      0      1      0\n"), std::string::npos)
        << text;
    // The BI line holds 180 references, all of them '-', since the seed raises no IOTA letter.
    EXPECT_EQ(run({"--stats", "iota"}), kExitOk) << err.str();
    EXPECT_NE(out.str().find("\nBI              180      0      0    180      0      0      0\n"),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("\n[ ] World Diploma\n"), std::string::npos);
}

TEST_F(AwardCommands, WritesThePrintoutIntoAFile) {
    EXPECT_EQ(run({"--print", "iota", (dir / "iota.txt").string()}), kExitOk) << err.str();
    const std::string text = readBytes(dir / "iota.txt");
    // 1200 issued references on pages of 56 lines, 52 of them references.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 24);
    // The header begins with the date of --clock and shows NOCALL in the place of the own call.
    EXPECT_TRUE(text.starts_with("2026-12-12 ")) << text.substr(0, 80);
    EXPECT_NE(text.find("IOTA status of NOCALL   NOCALL"), std::string::npos) << text.substr(0, 80);
    EXPECT_EQ(run({"--print", "dxcc-stats", (dir / "stats.txt").string(), "--group", "deleted"}), kExitOk);
    // Unlike the statistics on standard output, the printout file ends its lines with CR LF.
    EXPECT_NE(readBytes(dir / "stats.txt").find("Deleted   Number of entities: 1\r\n"), std::string::npos);
    // A file in a folder that does not exist cannot be written, and the run fails without being
    // fatal.
    EXPECT_EQ(run({"--print", "dxcc", (dir / "no-folder" / "x.txt").string()}), kExitFailed);
}

} // namespace
