#include "CountryTable.h"
#include "CountryFileScan.h"
#include "CountryLineFormat.h"
#include "CountryPrefixList.h"
#include "TempDir.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

using namespace veluna;
using namespace veluna::testing;

namespace {

const std::filesystem::path kQuirks = std::filesystem::path(VELUNA_FIXTURES) / "callsign/COUNTRY-quirks.DAT";

// The same questions put to the literal scan and to the in-memory index.
template <typename Lookup> class CountryLookupTest : public ::testing::Test {
protected:
    std::unique_ptr<CountryLookup> open(const std::filesystem::path& file) {
        return std::make_unique<Lookup>(file);
    }
};

using LookupKinds = ::testing::Types<CountryFileScan, CountryTable>;
TYPED_TEST_SUITE(CountryLookupTest, LookupKinds);

TYPED_TEST(CountryLookupTest, FirstBlockThatListsThePrefixWins) {
    auto table = this->open(kQuirks);
    const auto k = table->lookUp("K");
    ASSERT_TRUE(k);
    EXPECT_EQ(k->Name, "First-Block-For-K");
    EXPECT_EQ(table->lookUp("XX")->MainPrefix, "K2");
}

TYPED_TEST(CountryLookupTest, PrefixMustStandBetweenTwoHashesOfAnIndexLine) {
    auto table = this->open(kQuirks);
    EXPECT_FALSE(table->FindCountryBlock("H6"));       // only KH6 is listed
    EXPECT_FALSE(table->FindCountryBlock("NOTINDEX")); // on a line that does not begin with '#'
    EXPECT_FALSE(table->FindCountryBlock("VERY"));
    EXPECT_EQ(table->lookUp("VERYLONGPREFIX")->MainPrefix, "VLP");
    EXPECT_EQ(table->lookUp("B")->MainPrefix, "ABC"); // the data line after two index lines
    EXPECT_EQ(table->lookUp("C")->MainPrefix, "ABC");
    EXPECT_EQ(table->lookUp("A#B")->MainPrefix, "ABC"); // "#A#B#" stands in the line as written
}

TYPED_TEST(CountryLookupTest, ReadsTheSevenFields) {
    auto table = this->open(kQuirks);
    const auto zz = table->lookUp("ZZ");
    ASSERT_TRUE(zz);
    EXPECT_EQ(zz->MainPrefix, "ZZ");
    EXPECT_EQ(zz->Name, "A-Name-That-Is-Longer-Than-Forty-Charact"); // cut to 40
    EXPECT_EQ(zz->ItuZone, 1);
    EXPECT_EQ(zz->WazZone, 0); // "xx"
    EXPECT_DOUBLE_EQ(zz->UtcOffset, 1.5);
    EXPECT_DOUBLE_EQ(zz->Latitude, 10.25);
    EXPECT_DOUBLE_EQ(zz->Longitude, -20.5);

    const auto yy = table->lookUp("YY");
    ASSERT_TRUE(yy);
    EXPECT_EQ(*yy, (TCountryRec{"YY", "Leading-Blanks", 3, 4, -3.5, 1.5, 2.5, ""}));

    const auto qq = table->lookUp("QQ");
    ASSERT_TRUE(qq);
    EXPECT_EQ(*qq, (TCountryRec{"QQ", "Too-Few-Fields", 0, 0, 0, 0, 0, ""}));
}

TYPED_TEST(CountryLookupTest, AnIndexLineWithoutADataLineIsNotListed) {
    auto table = this->open(kQuirks);
    EXPECT_TRUE(table->FindCountryBlock("END"));
    EXPECT_FALSE(table->ReadCountryLine());
    EXPECT_FALSE(table->lookUp("NOSUCH"));
}

TYPED_TEST(CountryLookupTest, TheWindowReadsEightyBytesOfEachLine) {
    auto table = this->open(kQuirks);
    EXPECT_EQ(table->lookUp("LATE")->MainPrefix, "PAD");
    EXPECT_FALSE(table->FindCountryBlock("LATE", kCountryWindowLineLimit));
    EXPECT_EQ(table->lookUp("PAD", kCountryWindowLineLimit)->MainPrefix, "PAD");
    const auto whole = table->lookUp("DUP");
    const auto cut = table->lookUp("DUP", kCountryWindowLineLimit);
    ASSERT_TRUE(whole && cut);
    EXPECT_DOUBLE_EQ(whole->Longitude, 10.0000001);
    EXPECT_DOUBLE_EQ(cut->Longitude, 10.0);
}

TYPED_TEST(CountryLookupTest, FindsAnEntityByTheKeyOfItsDataLine) {
    auto table = this->open(kQuirks);
    struct Case {
        const char* key;
        const char* name; // empty: no entity has this key
    };
    const Case cases[] = {
        {"K", "First-Block-For-K"},   // the first data line with the key
        {"K2", "Second-Block-For-K"}, // no index line lists K2
        {"NO", "Not-An-Index"},       // a data line with no index line of its own
        {"YY", "Leading-Blanks"},
        {"KH", ""}, // the start of a key is no key
        {"XX", ""}, // listed, but no entity's key
        {"", ""},
    };
    for (const Case& c : cases) {
        const auto found = table->FindEntityByKey(c.key);
        if (*c.name == '\0') {
            EXPECT_FALSE(found) << c.key;
            continue;
        }
        ASSERT_TRUE(found) << c.key;
        EXPECT_EQ(found->MainPrefix, c.key);
        EXPECT_EQ(found->Name, c.name);
    }
    // A search by key leaves the index search as it was.
    EXPECT_EQ(table->lookUp("XX")->MainPrefix, "K2");
}

TYPED_TEST(CountryLookupTest, AMissingFileListsNothing) {
    TempDir dir;
    auto table = this->open(dir / kCountryFileName);
    table->refresh();
    EXPECT_FALSE(table->FindCountryBlock("K"));
    EXPECT_FALSE(table->ReadCountryLine());
    EXPECT_FALSE(table->FindEntityByKey("K"));
}

void writeCountryFile(const std::filesystem::path& file, const std::string& name) {
    writeBytes(file, "#K#\r\nK " + name + " 8 5 5.0 37.6 -91.8\r\n");
}

// Waits for the condition for at most five seconds.
bool eventually(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// What the table lists for K after a refresh: the entity's name, or "" for nothing.
std::string nameOfK(CountryTable& table) {
    table.refresh();
    const auto k = table.lookUp("K");
    return k ? k->Name : "";
}

// A watched table sees a change a moment after it: refreshes until K has the name.
bool comesToSee(CountryTable& table, const std::string& name) {
    return eventually([&] { return nameOfK(table) == name; });
}

TEST(CountryTable, RebuildsWhenTheFileChangesAndOnlyThen) {
    TempDir dir;
    const auto file = dir / kCountryFileName;
    writeCountryFile(file, "Before");
    CountryTable table(file);
    EXPECT_EQ(nameOfK(table), "Before");
    EXPECT_TRUE(table.followedByWatch());
    EXPECT_EQ(table.builds(), 1u);

    struct Change {
        const char* what;
        std::function<void()> make;
        const char* name; // "": nothing listed
    };
    const Change changes[] = {
        {"rewritten in place with the same size (size and inode stay)",
         [&] { writeCountryFile(file, "Edited"); }, "Edited"},
        {"replaced by another file through a rename",
         [&] {
             writeCountryFile(dir / "new", "Renamed-Longer");
             std::filesystem::rename(dir / "new", file);
         },
         "Renamed-Longer"},
        {"the new file edited in place", [&] { writeCountryFile(file, "Renamed-Edited"); }, "Renamed-Edited"},
        {"removed", [&] { std::filesystem::remove(file); }, ""},
        {"back again", [&] { writeCountryFile(file, "Back"); }, "Back"},
        {"the file back again edited in place", [&] { writeCountryFile(file, "Back-Edited"); },
         "Back-Edited"},
    };
    std::size_t builds = table.builds();
    for (const Change& c : changes) {
        c.make();
        ASSERT_TRUE(comesToSee(table, c.name)) << c.what;
        EXPECT_EQ(table.builds(), ++builds) << c.what; // the file is read after the change is complete
        EXPECT_EQ(table.loaded(), *c.name != '\0') << c.what;
        EXPECT_EQ(table.FindCountryBlock("K"), *c.name != '\0') << c.what;
    }
    // Nothing changes any more: the index stands, whatever late events of the last write bring.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(nameOfK(table), "Back-Edited");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(table.builds(), builds);
    EXPECT_TRUE(table.followedByWatch());
}

TEST(CountryTable, AnOldFileIsReadOnce) {
    TempDir dir;
    const auto file = dir / kCountryFileName;
    writeCountryFile(file, "Old");
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(file, old);
    CountryTable table(file);
    for (int i = 0; i < 5; ++i) {
        table.refresh();
        EXPECT_EQ(table.lookUp("K")->Name, "Old");
    }
    EXPECT_EQ(table.builds(), 1u);

    writeCountryFile(file, "New");
    std::filesystem::last_write_time(file, old + std::chrono::seconds(1));
    ASSERT_TRUE(comesToSee(table, "New"));
    EXPECT_EQ(table.builds(), 2u);
}

// Resolutions go on while another thread rewrites the file in place many times over: whatever the table
// reads on the way, it ends with the last content.
TEST(CountryTable, ABurstOfWritesEndsWithTheLastContent) {
    TempDir dir;
    const auto file = dir / kCountryFileName;
    writeCountryFile(file, "Version-0");
    CountryTable table(file);
    EXPECT_EQ(nameOfK(table), "Version-0");
    std::atomic<bool> written = false;
    std::thread writer([&] {
        for (int i = 1; i <= 500; ++i)
            writeCountryFile(file, "Version-" + std::to_string(i));
        written = true;
    });
    while (!written)
        nameOfK(table);
    writer.join();
    EXPECT_TRUE(comesToSee(table, "Version-500"));
}

// Where no watch can follow the file, each refresh looks at the file: a change shows at the very next one.
// Once the file is seen changed the watch is tried again, and it follows the file wherever it can.
TEST(CountryTable, WithoutAFolderTheFileIsLookedAtAtEachRefresh) {
    TempDir dir;
    const auto folder = dir / "data";
    const auto file = folder / kCountryFileName;
    CountryTable table(file);
    EXPECT_EQ(nameOfK(table), "");
    EXPECT_FALSE(table.followedByWatch());

    std::filesystem::create_directory(folder);
    writeCountryFile(file, "Created");
    EXPECT_EQ(nameOfK(table), "Created");
    EXPECT_TRUE(table.followedByWatch());
    writeCountryFile(file, "Edited!");
    EXPECT_TRUE(comesToSee(table, "Edited!"));
}

TEST(CountryTable, AFolderThatGoesAwayIsLookedAtAtEachRefresh) {
    TempDir dir;
    const auto folder = dir / "data";
    const auto file = folder / kCountryFileName;
    std::filesystem::create_directory(folder);
    writeCountryFile(file, "Before");
    CountryTable table(file);
    EXPECT_EQ(nameOfK(table), "Before");
    ASSERT_TRUE(table.followedByWatch());

    std::filesystem::remove_all(folder);
    ASSERT_TRUE(eventually([&] { return !table.followedByWatch(); }));
    EXPECT_EQ(nameOfK(table), "");
    EXPECT_FALSE(table.loaded());

    std::filesystem::create_directory(folder);
    writeCountryFile(file, "Back");
    EXPECT_EQ(nameOfK(table), "Back");
    EXPECT_TRUE(table.followedByWatch());
}

TEST(CountryTable, ALinkedFileIsLookedAtAtEachRefresh) {
    TempDir dir;
    const auto file = dir / kCountryFileName;
    writeCountryFile(dir / "target", "Linked");
    std::filesystem::create_symlink("target", file);
    CountryTable table(file);
    EXPECT_EQ(nameOfK(table), "Linked");
    EXPECT_FALSE(table.followedByWatch());

    // The same size in the same second: the time stamp is too recent to be trusted, the file is read again.
    writeCountryFile(dir / "target", "Edited");
    EXPECT_EQ(nameOfK(table), "Edited");
    // The link's target replaced: a new inode behind the same link.
    writeCountryFile(dir / "new", "Replaced-Target");
    std::filesystem::rename(dir / "new", dir / "target");
    EXPECT_EQ(nameOfK(table), "Replaced-Target");
    std::filesystem::remove(dir / "target");
    EXPECT_EQ(nameOfK(table), "");
    EXPECT_FALSE(table.followedByWatch());
}

// The program's own replacement of the file is read at the next refresh, without waiting for the watch.
TEST(CountryTable, AFileThisProgramReplacedIsReadAtTheNextRefresh) {
    TempDir dir;
    const auto file = dir / kCountryFileName;
    writeCountryFile(file, "Before");
    CountryTable table(file);
    EXPECT_EQ(nameOfK(table), "Before");
    ASSERT_TRUE(table.followedByWatch());
    writeCountryFile(dir / "new", "Replaced");
    std::filesystem::rename(dir / "new", file);
    table.fileReplaced();
    EXPECT_EQ(nameOfK(table), "Replaced");
}

TEST(CountryPrefixList, KeepsEachMainPrefixOnceInFileOrder) {
    TempDir dir;
    std::string text;
    for (int i = 0; i < 12; ++i)
        text += "#K" + std::to_string(i) + "#\r\nK United-States 8 5 5 1 1\r\n";
    text += "#DL#\r\nDL Germany 28 14 -1 51 10\r\n\r\n#KH6#\r\nKH6LONG Hawaii 61 31 10 21 -157\r\n";
    writeBytes(dir / kCountryFileName, text);
    CountryPrefixList list;
    ASSERT_TRUE(list.LoadCountryPrefixes(dir / kCountryFileName));
    EXPECT_EQ(list.prefixes(), (std::vector<std::string>{"K   ", "DL  ", "KH6L"}));
}

TEST(CountryPrefixList, HoldsAtMostFourHundredEntries) {
    TempDir dir;
    std::string text;
    for (int i = 0; i < 450; ++i)
        text += "P" + std::to_string(i) + " Name 1 1 0 0 0\r\n";
    writeBytes(dir / kCountryFileName, text);
    CountryPrefixList list;
    ASSERT_TRUE(list.LoadCountryPrefixes(dir / kCountryFileName));
    EXPECT_EQ(list.count(), CountryPrefixList::kCapacity);
    EXPECT_EQ(list.prefixes().back(), "P399");
    EXPECT_FALSE(list.LoadCountryPrefixes(dir / "missing"));
    EXPECT_EQ(list.count(), 0u);
}

} // namespace
