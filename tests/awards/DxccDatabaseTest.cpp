/*
 * Tests DxccDatabase loading, saving, sorting, lookup, adding, deleting and its change listener
 * against files in a temporary folder. Records run from 1 to count(), with prefixes read back
 * padded to four characters. Marks are kept per record and column: column 0 is the prefix, column
 * 1 the name, and a letter column sits at 2 plus its index.
 */
#include "DxccDatabase.h"
#include "AwardsTestSupport.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

std::vector<std::string> prefixes(const DxccDatabase& db) {
    std::vector<std::string> r;
    for (int n = 1; n <= db.count(); ++n)
        r.push_back(db.record(n).Prefix);
    return r;
}

// Uses EXPECT rather than ASSERT, so a failed load still returns the database and the test carries
// on.
DxccDatabase loaded(const TempDir& dir, const std::vector<TDxccRec>& recs) {
    writeBytes(dir / "DXCC.DAT", dxccFile(recs));
    DxccDatabase db;
    std::string error;
    EXPECT_TRUE(db.LoadDxcc(dir.path(), &error)) << error;
    return db;
}

} // namespace

// Loading keeps letters as stored, so record 1's DI reads 'c' until it is saved. Records are 44
// bytes, with letters at offset 24 and LoTW codes at 39.
TEST(DxccDatabase, LoadsTheOldFixtureAndSavesItBackWithUpperCaseLettersAndABackup) {
    TempDir dir;
    const std::string old = readBytes(std::filesystem::path(VELUNA_FIXTURES) / "awards" / "DXCC-NOLOTW.DAT");
    writeBytes(dir / "DXCC.DAT", old);
    DxccDatabase db;
    ASSERT_TRUE(db.LoadDxcc(dir.path()));
    ASSERT_EQ(db.count(), 3);
    EXPECT_EQ(db.record(1).Paper[dcDI], 'c');
    std::string error;
    ASSERT_TRUE(db.save(dir.path(), &error)) << error;
    EXPECT_EQ(readBytes(dir / "DXCC.BAK"), old);
    const std::string saved = readBytes(dir / "DXCC.DAT");
    ASSERT_EQ(saved.size(), old.size());
    EXPECT_EQ(saved.substr(24, 15), "CWC-W-CCW-CW-C-"); // the lower-case c written upper case, 2 m '-'
    EXPECT_EQ(saved.substr(39, 5), std::string("\0\0\0\0 ", 5)); // LoTW codes now, all not worked
    EXPECT_EQ(saved.substr(44 + 37, 2), "-W");                   // DL: SAT '-', 2 m 'W'

    DxccDatabase again;
    ASSERT_TRUE(again.LoadDxcc(dir.path()));
    // records() counts from 0, so index 1 is record(2).
    EXPECT_EQ(again.records()[1].Paper, db.record(2).Paper);
}

