// The settings commands and the start-up on a store that cannot take or give its values: a failure status
// with a line that names the store, and the store left as it was.

#include "CommandLine.h"
#include "CommandLineRunner.h"
#include "SettingsStore.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sstream>

using namespace veluna;
using namespace veluna::testing;

namespace {

const std::string kExport =
    "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n"
    "\"MyCall\"=\"HB9NEW\"\r\n\"Echo\"=dword:00000000\r\n";

CommandLine commandFor(const TempDir& dir, RunMode mode, const std::string& file) {
    CommandLine line;
    line.mode = mode;
    line.dataFolder = VELUNA_DATA;
    line.storeFile = dir / "settings.sqlite";
    line.file = dir / file;
    return line;
}

} // namespace

TEST(SettingsCommands, AnImportTheStoreCannotTakeFailsWithALineNamingIt) {
    TempDir dir;
    const auto file = dir / "settings.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "PRAGMA application_id = 1447841345;"
                 "CREATE TABLE settings(name TEXT PRIMARY KEY, setting TEXT);"
                 "INSERT INTO settings VALUES('MyCall', 'HB9OLD');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string before = readBytes(file);
    writeBytes(dir / "in.reg", kExport);

    std::ostringstream out, err;
    EXPECT_EQ(runCommandLine(commandFor(dir, RunMode::ImportSettings, "in.reg"), out, err, nullptr),
              kExitFailed);
    EXPECT_EQ(err.str().rfind("veluna: the settings store " + file.string(), 0), 0u) << err.str();
    EXPECT_NE(err.str().find("nothing was imported"), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(readBytes(file), before);
}

TEST(SettingsCommands, ADamagedStoreIsNamedAtStartUpAndGivesNoExport) {
    TempDir dir;
    const auto file = dir / "settings.sqlite";
    {
        SettingsStore store(file);
        auto key = store.open();
        ASSERT_TRUE(key) << store.error();
        for (int i = 0; i < 300; ++i)
            key->writeString("Value" + std::to_string(i), "value number " + std::to_string(i));
    }
    std::string bytes = readBytes(file);
    ASSERT_GE(bytes.size(), 4u * 4096);
    const std::size_t middle = bytes.size() / 4096 / 2 * 4096;
    for (std::size_t i = 0; i < 600; ++i)
        bytes[middle + i] = static_cast<char>(0x5A ^ i);
    writeBytes(file, bytes);

    std::ostringstream out, err;
    EXPECT_EQ(runCommandLine(commandFor(dir, RunMode::Default, ""), out, err, nullptr), kExitOk) << err.str();
    EXPECT_NE(err.str().find("veluna: the settings store " + file.string() + " is damaged"),
              std::string::npos)
        << err.str();
    EXPECT_NE(out.str().find("ready for NOCALL"), std::string::npos) << out.str();

    for (bool reg4 : {false, true}) {
        auto line = commandFor(dir, RunMode::ExportSettings, "out.reg");
        line.reg4 = reg4;
        std::ostringstream exportOut, exportErr;
        EXPECT_EQ(runCommandLine(line, exportOut, exportErr, nullptr), kExitFailed);
        EXPECT_NE(exportErr.str().find("veluna: the settings export failed: the settings store " +
                                       file.string() + " is damaged"),
                  std::string::npos)
            << exportErr.str();
        EXPECT_FALSE(std::filesystem::exists(dir / "out.reg"));
    }
    EXPECT_EQ(readBytes(file), bytes);
}
