/*
 * Starts a full Engine on a temporary data folder seeded with the four files it cannot start
 * without, and checks what startUp does with them. Seeds must turn into working files, fatal
 * problems come back as text and are also sent through the hooks, and non-fatal ones are reported
 * while the run goes on. Several tests build a fresh folder and recorder per case, so a case's
 * leftovers and recorded messages never reach the next one.
 */
#include "Engine.h"
#include "ReadFailureTrap.h"
#include "TempDir.h"
#include "ViewRecords.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

class EngineStartupTest : public ::testing::Test {
protected:
    TempDir dir;
    RecordingHooks hooks;
    TerminalHooks terminalHooks;

    void SetUp() override {
        // COUNTRY.DAT, DXCC.RAW, IOTA.RAW and the language file are the seeds; the .DAT files
        // checked in the tests are made from them by startUp.
        for (const char* name : {"COUNTRY.DAT", "DXCC.RAW", "IOTA.RAW", "VLNMSG83.ENU"})
            std::filesystem::copy_file(std::filesystem::path(VELUNA_DATA) / name, dir / name);
    }
    std::unique_ptr<Engine> engine() {
        EngineOptions o;
        o.dataFolder = dir.path();
        o.storeFile = dir / "settings.sqlite";
        // The same recorder is passed as both the first and the fourth hooks, so its messages hold
        // what either reports.
        return std::make_unique<Engine>(o, hooks, terminalHooks, hooks);
    }
    bool exists(const char* name) { return std::filesystem::exists(dir / name); }
};

} // namespace

TEST_F(EngineStartupTest, AFolderOfSeedsStartsAndGetsItsFiles) {
    // A 160-byte DXINFO.RAW seed must become DXINFO.DAT byte for byte, and the seed must be gone
    // afterwards.
    writeBytes(dir / "DXINFO.RAW", std::string(160, 'x'));
    auto e = engine();
    EXPECT_FALSE(e->startUp().has_value());
    for (const char* name :
         {"DXINFO.DAT", "WWVINFO.DAT", "ANNINFO.DAT", "CHATINFO.DAT", "TALKINFO.DAT", "DXCC.DAT", "IOTA.DAT"})
        EXPECT_TRUE(exists(name)) << name;
    EXPECT_FALSE(exists("DXINFO.RAW"));
    EXPECT_EQ(readBytes(dir / "DXINFO.DAT"), std::string(160, 'x'));
    EXPECT_GT(e->parts().dxcc().count(), 300);
    EXPECT_FALSE(e->settings().LotwSearch); // no LOTW1.TXT
    e->checkDxccPrefixesOnce();
    EXPECT_TRUE(hooks.messages.empty()) << hooks.messages.front(); // the shipped files agree
}

TEST_F(EngineStartupTest, FatalDataFileProblems) {
    struct Case {
        const char* what;
        std::function<void(const TempDir&)> prepare;
        const char* text;
    };
    // Each case breaks one thing in an otherwise complete folder; 81201 bytes is one more than the
    // 81200 that IOTA.DAT is converted to in the older-database test.
    const Case cases[] = {
        {"no country table", [](const TempDir& d) { std::filesystem::remove(d / "COUNTRY.DAT"); },
         "File not found: COUNTRY.DAT, can't start VELUNA"},
        {"no DXCC database", [](const TempDir& d) { std::filesystem::remove(d / "DXCC.RAW"); },
         "Missing files: DXCC.DAT or DXCC.RAW, can't start VELUNA"},
        {"no IOTA database", [](const TempDir& d) { std::filesystem::remove(d / "IOTA.RAW"); },
         "File not found: IOTA.RAW, can't start VELUNA"},
        {"IOTA.DAT one byte too long",
         [](const TempDir& d) { writeBytes(d / "IOTA.DAT", std::string(81201, ' ')); },
         "Your IOTA.DAT seems to be corrupted, can't start VELUNA"},
        {"no language file", [](const TempDir& d) { std::filesystem::remove(d / "VLNMSG83.ENU"); },
         "No language file found, can't start VELUNA"},
    };
    for (const auto& c : cases) {
        // A fresh folder and recorder per case keep messages.back() to this engine's own last
        // message.
        TempDir fresh;
        for (const char* name : {"COUNTRY.DAT", "DXCC.RAW", "IOTA.RAW", "VLNMSG83.ENU"})
            std::filesystem::copy_file(std::filesystem::path(VELUNA_DATA) / name, fresh / name);
        c.prepare(fresh);
        RecordingHooks recorder;
        EngineOptions o;
        o.dataFolder = fresh.path();
        o.storeFile = fresh / "settings.sqlite";
        Engine e(o, recorder, terminalHooks, recorder);
        const auto fatal = e.startUp();
        ASSERT_TRUE(fatal.has_value()) << c.what;
        EXPECT_EQ(*fatal, c.text) << c.what;
        // The fatal text also reaches the hooks as their last message, prefixed by "MESSAGE", 34
        // and tab separators.
        EXPECT_EQ(recorder.messages.back(), "MESSAGE\t34\t" + std::string(c.text)) << c.what;
    }
}

