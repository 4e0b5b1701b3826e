/*
 * Tests for SettingsStore: names matched without regard to case, typed reads, file and folder
 * modes, refusal to touch files that are not its own, locking, one transaction per pass, and
 * secrets routed to a SecretVault. Each test builds a store in a TempDir, gets a key from open(),
 * writes through it and checks the result either through a later open() or directly through a
 * second sqlite3 connection. A key ends its pass when it is destroyed, so the scoping of keys
 * decides when writes become visible. Temporary SettingsStore objects and keys are used to commit
 * a value in a single statement.
 */
#include "SettingsStore.h"
#include "SecretVault.h"
#include "TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <sqlite3.h>
#include <sys/stat.h>

using namespace veluna;
using namespace veluna::testing;

// The third write uses a different spelling of the first name, so it replaces the stored 2 rather
// than adding a row; the list of names keeps the first spelling "CATport" and the order in which
// the names were written.
TEST(SettingsStore, NamesMatchWithoutCaseAndKeepTheirFirstSpellingAndOrder) {
    TempDir dir;
    SettingsStore store(dir / "s.sqlite");
    {
        auto key = store.open();
        ASSERT_TRUE(key) << store.error();
        key->writeInteger("CATport", 2);
        key->writeString("MyCall", "HB9XYZ");
        key->writeInteger("CATPort", 7); // the same value under another spelling
    }
    auto key = store.open(false);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->readInteger("catport").value(), 7);
    EXPECT_EQ(key->valueNames(), (std::vector<std::string>{"CATport", "MyCall"}));
}

// Numeric reads give no value for an absent name or a value of another kind, while string and byte
// reads give an empty value for an absent name.
TEST(SettingsStore, TypedReadsFailOnAbsentOrOtherKinds) {
    TempDir dir;
    SettingsStore store(dir / "s.sqlite");
    auto key = store.open();
    ASSERT_TRUE(key);
    key->writeString("Text", "abc");
    key->writeInteger("Number", -5);
    key->writeBytes("Four", "ABCD");
    key->writeDouble("Lat", 46.2);

    EXPECT_EQ(key->readInteger("Number").value(), -5);
    EXPECT_FALSE(key->readInteger("Text").has_value());
    EXPECT_FALSE(key->readInteger("Absent").has_value());
    EXPECT_FALSE(key->readBool("Absent").has_value());
    // The stored -5 is not zero, so it reads as true.
    EXPECT_TRUE(key->readBool("Number").value());

    EXPECT_EQ(key->readString("Absent").value(), "");
    EXPECT_FALSE(key->readString("Number").has_value());

    // The second argument is the largest length accepted: "ABCD" is 4 bytes, so it fits 4 but is
    // refused at 3 rather than cut short.
    EXPECT_EQ(key->readBytes("Absent", 3).value(), "");
    EXPECT_EQ(key->readBytes("Four", 4).value(), "ABCD");
    EXPECT_FALSE(key->readBytes("Four", 3).has_value()); // longer than the buffer
    EXPECT_FALSE(key->readBytes("Text", 10).has_value());

    EXPECT_DOUBLE_EQ(key->readDouble("Lat").value(), 46.2);
    EXPECT_FALSE(key->readDouble("Four").has_value()); // not 8 bytes
    EXPECT_FALSE(key->readDouble("Absent").has_value());
}

