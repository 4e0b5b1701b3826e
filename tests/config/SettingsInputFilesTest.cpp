// Files the settings code reads that are not regular files (a folder, a FIFO) or are far too large give a
// clear answer at once: they never block the caller nor end the program.

#include "LanguageCode.h"
#include "SettingsExport.h"
#include "SettingsLoader.h"
#include "SettingsStore.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

enum class Entry { Folder, Fifo };

void makeEntry(const std::filesystem::path& path, Entry entry) {
    if (entry == Entry::Folder)
        std::filesystem::create_directory(path);
    else
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

} // namespace

TEST(SettingsInputFiles, AnImportFromSomethingElseThanAnExportSaysWhyAndChangesNothing) {
    struct Case {
        const char* what;
        void (*prepare)(const std::filesystem::path&);
        const char* reason;
    };
    const Case cases[] = {
        {"a folder", [](const std::filesystem::path& p) { makeEntry(p, Entry::Folder); }, "it is a folder"},
        {"a FIFO", [](const std::filesystem::path& p) { makeEntry(p, Entry::Fifo); }, "not a regular file"},
        {"a file far larger than any export",
         [](const std::filesystem::path& p) {
             writeBytes(
                 p,
                 "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n\"A\"=\"" +
                     std::string(5 * 1024 * 1024, 'x') + "\"\r\n");
         },
         "too large"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto file = dir / "in.reg";
        c.prepare(file);
        SettingsStore store(dir / "s.sqlite");
        const auto r = importSettings(store, file);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.error.find(file.string()), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("nothing was imported"), std::string::npos) << r.error;
        EXPECT_FALSE(store.exists()) << c.what;
    }
}

// The language of a new store follows the system only when that language's file can be read.
TEST(SettingsInputFiles, ALanguageFileThatIsNotAFileIsNotChosen) {
    for (Entry entry : {Entry::Folder, Entry::Fifo}) {
        TempDir dir;
        makeEntry(dir / languageFileName("DEU"), entry);
        SettingsStore store(dir / "s.sqlite");
        TSettings s;
        LoadEnvironment env;
        env.dataFolder = dir.path();
        env.systemLanguageId = 0x0407;
        LoadSettings(store, s, env);
        EXPECT_EQ(s.Language, "ENU");
        EXPECT_EQ(store.open(false)->readBytes("Language", 3).value(), "ENU");
    }
}