// A failed save keeps the unsorted order, the sort flag and record 1's CW mark in column 2.
TEST(DxccDatabase, ASaveThatCannotWriteChangesNothingInMemory) {
    TempDir dir;
    DxccDatabase db = loaded(dir, {dxcc("K"), dxcc("DL")});
    db.setSortNeeded();
    db.setPaper(1, dcCW, 'W');
    std::string error;
    EXPECT_FALSE(db.save(dir / "no-such-folder", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(prefixes(db), (std::vector<std::string>{"K   ", "DL  "}));
    EXPECT_TRUE(db.sortNeeded());
    EXPECT_TRUE(db.paperMarked(1, 2));
}

TEST(DxccDatabase, AMissingFileLeavesTheDatabaseAsItWas) {
    TempDir dir;
    DxccDatabase db = loaded(dir, {dxcc("K")});
    std::filesystem::remove(dir / "DXCC.DAT");
    std::string error;
    EXPECT_FALSE(db.LoadDxcc(dir.path(), &error));
    EXPECT_NE(error.find("DXCC.DAT"), std::string::npos);
    EXPECT_EQ(db.count(), 1);
}

TEST(DxccDatabase, TheExchangeSortPutsBlanksFirstAndMovesTheMarksAlong) {
    TempDir dir;
    DxccDatabase db =
        loaded(dir, {dxcc("KH6", "first KH6"), dxcc("KH6", "second KH6"), dxcc("K"), dxcc("9A"), dxcc("A4")});
    db.setPaper(4, dc20, 'C'); // 9A
    db.sortByPrefix();
    // Digits sort before letters, and 9A's 20 m mark moves with it from row 4 to row 1.
    EXPECT_EQ(prefixes(db), (std::vector<std::string>{"9A  ", "A4  ", "K   ", "KH6 ", "KH6 "}));
    // The exchange sort swaps the first KH6 away behind the second one: the file order depends on it.
    EXPECT_EQ(db.record(4).Name, "second KH6          ");
    EXPECT_TRUE(db.paperMarked(1, 2 + dc20));
    EXPECT_EQ(db.record(1).Paper[dc20], 'C');
    EXPECT_FALSE(db.paperMarked(4, 2 + dc20));
}

TEST(DxccDatabase, FindTakesTheFirstPrefixThatBeginsWithTheSoughtOne) {
    TempDir dir;
    DxccDatabase db = loaded(dir, {dxcc("K"), dxcc("KH6"), dxcc("KH6K"), dxcc("VK")});
    struct Case {
        std::string sought;
        int found;
    };
    // Trailing spaces in the sought prefix are ignored, and the first record starting with it
    // wins, so KH finds KH6 at 2. An unmatched or empty prefix gives 0.
    const Case cases[] = {{"K", 1},  {"K   ", 1}, {"KH", 2}, {"KH6", 2}, {"KH6K", 3},
                          {"VK", 4}, {"VK9", 0},  {"ZL", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(db.FindDxccRecord(c.sought), c.found) << c.sought;
    EXPECT_EQ(db.findExact("KH6"), 2);
    EXPECT_EQ(db.findExact("KH"), 0);
}

TEST(DxccDatabase, AnAddedEntityLeftWithoutPrefixIsDroppedAtTheNextSave) {
    TempDir dir;
    DxccDatabase db = loaded(dir, {dxcc("DL"), dxcc("K")});
    // The blank goes in at position 2, ahead of K, and a second add is refused while it is still
    // blank. The save drops it, leaving the file byte-equal to the two-entity file.
    ASSERT_EQ(db.AddCountry(2), DxccAddResult::Added);
    EXPECT_EQ(prefixes(db), (std::vector<std::string>{"DL  ", "    ", "K   "}));
    EXPECT_TRUE(db.sortNeeded());
    EXPECT_EQ(db.AddCountry(1), DxccAddResult::BlankPending);
    ASSERT_TRUE(db.save(dir.path()));
    EXPECT_EQ(prefixes(db), (std::vector<std::string>{"DL  ", "K   "}));
    EXPECT_EQ(readBytes(dir / "DXCC.DAT"), dxccFile({dxcc("DL"), dxcc("K")}));
    EXPECT_FALSE(db.hasChanges());
}

TEST(DxccDatabase, AFilledInAdditionIsSortedIntoPlaceWhenSaved) {
    TempDir dir;
    DxccDatabase db = loaded(dir, {dxcc("DL"), dxcc("K")});
    // A position past the end appends. The prefix "ea" is stored upper-case and padded, and the
    // save sorts it between DL and K and clears the marks.
    ASSERT_EQ(db.AddCountry(99), DxccAddResult::Added); // past the end: appended
    db.setPrefix(3, "ea");
    db.setName(3, "Spain");
    EXPECT_TRUE(db.paperMarked(3, 0));
    EXPECT_TRUE(db.paperMarked(3, 1));
    ASSERT_TRUE(db.save(dir.path()));
    EXPECT_EQ(prefixes(db), (std::vector<std::string>{"DL  ", "EA  ", "K   "}));
    EXPECT_FALSE(db.paperMarked(2, 0));
}

TEST(DxccDatabase, TheDatabaseDoesNotGrowBeyondFourHundredEntities) {
    TempDir dir;
    std::vector<TDxccRec> recs;
    for (int i = 0; i < DxccDatabase::kMaxRecords; ++i)
        recs.push_back(dxcc("P" + std::to_string(i)));
    DxccDatabase db = loaded(dir, recs);
    // At kMaxRecords both AddCountry and append refuse, and the count stays.
    EXPECT_EQ(db.AddCountry(1), DxccAddResult::Full);
    EXPECT_FALSE(db.append(dxcc("*Y2")));
    EXPECT_EQ(db.count(), DxccDatabase::kMaxRecords);
}

TEST(DxccDatabase, AFileLongerThanFourHundredEntitiesIsReadOnlyThatFar) {
    TempDir dir;
    std::vector<TDxccRec> recs;
    for (int i = 0; i < DxccDatabase::kMaxRecords; ++i)
        recs.push_back(dxcc("P" + std::to_string(i)));
    // A damaged file of 100 MB: the entities the format holds, then rubbish that is never read.
    writeBytes(dir / "DXCC.DAT", dxccFile(recs) + std::string(100 * 1024 * 1024, 'x'));
    DxccDatabase db;
    std::string error;
    ASSERT_TRUE(db.LoadDxcc(dir.path(), &error)) << error;
    EXPECT_EQ(db.count(), DxccDatabase::kMaxRecords);
    EXPECT_EQ(db.record(DxccDatabase::kMaxRecords).Prefix, "P399");
}

TEST(DxccDatabase, AFolderInTheFilesPlaceIsReportedWithItsReason) {
    TempDir dir;
    DxccDatabase db = loaded(dir, {dxcc("K")});
    std::filesystem::remove(dir / "DXCC.DAT");
    std::filesystem::create_directory(dir / "DXCC.DAT");
    std::string error;
    EXPECT_FALSE(db.LoadDxcc(dir.path(), &error));
    EXPECT_NE(error.find("DXCC.DAT: it is a folder"), std::string::npos) << error;
    EXPECT_EQ(db.count(), 1);
}

TEST(DxccDatabase, DeletingAsksFirst) {
    TempDir dir;
    DxccDatabase db = loaded(dir, {dxcc("DL"), dxcc("K"), dxcc("VK")});
    RecordingNotifier notifier;
    const LanguageText texts = numberedTexts();
    notifier.answer = false;
    // A no answer leaves the records as they are. A yes removes record 2 and sets the sort flag,
    // and the second question carries text 91.
    EXPECT_FALSE(db.DelCountry(2, notifier, texts));
    EXPECT_EQ(db.count(), 3);
    notifier.answer = true;
    EXPECT_TRUE(db.DelCountry(2, notifier, texts));
    EXPECT_EQ(prefixes(db), (std::vector<std::string>{"DL  ", "VK  "}));
    ASSERT_EQ(notifier.asked().size(), 2u);
    EXPECT_EQ(notifier.asked()[1], (Box{BoxKind::Question, "Text 91"}));
    EXPECT_TRUE(db.sortNeeded());
}

TEST(DxccDatabase, TheListenerHearsOfEveryReordering) {
    TempDir dir;
    DxccDatabase db = loaded(dir, {dxcc("K"), dxcc("DL")});
    int calls = 0;
    db.setListener([&calls] { ++calls; });
    db.sortByPrefix();
    db.AddCountry(1);
    db.removeRecord(1);
    ASSERT_TRUE(db.save(dir.path()));
    ASSERT_TRUE(db.LoadDxcc(dir.path()));
    // The five operations notify five times in all.
    EXPECT_EQ(calls, 5);
}
