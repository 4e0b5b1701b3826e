// A store that cannot take what a pass writes (full, of another layout) or cannot be read (damaged) keeps
// what it held, and the operator hears why.

#include "SettingsExport.h"
#include "SettingsLoader.h"
#include "SettingsStore.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace veluna;
using namespace veluna::testing;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Every row of the settings table, each column as its SQLite type and bytes, read straight from the file:
// what the store holds, whatever its layout.
Rows storedRows(const std::filesystem::path& file) {
    Rows rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT * FROM settings ORDER BY rowid", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                std::vector<std::string> row;
                for (int i = 0; i < sqlite3_column_count(st); ++i) {
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st, i));
                    row.push_back(
                        std::to_string(sqlite3_column_type(st, i)) + ":" +
                        (bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(st, i)))
                               : std::string()));
                }
                rows.push_back(row);
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

int pageCount(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    int pages = 0;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA page_count", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            pages = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return pages;
}

// While one lives, every SQLite connection the process opens may grow its file to `pages` pages only: the
// disk is "full" from then on, for root as well.
int gPageLimit = 0;
int limitPages(sqlite3* db, const char**, const sqlite3_api_routines*) {
    const std::string sql = "PRAGMA max_page_count = " + std::to_string(gPageLimit);
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    return SQLITE_OK;
}
class FullDisk {
public:
    explicit FullDisk(int pages) {
        gPageLimit = pages;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(limitPages));
    }
    ~FullDisk() { sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(limitPages)); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
};

// A store in use: a few values of every kind.
void fillStore(const std::filesystem::path& file) {
    SettingsStore store(file);
    auto key = store.open();
    ASSERT_TRUE(key) << store.error();
    key->writeString("MyCall", "HB9OLD");
    key->writeInteger("Echo", 1);
    key->writeDouble("MyLat", 46.2);
    key->writeBytes("Language", "DEU");
    for (int i = 0; i < 20; ++i)
        key->writeString("Shortcut" + std::to_string(i), "SH/DX " + std::to_string(i));
}

// An export that changes values the store holds, first and last, with a few hundred new ones between them:
// more than the full disk has room for.
std::string largeExport() {
    std::string text = "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n"
                       "\"MyCall\"=\"HB9NEW\"\r\n\"Language\"=hex:45,4e,55\r\n";
    for (int i = 0; i < 300; ++i)
        text += "\"Value" + std::to_string(i) + "\"=\"" + std::string(200, static_cast<char>('a' + i % 26)) +
                "\"\r\n";
    text += "\"Echo\"=dword:00000000\r\n\"Shortcut3\"=\"CHANGED\"\r\n";
    return text;
}

void makeOtherLayout(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA application_id = 1447841345;"
                 "CREATE TABLE settings(name TEXT PRIMARY KEY, setting TEXT);"
                 "INSERT INTO settings VALUES('MyCall', 'HB9OLD'), ('Echo', '1');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A store of a few hundred values with one page in the middle of the file overwritten, as a failing disk
// or a copy cut short would leave it.
void makeDamaged(const std::filesystem::path& file) {
    fillStore(file);
    {
        SettingsStore store(file);
        auto key = store.open();
        for (int i = 0; i < 300; ++i)
            key->writeString("Value" + std::to_string(i), "value number " + std::to_string(i));
    }
    std::string bytes = readBytes(file);
    const std::size_t pageSize = 4096;
    ASSERT_GE(bytes.size(), 4 * pageSize);
    const std::size_t middle = (bytes.size() / pageSize / 2) * pageSize;
    for (std::size_t i = 0; i < 600; ++i)
        bytes[middle + i] = static_cast<char>(0xA5 ^ i);
    writeBytes(file, bytes);
}

std::filesystem::path writeExport(const TempDir& dir) {
    writeBytes(dir / "in.reg", largeExport());
    return dir / "in.reg";
}

} // namespace

TEST(SettingsStoreFailure, AWriteThatFailsEndsThePassAndNothingOfItIsKept) {
    TempDir dir;
    const auto file = dir / "settings.sqlite";
    fillStore(file);
    const Rows before = storedRows(file);
    FullDisk full(pageCount(file) + 2);

    SettingsStore store(file);
    auto key = store.open();
    ASSERT_TRUE(key) << store.error();
    ASSERT_TRUE(key->writeInteger("Echo", 0));
    int written = 0;
    while (written < 1000 && key->writeString("Value" + std::to_string(written), std::string(300, 'x')))
        ++written;
    ASSERT_LT(written, 1000) << "the disk never filled";
    EXPECT_TRUE(key->failed());
    EXPECT_NE(key->error().find(file.string()), std::string::npos) << key->error();
    EXPECT_NE(key->error().find("could not be written"), std::string::npos) << key->error();
    // Once the pass has failed, a value that would fit is refused as well.
    EXPECT_FALSE(key->writeInteger("Small", 1));
    EXPECT_FALSE(key->close());
    EXPECT_EQ(storedRows(file), before);
}

