/*
 * Tests parseCommandLine and runCommandLine. parseCommandLine gives either a CommandLine in r.line
 * or an error text. The cases cover modes with their arguments, options missing their value,
 * conflicting modes, and --resolve collecting the callsigns that follow it. The run tests call
 * runCommandLine with string streams and a fresh temporary folder, and check the exit code and the
 * message written to the error stream.
 */
#include "CommandLine.h"
#include "CommandLineRunner.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace veluna;
using namespace veluna::testing;

TEST(CommandLine, ParsesModesAndOptions) {
    const auto r = parseCommandLine({"--data", "/d", "--store", "s.sqlite", "--clock", "2026-12-12T12:34:30Z",
                                     "--export-settings", "out.reg", "--reg4"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_EQ(r.line->mode, RunMode::ExportSettings);
    EXPECT_EQ(r.line->dataFolder, "/d");
    EXPECT_EQ(r.line->storeFile, "s.sqlite");
    EXPECT_EQ(r.line->file, "out.reg");
    EXPECT_TRUE(r.line->reg4);
    // The clock is read as Unix seconds: 2026-12-12 is 1797033600, and 12:34:30 adds 45270.
    EXPECT_EQ(*r.line->clockStart, 1797078870.0);
}

TEST(CommandLine, RefusesWhatItCannotUse) {
    // Each case lacks a value, has one that cannot be read, uses --reg4 without an export, asks
    // for two modes, or gives --resolve no callsign before the next option.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus"},
        {"--data"},
        {"--clock", "noon"},
        {"--export-settings"},
        {"--reg4"},
        {"--import-settings", "a.reg", "--export-settings", "b.reg"},
        {"--resolve"},
        {"--resolve", "--data", "/d"},
        {"--update-country-file"},
        {"--update-country-file", "cty.dat", "--resolve", "K1ABC"},
    };
    for (const auto& args : cases) {
        const auto r = parseCommandLine(args);
        // The first argument identifies the failing case.
        EXPECT_FALSE(r.line) << args[0];
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(CommandLine, UpdateCountryFileTakesAFileOrAnAddress) {
    for (const std::string source : {"cty.dat", "https://example.org/cty.dat"}) {
        const auto r = parseCommandLine({"--data", "/d", "--update-country-file", source});
        ASSERT_TRUE(r.line) << r.error;
        EXPECT_EQ(r.line->mode, RunMode::UpdateCountryFile);
        // The source is kept exactly as given, whether it is a file name or an address.
        EXPECT_EQ(r.line->countrySource, source);
    }
}

TEST(CommandLine, ResolveTakesTheCallsignsThatFollowIt) {
    const auto r = parseCommandLine({"--resolve", "W1ABC", "dl1abc/p", "--data", "/d"});
    ASSERT_TRUE(r.line) << r.error;
    EXPECT_EQ(r.line->mode, RunMode::Resolve);
    // Callsigns are kept as typed, lower case included, and collecting stops at the next option.
    EXPECT_EQ(r.line->calls, (std::vector<std::string>{"W1ABC", "dl1abc/p"}));
    EXPECT_EQ(r.line->dataFolder, "/d");
}

TEST(CommandLine, DefaultRunEndsWithStatusThreeWithoutALanguageFile) {
    TempDir dir;
    CommandLine line;
    line.dataFolder = dir.path();
    line.storeFile = dir / "s.sqlite";
    std::ostringstream out, err;
    // The temporary data folder is empty, so no language file is found and the run ends with
    // kExitFatal.
    EXPECT_EQ(runCommandLine(line, out, err, nullptr), kExitFatal);
    EXPECT_NE(err.str().find("No language file found, can't start VELUNA"), std::string::npos) << err.str();
}

TEST(CommandLine, ImportOfAForeignFileFailsAndLeavesNoStore) {
    TempDir dir;
    writeBytes(dir / "x.reg", "hello\r\n");
    CommandLine line;
    line.mode = RunMode::ImportSettings;
    line.file = dir / "x.reg";
    line.storeFile = dir / "s.sqlite";
    std::ostringstream out, err;
    EXPECT_EQ(runCommandLine(line, out, err, nullptr), kExitFailed);
    EXPECT_NE(err.str().find("nothing was imported"), std::string::npos);
    // A file that is not a settings export fails before any store file is created.
    EXPECT_FALSE(std::filesystem::exists(dir / "s.sqlite"));
}
