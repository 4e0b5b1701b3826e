#include "AwardsTestSupport.h"
#include "CommandLine.h"
#include "CommandLineRunner.h"
#include "ImportTestSupport.h"

#include "AwardImportRun.h"
#include "DxccNumberTable.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

using namespace veluna;
using namespace veluna::testing;

namespace {

// The ADIF test file published with the ADIF standard (6,191 QSOs of every field type).
const std::filesystem::path kTestFile = VELUNA_ADIF_TEST_FILE;
const std::filesystem::path kFixtures = std::filesystem::path(VELUNA_FIXTURES) / "awards";
const std::filesystem::path kData = VELUNA_DATA;

// A data folder with the language file, a country file, every current entity of the DXCC number table (all
// letters '-') and the IOTA list.
void seed(const std::filesystem::path& folder) {
    writeBytes(folder / "VLNMSG83.ENU", readBytes(kData / "VLNMSG83.ENU"));
    writeBytes(folder / "COUNTRY.DAT", readBytes(kFixtures / "COUNTRY-qso.DAT"));
    std::vector<TDxccRec> recs;
    std::set<std::string> keys;
    for (long n = 1; n <= DxccNumberTable::kFirstPrivateNumber + 100; ++n) {
        const std::string key = DxccNumberTable::key(n);
        if (!key.empty() && key.front() != '*' && keys.insert(key).second)
            recs.push_back(dxcc(key, "Entity " + std::to_string(n)));
    }
    writeBytes(folder / "DXCC.DAT", dxccFile(recs));
    writeBytes(folder / "IOTA.DAT", IotaFile::encode(rawRecords()));
}

// The log imported by the command line in one folder, and in another read one record per slice as the
// window reads it: both leave the same database file, byte for byte.
TEST(SlicedImport, LeavesTheSameFileAsTheCommandLine) {
    if (!std::filesystem::exists(kTestFile))
        GTEST_SKIP() << "no " << kTestFile;
    struct Case {
        const char* db;
        AwardDatabase database;
        const char* file;
    } cases[] = {{"dxcc", AwardDatabase::Dxcc, "DXCC.DAT"}, {"iota", AwardDatabase::Iota, "IOTA.DAT"}};
    for (const Case& c : cases) {
        TempDir byCommand;
        TempDir bySlices;
        seed(byCommand.path());
        seed(bySlices.path());
        const std::string before = readBytes(byCommand / c.file);

        const auto parsed = parseCommandLine({"--data", byCommand.path().string(), "--store",
                                              (byCommand / "s.sqlite").string(), "--import-adif",
                                              kTestFile.string(), "--db", c.db});
        ASSERT_TRUE(parsed.line) << parsed.error;
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(runCommandLine(*parsed.line, out, err, nullptr), kExitOk) << err.str();

        DxccDatabase dxccDb;
        IotaDatabase iotaDb;
        ASSERT_TRUE(dxccDb.LoadDxcc(bySlices.path()));
        ASSERT_TRUE(iotaDb.LoadIota(bySlices.path()));
        RecordingNotifier notifier;
        const LanguageText texts = numberedTexts();
        std::filesystem::path lastFolder;
        const AwardImportContext context{bySlices.path(), dxccDb, iotaDb, notifier, texts, lastFolder};
        CountryTable table(bySlices / "COUNTRY.DAT");
        table.refresh();
        TSettings settings;
        PrefixResolver resolver(table, settings);
        QsoEntityResolver qsoResolver(resolver);
        RecordingProgress progress;
        AwardImportRun run(context, &qsoResolver);
        ASSERT_FALSE(run.beginAdif(c.database, kTestFile, progress));
        long slices = 0;
        while (run.advance(std::chrono::steady_clock::duration::zero()))
            ++slices;
        const AwardImportResult r = run.finish();
        EXPECT_EQ(r.status, ImportStatus::Done) << r.error;
        EXPECT_EQ(slices, 6191) << c.db; // one record per slice, the last slice finds the end
        EXPECT_EQ(readBytes(bySlices / c.file), readBytes(byCommand / c.file)) << c.db;
        EXPECT_NE(readBytes(bySlices / c.file), before) << c.db;
    }
}

} // namespace