TEST_F(EngineStartupTest, AFileWhoseReadingFailsPartWayStopsTheStartUpWithItsName) {
    // The file's first byte reads, so it passes for readable; every read after it fails with an I/O error.
    for (const char* name : {"COUNTRY.DAT", "VLNMSG83.ENU"}) {
        TempDir fresh;
        for (const char* copied : {"COUNTRY.DAT", "DXCC.RAW", "IOTA.RAW", "VLNMSG83.ENU"})
            std::filesystem::copy_file(std::filesystem::path(VELUNA_DATA) / copied, fresh / copied);
        RecordingHooks recorder;
        EngineOptions o;
        o.dataFolder = fresh.path();
        o.storeFile = fresh / "settings.sqlite";
        Engine e(o, recorder, terminalHooks, recorder);
        // Armed only after the engine is built, so just the reads made by startUp meet the
        // failure; it is disarmed before any ASSERT can leave the loop armed.
        failReadsFrom(fresh / name, 1);
        std::optional<std::string> fatal;
        // The read error must come back as the fatal text, not as an exception out of startUp.
        EXPECT_NO_THROW(fatal = e.startUp()) << name;
        disarmReadFailure();
        ASSERT_TRUE(fatal.has_value()) << name;
        // The text names the file, then gives its full path and the system's text for the failed
        // read.
        const std::string text = "Unable to read " + std::string(name) + " (cannot read " +
                                 (fresh / name).string() + ": Input/output error), can't start VELUNA";
        EXPECT_EQ(*fatal, text) << name;
        ASSERT_FALSE(recorder.messages.empty()) << name;
        EXPECT_EQ(recorder.messages.back(), "MESSAGE\t34\t" + text) << name;
        EXPECT_FALSE(std::filesystem::exists(fresh / "DXCC.DAT")) << name; // stopped before the databases
    }
}

TEST_F(EngineStartupTest, AnOlderIotaDatabaseIsConvertedAndStartUpGoesOn) {
    // A 69600-byte IOTA.DAT is taken as the older database; startUp converts it in place to 81200
    // bytes, reports that with a message beginning "MESSAGE", 32, and goes on.
    writeBytes(dir / "IOTA.DAT", std::string(69600, ' '));
    auto e = engine();
    EXPECT_FALSE(e->startUp().has_value());
    EXPECT_EQ(std::filesystem::file_size(dir / "IOTA.DAT"), 81200u);
    ASSERT_FALSE(hooks.messages.empty());
    EXPECT_EQ(hooks.messages.front().rfind("MESSAGE\t32\t", 0), 0u); // the conversion notice
}

TEST_F(EngineStartupTest, ALotwListSwitchesItsSearchOn) {
    // Two CRLF-ended calls make a two-entry list, and a readable list switches LotwSearch on for
    // the run.
    writeBytes(dir / "LOTW1.TXT", "DL1ABC\r\nJA1XYZ\r\n");
    auto e = engine();
    ASSERT_FALSE(e->startUp().has_value());
    EXPECT_TRUE(e->settings().LotwSearch);
    EXPECT_EQ(e->parts().lotwUsers().count(), 2u);
}