TEST(SettingsStoreFailure, AnImportIsWholeOrNothingAndSaysWhy) {
    struct Case {
        const char* store;
        void (*prepare)(const std::filesystem::path&);
        bool fullDisk;
    };
    const Case cases[] = {
        {"full part way through", fillStore, true},
        {"a table of another layout", makeOtherLayout, false},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto file = dir / "settings.sqlite";
        c.prepare(file);
        const auto exported = writeExport(dir);
        const Rows before = storedRows(file);
        ASSERT_FALSE(before.empty()) << c.store;

        ImportResult r;
        {
            std::unique_ptr<FullDisk> full;
            if (c.fullDisk)
                full = std::make_unique<FullDisk>(pageCount(file) + 2);
            SettingsStore store(file);
            r = importSettings(store, exported);
        }
        EXPECT_FALSE(r.ok) << c.store;
        EXPECT_NE(r.error.find("the settings store " + file.string()), std::string::npos) << r.error;
        EXPECT_NE(r.error.find("nothing was imported"), std::string::npos) << r.error;
        EXPECT_EQ(storedRows(file), before) << c.store;
    }
}

// A store whose folder cannot be written takes no value: SQLite cannot keep the journal it needs. Folder
// modes do not bind root, so as root the import runs in a child process as an ordinary user that owns the
// store.
TEST(SettingsStoreFailure, AStoreInAFolderThatCannotBeWrittenTakesNothing) {
    TempDir dir;
    const auto folder = dir / "settings";
    std::filesystem::create_directory(folder);
    const auto file = folder / "settings.sqlite";
    fillStore(file);
    const auto exported = writeExport(dir);
    const Rows before = storedRows(file);
    const bool root = ::geteuid() == 0;
    const uid_t user = 65534;
    if (root) {
        ASSERT_EQ(::chown(folder.c_str(), user, user), 0);
        ASSERT_EQ(::chown(file.c_str(), user, user), 0);
    }
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);

    // The child's answer: 0 refused with the store's name, 1 reported success, 2 refused without a clear
    // line, 3 could not become the user.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (root && (::setgid(user) != 0 || ::setuid(user) != 0))
            ::_exit(3);
        SettingsStore store(file);
        const auto r = importSettings(store, exported);
        if (r.ok)
            ::_exit(1);
        const bool clear = r.error.find("the settings store " + file.string()) != std::string::npos &&
                           r.error.find("nothing was imported") != std::string::npos;
        ::_exit(clear ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::chmod(folder.c_str(), 0700);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(storedRows(file), before);
}

// At start-up and in an export, a store that cannot be read whole is named with the reason, the built-in
// values are used, the file is left byte for byte as it was, and no export is written.
TEST(SettingsStoreFailure, AStoreThatCannotBeReadIsSaidAndLeftAsItWas) {
    struct Case {
        const char* store;
        void (*prepare)(const std::filesystem::path&);
        const char* reason;
    };
    const Case cases[] = {
        {"a damaged page", makeDamaged, "is damaged"},
        {"a table of another layout", makeOtherLayout, "holds a settings table of another layout"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const auto file = dir / "settings.sqlite";
        c.prepare(file);
        const std::string before = readBytes(file);

        SettingsStore store(file);
        TSettings s;
        LoadEnvironment env;
        env.dataFolder = dir.path();
        LoadSettings(store, s, env);
        EXPECT_NE(store.error().find("the settings store " + file.string() + " " + c.reason),
                  std::string::npos)
            << c.store << ": " << store.error();
        EXPECT_EQ(s.MyCall, TSettings().MyCall) << c.store;
        EXPECT_EQ(readBytes(file), before) << c.store;

        for (RegForm form : {RegForm::Unicode, RegForm::Regedit4}) {
            const auto r = exportSettings(store, dir / "out.reg", form);
            EXPECT_FALSE(r.ok) << c.store;
            EXPECT_NE(r.error.find(file.string()), std::string::npos) << r.error;
            EXPECT_FALSE(std::filesystem::exists(dir / "out.reg")) << c.store;
        }
        const auto imported = importSettings(store, writeExport(dir));
        EXPECT_FALSE(imported.ok) << c.store;
        EXPECT_NE(imported.error.find("nothing was imported"), std::string::npos) << imported.error;
        EXPECT_EQ(readBytes(file), before) << c.store;
    }
}

// A start-up on a full disk uses the values it read; the defaults it could not add are not kept in part.
TEST(SettingsStoreFailure, AStartUpThatCannotWriteItsDefaultsSaysSoAndUsesWhatItRead) {
    TempDir dir;
    const auto file = dir / "settings.sqlite";
    fillStore(file);
    SettingsStore(file).open()->writeInteger("COMPortSettings", 364); // a store in use: no first run
    const Rows before = storedRows(file);

    SettingsStore store(file);
    TSettings s;
    LoadEnvironment env;
    env.dataFolder = dir.path();
    {
        FullDisk full(pageCount(file));
        LoadSettings(store, s, env);
    }
    EXPECT_NE(store.error().find("the settings store " + file.string() + " could not be written"),
              std::string::npos)
        << store.error();
    EXPECT_EQ(s.MyCall, "HB9OLD");
    EXPECT_EQ(s.Language, "DEU");
    EXPECT_EQ(storedRows(file), before);
}