// The "sub" folder does not exist yet, so open() must create it along with the file, and the new
// file gets mode 0600.
TEST(SettingsStore, NewFileIsPrivateToItsOwner) {
    TempDir dir;
    SettingsStore store(dir / "sub" / "settings.sqlite");
    ASSERT_TRUE(store.open());
    struct stat st {};
    ASSERT_EQ(::stat(store.path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

namespace {
// Keeps the setuid, setgid and sticky bits as well; a failed stat returns 07777, which no check
// here expects, so a missing path fails the comparison instead of passing silently.
unsigned modeOf(const std::filesystem::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}
} // namespace

// Modes that let group or others read (0644, 0640, 0604) are reported, while 0620 grants group
// write only and 0600 grants nothing, so neither is reported; every case ends at 0600.
TEST(SettingsStore, AnExistingStoreIsMadePrivateAndAReadableOneIsSaidOnce) {
    struct Case {
        unsigned modeBefore;
        bool said;
    };
    const Case cases[] = {{0644, true}, {0640, true}, {0604, true}, {0620, false}, {0600, false}};
    for (const auto& c : cases) {
        TempDir dir;
        const auto file = dir / "settings.sqlite";
        // The temporary store creates the file, and its key ends at the end of the statement,
        // before the mode is changed.
        ASSERT_TRUE(SettingsStore(file).open());
        ::chmod(file.c_str(), c.modeBefore); // restored from a copy, say
        ::chmod(dir.path().c_str(), 0755);

        SettingsStore store(file);
        auto key = store.open();
        ASSERT_TRUE(key) << std::oct << c.modeBefore;
        EXPECT_EQ(modeOf(file), 0600u) << std::oct << c.modeBefore;
        EXPECT_EQ(store.error().find("could be read by other users") != std::string::npos, c.said)
            << std::oct << c.modeBefore << ": " << store.error();
        // Ends the first pass so that the second open() below starts a new one.
        key.reset();

        ::chmod(file.c_str(), c.modeBefore); // opened a second time in the same run: not said again
        // The same SettingsStore object has already given the warning, so error() stays empty even
        // though the file was made readable again.
        EXPECT_TRUE(store.open());
        EXPECT_EQ(store.error(), "");
        EXPECT_EQ(modeOf(file), 0600u);
        EXPECT_EQ(modeOf(dir.path()), 0755u); // a folder chosen by the operator is left as it is
    }
}

// Pointing XDG_CONFIG_HOME at the temp folder puts defaultPath() inside it, so the folder being
// changed belongs to the test.
TEST(SettingsStore, TheProgramsOwnFolderIsMadePrivateOnEveryOpen) {
    TempDir dir;
    const char* previous = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because setenv may replace the storage that getenv returned.
    const std::string saved = previous ? previous : "";
    ::setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    SettingsStore store(SettingsStore::defaultPath());
    ASSERT_TRUE(store.open());
    const auto folder = store.path().parent_path();
    EXPECT_EQ(modeOf(folder), 0700u);
    ::chmod(folder.c_str(), 0755);
    EXPECT_TRUE(store.open());
    EXPECT_EQ(modeOf(folder), 0700u);
    if (previous)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
}

// The file is longer than 5000 bytes of text that is not SQLite; open() must refuse it without
// truncating or rewriting it.
TEST(SettingsStore, AFileThatIsNotADatabaseIsLeftUntouched) {
    TempDir dir;
    const auto file = dir / "settings.sqlite";
    std::string junk = "this is the operator's shopping list, not a database\n";
    junk += std::string(5000, 'x');
    writeBytes(file, junk);
    SettingsStore store(file);
    EXPECT_FALSE(store.open());
    EXPECT_NE(store.error().find("is not a settings database"), std::string::npos) << store.error();
    EXPECT_EQ(readBytes(file), junk);
}

// A valid SQLite file with only a foreign table is refused by name rather than having a settings
// table added to it.
TEST(SettingsStore, ADatabaseOfAnotherProgramIsLeftUntouched) {
    TempDir dir;
    const auto file = dir / "other.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE notes(t TEXT); INSERT INTO notes VALUES('keep');", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    const std::string before = readBytes(file);
    SettingsStore store(file);
    EXPECT_FALSE(store.open());
    EXPECT_NE(store.error().find("another program"), std::string::npos) << store.error();
    EXPECT_EQ(readBytes(file), before);
}

// The second connection holds an exclusive lock, so open() must fail and report the lock instead
// of waiting or writing.
TEST(SettingsStore, ALockedStoreIsNotWritten) {
    TempDir dir;
    const auto file = dir / "settings.sqlite";
    SettingsStore store(file);
    store.open()->writeInteger("Echo", 1);
    const std::string before = readBytes(file);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store.open());
    EXPECT_NE(store.error().find("locked"), std::string::npos) << store.error();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(readBytes(file), before);
}

// Shows that writes made through a key are not committed until that key is destroyed.
TEST(SettingsStore, APassIsOneTransaction) {
    TempDir dir;
    SettingsStore store(dir / "s.sqlite");
    // The temporary key commits A = 1 at the end of this statement.
    store.open()->writeInteger("A", 1);
    {
        auto key = store.open();
        key->writeInteger("A", 2);
        // A second reader sees the old value until the pass closes.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(store.path().c_str(), &other), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        // The query looks for 'a' yet finds the row written as "A", in line with the name matching
        // the first test checks.
        sqlite3_prepare_v2(other, "SELECT value FROM settings WHERE name = 'a'", -1, &st, nullptr);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(st, 0), 1);
        sqlite3_finalize(st);
        sqlite3_close(other);
    }
    // The key from the block has been destroyed, so the pass has committed and 2 is now stored.
    EXPECT_EQ(store.open()->readInteger("A").value(), 2);
}

namespace {
// An in-memory vault; setting working to false makes every read and write fail, which stands for a
// vault that cannot be reached.
class MemoryVault : public SecretVault {
public:
    std::map<std::string, std::string> secrets;
    bool working = true;
    std::optional<std::string> readSecret(const std::string& name) override {
        auto it = secrets.find(name);
        if (!working || it == secrets.end())
            return std::nullopt;
        return it->second;
    }
    bool writeSecret(const std::string& name, const std::string& value) override {
        if (!working)
            return false;
        secrets[name] = value;
        return true;
    }
};
} // namespace

// The secret is stored only in the vault, cannot be found in the file's bytes, is read back under
// a lowercase name, and still appears in valueNames.
TEST(SettingsStore, SecretsGoToTheVaultAndNotIntoTheFile) {
    TempDir dir;
    MemoryVault vault;
    SettingsStore store(dir / "s.sqlite", &vault);
    store.open()->writeString("Password", "SECRET1234");
    EXPECT_EQ(vault.secrets["Password"], "SECRET1234");
    EXPECT_EQ(readBytes(store.path()).find("SECRET1234"), std::string::npos);
    EXPECT_EQ(store.open()->readString("password").value(), "SECRET1234");
    EXPECT_EQ(store.open()->valueNames(), (std::vector<std::string>{"Password"}));
}

// When the vault refuses the write, the secret is kept in the store file and read back from there.
TEST(SettingsStore, WithoutAWorkingVaultSecretsStayInTheStore) {
    TempDir dir;
    MemoryVault vault;
    vault.working = false;
    SettingsStore store(dir / "s.sqlite", &vault);
    store.open()->writeString("Password2", "TOPSECRET");
    EXPECT_TRUE(vault.secrets.empty());
    EXPECT_EQ(store.open()->readString("Password2").value(), "TOPSECRET");
}