TEST_F(EngineStartupTest, ADataFileThatIsThereButUnreadableStopsAndIsNeverReplacedByItsSeed) {
    // A folder in the file's place makes it unreadable for anyone, root included (the tests may run as
    // root, whom permission bits do not stop). Its seed stays where it is and the folder is not touched.
    struct Case {
        const char* file;
        const char* seed;
    };
    // COUNTRY.DAT has no seed, so for it only the fatal text and the untouched folder are checked.
    const Case cases[] = {
        {"DXCC.DAT", "DXCC.RAW"},
        {"IOTA.DAT", "IOTA.RAW"},
        {"DXINFO.DAT", "DXINFO.RAW"},
        {"COUNTRY.DAT", nullptr},
    };
    for (const auto& c : cases) {
        TempDir fresh;
        for (const char* name : {"COUNTRY.DAT", "DXCC.RAW", "IOTA.RAW", "VLNMSG83.ENU"})
            std::filesystem::copy_file(std::filesystem::path(VELUNA_DATA) / name, fresh / name);
        // Gives DXINFO.DAT a seed as well, so its case shows that a seed does not replace an
        // unreadable file.
        writeBytes(fresh / "DXINFO.RAW", std::string(160, 'x'));
        // Removing a file that is not there returns false without throwing, so this is harmless
        // for the .DAT files the seeds have not made yet.
        std::filesystem::remove(fresh / c.file);
        std::filesystem::create_directory(fresh / c.file);
        writeBytes(fresh / c.file / "inside", "kept");
        RecordingHooks recorder;
        EngineOptions o;
        o.dataFolder = fresh.path();
        o.storeFile = fresh / "settings.sqlite";
        Engine e(o, recorder, terminalHooks, recorder);
        const auto fatal = e.startUp();
        ASSERT_TRUE(fatal.has_value()) << c.file;
        EXPECT_EQ(*fatal, "Unable to read " + std::string(c.file) + " (it is a folder), can't start VELUNA");
        EXPECT_EQ(readBytes(fresh / c.file / "inside"), "kept") << c.file;
        if (c.seed) {
            EXPECT_TRUE(std::filesystem::exists(fresh / c.seed)) << c.file;
        }
    }
}

TEST_F(EngineStartupTest, AFifoInADataFilesPlaceStopsWithoutWaiting) {
    // A FIFO with no writer would block a plain open for reading, so this test would hang unless
    // startUp turns it away as not a regular file.
    ASSERT_EQ(::mkfifo((dir / "DXCC.DAT").c_str(), 0644), 0);
    auto e = engine();
    const auto fatal = e->startUp();
    ASSERT_TRUE(fatal.has_value());
    EXPECT_EQ(*fatal, "Unable to read DXCC.DAT (it is not a regular file), can't start VELUNA");
    // The DXCC.RAW seed stays in place, as in the folder cases.
    EXPECT_TRUE(exists("DXCC.RAW"));
}

TEST_F(EngineStartupTest, AnUnreadableLotwListIsSaidAndTheRunGoesOnWithoutIt) {
    // A folder cannot be read by anyone (root included); a FIFO has no writer and would block a plain open;
    // /dev/zero never ends.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        {"FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"link to /dev/zero",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); }},
    };
    for (const auto& c : cases) {
        TempDir fresh;
        for (const char* name : {"COUNTRY.DAT", "DXCC.RAW", "IOTA.RAW", "VLNMSG83.ENU"})
            std::filesystem::copy_file(std::filesystem::path(VELUNA_DATA) / name, fresh / name);
        // Each case puts a different unreadable thing where LOTW1.TXT belongs.
        c.make(fresh / "LOTW1.TXT");
        RecordingHooks recorder;
        EngineOptions o;
        o.dataFolder = fresh.path();
        o.storeFile = fresh / "settings.sqlite";
        Engine e(o, recorder, terminalHooks, recorder);
        std::optional<std::string> fatal;
        ASSERT_NO_THROW(fatal = e.startUp()) << c.what;
        // An unreadable LoTW list is not fatal: startUp returns no text and the search stays off.
        EXPECT_FALSE(fatal.has_value()) << c.what;
        EXPECT_FALSE(e.settings().LotwSearch) << c.what;
        ASSERT_FALSE(recorder.messages.empty()) << c.what;
        // Only the start of the message is checked, since the reason in brackets differs between a
        // folder, a FIFO and an endless device.
        EXPECT_NE(recorder.messages.back().find("Unable to read LOTW1.TXT ("), std::string::npos)
            << recorder.messages.back();
    }
}

TEST_F(EngineStartupTest, AFolderInTheLanguageFilesPlaceStopsTheStartUpWithItsName) {
    std::filesystem::remove(dir / "VLNMSG83.ENU");
    std::filesystem::create_directory(dir / "VLNMSG83.ENU");
    auto e = engine();
    std::optional<std::string> fatal;
    ASSERT_NO_THROW(fatal = e->startUp());
    ASSERT_TRUE(fatal.has_value());
    // rfind at position 0 checks that the fatal text starts with the file's name; the reason after
    // it is not checked.
    EXPECT_EQ(fatal->rfind("Unable to read VLNMSG83.ENU (", 0), 0u) << *fatal;
}
