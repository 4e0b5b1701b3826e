/*
 * Checks the editor that shows and changes a DxccDatabase as a grid of entity rows, with prefix,
 * name and one column per status letter. Each test gets a data folder holding DXCC.DAT, loads it
 * into the database, and builds the editor over that database with a recording notifier, numbered
 * texts, settings and the folder. Tests drive the editor only through its calls (select, enter,
 * typed, setCellText, insertEntity, deleteEntity, closeRequested, openAt) and then read back
 * records, change marks, cell looks, asked texts and the files. Rows count from 1, and an empty
 * database leaves row 0. A cell is edited by select followed by enter.
 */
#include "DxccEditor.h"
#include "AwardsTestSupport.h"
#include "TSettings.h"
#include "TempDir.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Grid column of the prefix text cell. The prefix and name columns both lie below
// kFirstLetterColumn, which is what the text-cell check in the first test relies on.
constexpr int kPrefix = DxccEditor::kPrefixColumn;
constexpr int kName = DxccEditor::kNameColumn;
// Maps a letter index to its grid column by offset. For example, dcCW gives kFirstLetterColumn +
// dcCW, and a cell's letter index is recovered by subtracting kFirstLetterColumn again.
constexpr int column(DxccColumn c) {
    return DxccEditor::kFirstLetterColumn + c;
}
// First and last letter columns in the grid. Typing at SAT carries the cursor on to the next row's
// CW.
constexpr int kCW = column(dcCW);
constexpr int kSAT = column(dcSAT);

// Builds records in the given order, each named "Name of " plus its prefix. Because the lists the
// tests pass are already sorted, the n-th prefix ends up on row n.
std::vector<TDxccRec> entities(const std::vector<std::string>& prefixes) {
    std::vector<TDxccRec> recs;
    for (const auto& p : prefixes)
        recs.push_back(dxcc(p, "Name of " + p));
    return recs;
}

// A database of entities in DXCC.DAT of a temporary data folder, and the editor over it.
class DxccEditorTest : public ::testing::Test {
protected:
    // Fresh folder per test. DXCC.DAT, and DXCC.BAK after a save, are written here.
    TempDir dir;
    DxccDatabase db;
    // Records every message box shown and returns the preset answer or threeWayAnswer to
    // questions.
    RecordingNotifier notifier;
    LanguageText texts = numberedTexts();
    TSettings settings;
    // Rebuilt by each load, so it always works over the records just loaded.
    std::unique_ptr<DxccEditor> editor;

    // Eight entities on rows 1 to 8: 3A, 3B8, DL, HB, K, KH6, OH, OH0. Several tests use these row
    // numbers directly, for example DL as row 3 and OH0 as the last row 8.
    void SetUp() override { load({"3A", "3B8", "DL", "HB", "K", "KH6", "OH", "OH0"}); }
    void load(const std::vector<std::string>& prefixes) { load(entities(prefixes)); }
    void load(const std::vector<TDxccRec>& recs) {
        writeBytes(dir / "DXCC.DAT", dxccFile(recs));
        std::string error;
        // A failed load fails the test. Being a fatal assertion inside a helper, it returns only
        // from load.
        ASSERT_TRUE(db.LoadDxcc(dir.path(), &error)) << error;
        editor = std::make_unique<DxccEditor>(db, notifier, texts, settings, dir.path());
    }
    int rowOf(const std::string& prefix) { return db.findExact(prefix); }
    // The display is set before select because what select accepts depends on it. The LoTW
    // display, for instance, refuses the prefix and name columns.
    void editAt(int row, int col, DxccDisplay display = DxccDisplay::Paper) {
        editor->setDisplay(display);
        ASSERT_TRUE(editor->select(row, col));
        editor->enter();
        ASSERT_TRUE(editor->editing());
    }
};

} // namespace

// Each case gives a display and column, whether select may go there, and whether enter then starts
// editing.
TEST_F(DxccEditorTest, EnterTogglesEditingOnlyWhereTheDisplayAllowsIt) {
    struct Case {
        DxccDisplay display;
        int column;
        bool selectable;
        bool editable;
    } cases[] = {
        {DxccDisplay::Paper, kPrefix, true, true},     {DxccDisplay::Paper, kName, true, true},
        {DxccDisplay::Paper, kCW, true, true},         {DxccDisplay::Paper, kSAT, true, true},
        {DxccDisplay::Lotw, kPrefix, false, false},    {DxccDisplay::Lotw, kName, false, false},
        {DxccDisplay::Lotw, column(dc20), true, true}, {DxccDisplay::Both, kName, false, false},
        {DxccDisplay::Both, kCW, true, false},         {DxccDisplay::Both, kSAT, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "display " << static_cast<int>(c.display) << " column " << c.column);
        editor->setDisplay(c.display);
        // Every case starts from row 2 SAT, which all three displays accept, so a refused select
        // leaves a known cell behind.
        ASSERT_TRUE(editor->select(2, kSAT));
        EXPECT_EQ(editor->select(2, c.column), c.selectable);
        if (!c.selectable)
            continue;
        editor->enter();
        EXPECT_EQ(editor->editing(), c.editable);
        // The editing status text is "Text 93"; the combined display, which cannot edit, shows
        // "Text 92" instead.
        EXPECT_EQ(editor->statusText(), c.editable ? "Text 93" : "Text 92");
        // Only the prefix and name columns open a text cell; letter columns are typed in place.
        EXPECT_EQ(editor->textCellOpen(), c.editable && c.column < DxccEditor::kFirstLetterColumn);
        // A second enter leaves editing, so the next case begins outside editing mode.
        editor->enter();
        EXPECT_FALSE(editor->editing());
    }
}

TEST_F(DxccEditorTest, ChangingTheDisplayEndsEditingAndLeavesThePrefixAndNameColumns) {
    editAt(3, kName);
    // The LoTW display cannot show name or prefix, so the selection moves to CW on the same row
    // and editing ends.
    editor->setDisplay(DxccDisplay::Lotw);
    EXPECT_FALSE(editor->editing());
    EXPECT_EQ(editor->column(), kCW);
    EXPECT_EQ(editor->row(), 3);
    EXPECT_EQ(editor->title(), "Text 80 " + settings.MyCall + "   (LoTW)");
}

TEST_F(DxccEditorTest, EditingModeKeepsTheRowAndEscLeavesItBeforeClosing) {
    editAt(3, column(dc40));
    // While editing, the row is locked and only columns of the same row can be chosen.
    EXPECT_FALSE(editor->rowMovesAllowed());
    EXPECT_FALSE(editor->select(4, column(dc40)));
    EXPECT_FALSE(editor->select(2, column(dc40)));
    EXPECT_TRUE(editor->select(3, column(dc80)));
    // Esc returns false while it merely leaves editing, and true once it would close the window.
    EXPECT_FALSE(editor->escape()); // leaves editing mode, the window stays
    EXPECT_FALSE(editor->editing());
    EXPECT_TRUE(editor->rowMovesAllowed());
    EXPECT_TRUE(editor->select(4, column(dc80)));
    EXPECT_TRUE(editor->escape()); // outside editing mode Esc closes the window
}

// A key is stored upper-cased in the half of the display in use, and the cursor moves to the next
// column. For example, 'w' at row 2 CW in Paper stores 'W' there, leaves LoTW at '-', and moves to
// kCW + 1. Keys that are not status letters store nothing and do not move.
TEST_F(DxccEditorTest, StatusLetterKeysStoreTheLetterInTheShownHalfAndMoveOn) {
    struct Case {
        DxccDisplay display;
        int row;
        int col;
        char key;
        char paper; // the letters of that cell afterwards
        char lotw;
        bool marked;
        int nextRow;
        int nextCol;
    } cases[] = {
        {DxccDisplay::Paper, 2, kCW, 'w', 'W', '-', true, 2, kCW + 1},
        {DxccDisplay::Paper, 2, column(dc20), 'A', 'A', '-', true, 2, column(dc20) + 1},
        {DxccDisplay::Lotw, 2, column(dc6), 'c', '-', 'C', true, 2, column(dc6) + 1},
        {DxccDisplay::Paper, 2, kSAT, 'C', 'C', '-', true, 3, kCW},     // SAT: on to the next row's CW
        {DxccDisplay::Lotw, 8, kSAT, 'W', '-', 'W', true, 8, kSAT},     // the last row has no next row
        {DxccDisplay::Paper, 2, kCW, '-', '-', '-', false, 2, kCW + 1}, // the same letter: no change mark
        {DxccDisplay::Paper, 2, kCW, 'x', '-', '-', false, 2, kCW},     // not a status letter
        {DxccDisplay::Paper, 2, kCW, '3', '-', '-', false, 2, kCW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "key " << c.key << " at " << c.row << "/" << c.col);
        // Reloaded per case so that letters and change marks from the previous case do not carry
        // over.
        load({"3A", "3B8", "DL", "HB", "K", "KH6", "OH", "OH0"});
        editAt(c.row, c.col, c.display);
        editor->typed(c.key, 0);
        const auto letter = static_cast<DxccColumn>(c.col - DxccEditor::kFirstLetterColumn);
        EXPECT_EQ(db.record(c.row).Paper[letter], c.paper);
        EXPECT_EQ(db.record(c.row).Lotw[letter], c.lotw);
        // The change mark is read from the half that was typed into.
        const bool marked =
            c.display == DxccDisplay::Paper ? db.paperMarked(c.row, c.col) : db.lotwMarked(c.row, c.col);
        EXPECT_EQ(marked, c.marked);
        // hasChanges follows the mark, so retyping the letter a cell already had, '-', counts as
        // no change.
        EXPECT_EQ(db.hasChanges(), c.marked);
        EXPECT_EQ(editor->row(), c.nextRow);
        EXPECT_EQ(editor->column(), c.nextCol);
        EXPECT_TRUE(editor->editing());
    }
}

// Sixteen letters typed from row 1 CW: fifteen fill CW through SAT, and the sixteenth, 'W', lands
// on row 2 CW, leaving the cursor on row 2 at kCW + 1.
TEST_F(DxccEditorTest, ARowOfLettersTypedInOneGoFillsItAndContinuesOnTheNextRow) {
    editAt(1, kCW);
    for (char c : std::string("CCW-AW-CCCCWW-CW"))
        editor->typed(c, 0);
    EXPECT_EQ(std::string(db.record(1).Paper.begin(), db.record(1).Paper.end()), "CCW-AW-CCCCWW-C");
    EXPECT_EQ(db.record(2).Paper[dcCW], 'W');
    EXPECT_EQ(editor->row(), 2);
    EXPECT_EQ(editor->column(), kCW + 1);
}

// In the combined display every changing call is refused without asking anything: the letter, the
// cell text, insert and delete.
TEST_F(DxccEditorTest, TheCombinedDisplayChangesNothing) {
    editor->setDisplay(DxccDisplay::Both);
    ASSERT_TRUE(editor->select(2, kCW));
    editor->enter();
    editor->typed('W', 0);
    editor->setCellText("XX");
    EXPECT_FALSE(db.hasChanges());
    EXPECT_EQ(editor->insertEntity(), std::nullopt);
    EXPECT_FALSE(editor->deleteEntity());
    EXPECT_EQ(db.count(), 8);
    EXPECT_TRUE(notifier.boxes().empty());
}

// Keys are given with millisecond times. A second character joins the first only if it comes less
// than 800 ms later, so 1799 after 1000 joins but 1800 starts a new search for the second
// character alone.
TEST_F(DxccEditorTest, TypeAheadSearchTakesASecondCharacterOnlyWithin800Ms) {
    struct Key {
        char c;
        std::int64_t ms;
    };
    struct Case {
        std::vector<Key> keys;
        std::string expected;
    } cases[] = {
        {{{'K', 1000}}, "K"},
        {{{'k', 1000}}, "K"},
        {{{'K', 1000}, {'H', 1799}}, "KH6"},
        {{{'K', 1000}, {'H', 1800}}, "HB"},              // too late: a new search for H
        {{{'O', 1000}, {'H', 1100}, {'0', 1200}}, "OH"}, // a third character starts anew and finds nothing
        {{{'O', 1000}, {'H', 1100}, {'3', 1200}}, "3A"},
        {{{'O', 1000}, {'H', 1100}, {'3', 1200}, {'B', 1300}}, "3B8"},
        {{{'3', 1000}, {'X', 1100}}, "3A"}, // no pair 3X: the row of the first character stays
        {{{'Z', 1000}}, "DL"},              // nothing found: the selection stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        load({"3A", "3B8", "DL", "HB", "K", "KH6", "OH", "OH0"});
        // Searching starts from DL at the 15 m column; only the row may change, never the column
        // or the data.
        ASSERT_TRUE(editor->select(rowOf("DL"), column(dc15)));
        for (const Key& k : c.keys)
            editor->typed(k.c, k.ms);
        // Stored prefixes are four characters, blank-filled, so "K" is compared as "K   " and
        // "KH6" as "KH6 ".
        EXPECT_EQ(db.record(editor->row()).Prefix, cut(c.expected + "   ", 4));
        EXPECT_EQ(editor->column(), column(dc15));
        EXPECT_FALSE(db.hasChanges());
    }
}

TEST_F(DxccEditorTest, TypedPrefixIsUpperCaseOfFourAndNameIsCutToTwenty) {
    editAt(rowOf("DL"), kPrefix);
    // The typed text is upper-cased and cut to four characters: "dl/x9" becomes "DL/X". A prefix
    // change also marks the database as needing a sort.
    editor->setCellText("dl/x9");
    EXPECT_EQ(db.record(3).Prefix, "DL/X");
    EXPECT_TRUE(db.paperMarked(3, kPrefix));
    EXPECT_TRUE(db.sortNeeded());
    editor->enter();

    ASSERT_TRUE(editor->select(4, kName));
    editor->enter();
    editor->setCellText("Switzerland and Liechtenstein");
    // Names are cut to twenty characters: "Switzerland" (11), " and " (5) and "Liec" (4).
    EXPECT_EQ(db.record(4).Name, "Switzerland and Liec");
    EXPECT_TRUE(db.paperMarked(4, kName));
    EXPECT_FALSE(db.paperMarked(4, kPrefix));
    // Only the changed cell looks modified; the prefix in the same row keeps the normal look.
    EXPECT_EQ(editor->look(4, kName), DxccCellLook::Modified);
    EXPECT_EQ(editor->look(4, kPrefix), DxccCellLook::Normal);
}

TEST_F(DxccEditorTest, TheSameNameTypedAgainLeavesNoChangeMark) {
    editAt(4, kName);
    // The stored name is blank-filled to twenty characters, yet retyping the text without the
    // blanks still counts as no change.
    editor->setCellText("Name of HB");
    EXPECT_FALSE(db.hasChanges());
}

TEST_F(DxccEditorTest, InsertAddsABlankEntityToTypeItsPrefixAndRefusesASecondOne) {
    ASSERT_TRUE(editor->select(3, column(dc40)));
    // Insert puts a blank entity at the selected row, pushing DL from row 3 to 4, and opens its
    // prefix cell for typing.
    EXPECT_EQ(editor->insertEntity(), DxccAddResult::Added);
    EXPECT_EQ(db.count(), 9);
    EXPECT_EQ(editor->row(), 3);
    EXPECT_EQ(editor->column(), kPrefix);
    EXPECT_TRUE(editor->textCellOpen());
    EXPECT_EQ(db.record(3).Prefix, "    ");
    EXPECT_EQ(db.record(4).Prefix, "DL  ");
    EXPECT_TRUE(db.sortNeeded());

    editor->enter(); // nothing typed
    ASSERT_TRUE(editor->select(6, kCW));
    // While a blank prefix is still in the database, a second insert is refused with BlankPending
    // and adds nothing.
    EXPECT_EQ(editor->insertEntity(), DxccAddResult::BlankPending);
    EXPECT_EQ(db.count(), 9);
    EXPECT_FALSE(editor->editing());
}

TEST_F(DxccEditorTest, InsertIsRefusedWhenTheDatabaseIsFull) {
    std::vector<std::string> many;
    // Exactly kMaxRecords entities, so there is no room for one more.
    for (int n = 0; n < DxccDatabase::kMaxRecords; ++n)
        many.push_back("E" + std::to_string(n));
    load(many);
    EXPECT_EQ(editor->insertEntity(), DxccAddResult::Full);
    EXPECT_EQ(db.count(), DxccDatabase::kMaxRecords);
    EXPECT_FALSE(editor->editing());
}

TEST_F(DxccEditorTest, AnInsertedEntityLeftWithoutPrefixIsDroppedWhenTheChangesAreSaved) {
    const std::string before = readBytes(dir / "DXCC.DAT");
    ASSERT_TRUE(editor->select(5, kCW));
    ASSERT_EQ(editor->insertEntity(), DxccAddResult::Added);
    // The first Esc leaves the prefix cell and editing; the second asks to close.
    EXPECT_FALSE(editor->escape());
    EXPECT_EQ(editor->escape(), true);
    notifier.threeWayAnswer = Answer::Yes;
    // The blank entity alone is a change, so the question "Text 94" is asked. Saving drops the
    // blank entity, which leaves DXCC.DAT as it was, with the old file copied to DXCC.BAK.
    EXPECT_TRUE(editor->closeRequested());
    EXPECT_EQ(notifier.askedTexts(), std::vector<std::string>{"Text 94"});
    EXPECT_EQ(readBytes(dir / "DXCC.DAT"), before);
    EXPECT_EQ(readBytes(dir / "DXCC.BAK"), before);
    EXPECT_EQ(db.count(), 8);
}

TEST_F(DxccEditorTest, DeleteRemovesTheSelectedEntityOnlyAfterConfirmation) {
    ASSERT_TRUE(editor->select(8, kCW));
    // Each delete asks "Text 91". A no keeps the entity; a yes removes it.
    notifier.answer = false;
    EXPECT_FALSE(editor->deleteEntity());
    EXPECT_EQ(db.count(), 8);
    notifier.answer = true;
    EXPECT_TRUE(editor->deleteEntity());
    EXPECT_EQ(notifier.askedTexts(), (std::vector<std::string>{"Text 91", "Text 91"}));
    EXPECT_EQ(db.count(), 7);
    // Row 8 was the last of eight, so the new last row, 7, is selected.
    EXPECT_EQ(editor->row(), 7); // the last row was removed: the one above is selected
    EXPECT_TRUE(db.sortNeeded());

    notifier.clear();
    // While a name is being typed, deleteEntity returns false without asking or removing anything.
    editAt(2, kName); // the name is being typed: Delete belongs to the text
    EXPECT_FALSE(editor->deleteEntity());
    EXPECT_TRUE(notifier.asked().empty());
    EXPECT_EQ(db.count(), 7);
}

// openAt selects the row of the given prefix and the column of the band, and puts that row nine
// below the top visible row where possible. For example, E15 is the 16th record, giving row 16 and
// top row 7. Near the end, row 39 of 40 gets top row 21, so rows 21 to 40 fill twenty lines. Rows
// near the start keep top row 1. Bands without a column, and an unknown or empty prefix, fall back
// to CW or row 1 as the cases show.
TEST_F(DxccEditorTest, OpensOnTheSpotsEntityAndBandWithTheRowNineBelowTheTop) {
    struct Case {
        int count;
        std::string prefix;
        int band;
        int row;
        int top;
        int column;
    } cases[] = {
        {40, "E15", 14, 16, 7, column(dc20)},
        {40, "E3", 145, 4, 1, kSAT},
        {40, "E38", 7, 39, 21, column(dc40)}, // near the end: the last 20 rows fill the window
        {40, "E38 ", 28, 39, 21, column(dc10)},
        {40, "E3", 5, 4, 1, kCW},   // 60 m has no column
        {40, "E3", 432, 4, 1, kCW}, // nor 70 cm
        {40, "E1", 1, 2, 1, column(dc160)},
        {40, "E", 50, 1, 1, column(dc6)}, // "E" is no entity: row 1
        {40, "", 0, 1, 1, kCW},           // no spot yet
        {10, "E8", 144, 9, 1, column(dc2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        std::vector<std::string> prefixes;
        for (int n = 0; n < c.count; ++n)
            prefixes.push_back("E" + std::to_string(n));
        load(prefixes);
        editor->openAt(c.prefix, c.band);
        EXPECT_EQ(editor->row(), c.row);
        EXPECT_EQ(editor->topRow(), c.top);
        EXPECT_EQ(editor->column(), c.column);
        EXPECT_FALSE(editor->editing());
    }
}

TEST_F(DxccEditorTest, OpensInThePaperDisplayWithoutLotwSearch) {
    // The display opened is LoTW only with LotwSearch on; otherwise it is Paper, whatever was
    // shown before.
    for (bool lotwSearch : {true, false}) {
        settings.LotwSearch = lotwSearch;
        editor->setDisplay(DxccDisplay::Lotw);
        editor->openAt("DL", 14);
        EXPECT_EQ(editor->display(), lotwSearch ? DxccDisplay::Lotw : DxccDisplay::Paper);
    }
}

TEST_F(DxccEditorTest, OpeningOnAnEntityWithABlankPrefixPendingStillGoesToRowOne) {
    ASSERT_TRUE(editor->select(4, kCW));
    ASSERT_EQ(editor->insertEntity(), DxccAddResult::Added);
    // The blank-prefix entity inserted at row 4 is not chosen by openAt: a prefix of four blanks
    // goes to row 1 instead.
    editor->openAt("    ", 14);
    EXPECT_EQ(editor->row(), 1);
}

TEST_F(DxccEditorTest, CellsLookChangedSelectedOrShadedByTheirColumn) {
    ASSERT_TRUE(editor->select(2, kCW));
    editor->enter();
    // After typing, the cursor sits on SSB of row 2, still in editing mode.
    editor->typed('W', 0); // CW of row 2 changed, SSB selected
    struct Case {
        DxccDisplay display;
        int row;
        int col;
        DxccCellLook look;
    } cases[] = {
        {DxccDisplay::Paper, 2, kCW, DxccCellLook::Modified},
        {DxccDisplay::Paper, 2, kCW + 1, DxccCellLook::Edit},
        {DxccDisplay::Paper, 3, kCW, DxccCellLook::Shaded},
        {DxccDisplay::Paper, 3, column(dcDI), DxccCellLook::Shaded},
        {DxccDisplay::Paper, 3, column(dc160), DxccCellLook::Normal},
        {DxccDisplay::Paper, 3, column(dc30), DxccCellLook::Normal},
        {DxccDisplay::Paper, 3, column(dc20), DxccCellLook::Shaded},
        {DxccDisplay::Paper, 3, column(dc10), DxccCellLook::Shaded},
        {DxccDisplay::Paper, 3, column(dc6), DxccCellLook::Normal},
        {DxccDisplay::Paper, 3, kSAT, DxccCellLook::Normal},
        {DxccDisplay::Paper, 3, kPrefix, DxccCellLook::Normal},
        {DxccDisplay::Paper, 3, kName, DxccCellLook::Normal},
        // The LoTW half has no change mark; outside editing mode the selected cell has the focus look.
        {DxccDisplay::Lotw, 2, kCW, DxccCellLook::Shaded},
        {DxccDisplay::Lotw, 2, kCW + 1, DxccCellLook::Focus},
        // The combined display shows neither marks nor the selection.
        {DxccDisplay::Both, 2, kCW, DxccCellLook::Shaded},
        {DxccDisplay::Both, 2, kCW + 1, DxccCellLook::Shaded},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.display) << " " << c.row << "/" << c.col);
        // The display is switched only when it differs, since changing it ends editing and the
        // first Paper cases need the editing state that typed left behind.
        if (editor->display() != c.display)
            editor->setDisplay(c.display);
        EXPECT_EQ(editor->look(c.row, c.col), c.look);
    }
}

TEST_F(DxccEditorTest, CellTextsFollowTheDisplay) {
    TDxccRec rec = dxcc("VP8O", "South Orkney Is.");
    rec.Paper[dcCW] = 'W';
    rec.Lotw[dcCW] = 'C';
    rec.Paper[dcSSB] = 'A';
    rec.Lotw[dcSSB] = 'W';
    load(std::vector<TDxccRec>{rec});
    EXPECT_EQ(editor->cellText(1, kPrefix), "VP8O");
    // The name is shown blank-filled to twenty characters.
    EXPECT_EQ(editor->cellText(1, kName), "South Orkney Is.    ");
    const std::pair<DxccDisplay, std::string> shown[] = {
        {DxccDisplay::Paper, "WA-"}, {DxccDisplay::Lotw, "CW-"}, {DxccDisplay::Both, "CA-"}};
    for (const auto& [display, letters] : shown) {
        editor->setDisplay(display);
        EXPECT_EQ(editor->cellText(1, kCW) + editor->cellText(1, kCW + 1) + editor->cellText(1, kCW + 2),
                  letters);
    }
}

// With unsaved changes, closing asks "Text 94". Yes saves and backs up the old file; No closes and
// restores the letter in memory; Cancel keeps the window and the change but writes nothing.
TEST_F(DxccEditorTest, ClosingWithChangesAsksAndActsOnEachAnswer) {
    const std::string before = readBytes(dir / "DXCC.DAT");
    struct Case {
        Answer answer;
        bool closes;
        char letterInMemory;
        char letterInFile;
        bool backup;
    } cases[] = {
        {Answer::Yes, true, 'C', 'C', true},
        {Answer::No, true, '-', '-', false},
        {Answer::Cancel, false, 'C', '-', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        // Each case starts from the original file, no backup, and a fresh load.
        writeBytes(dir / "DXCC.DAT", before);
        std::filesystem::remove(dir / "DXCC.BAK");
        load({"3A", "3B8", "DL", "HB", "K", "KH6", "OH", "OH0"});
        notifier.clear();
        editAt(rowOf("DL"), column(dc20));
        editor->typed('c', 0);
        editor->enter();
        notifier.threeWayAnswer = c.answer;
        EXPECT_EQ(editor->closeRequested(), c.closes);
        EXPECT_EQ(notifier.boxes(), (std::vector<Box>{{BoxKind::Question, "Text 94"}}));
        EXPECT_EQ(db.record(rowOf("DL")).Paper[dc20], c.letterInMemory);
        DxccDatabase fromFile;
        ASSERT_TRUE(fromFile.LoadDxcc(dir.path()));
        EXPECT_EQ(fromFile.record(fromFile.findExact("DL")).Paper[dc20], c.letterInFile);
        EXPECT_EQ(std::filesystem::exists(dir / "DXCC.BAK"), c.backup);
        if (c.backup) {
            EXPECT_EQ(readBytes(dir / "DXCC.BAK"), before);
        }
        // Changes remain pending exactly when the window stays open.
        EXPECT_EQ(db.hasChanges(), !c.closes);
    }
}

TEST_F(DxccEditorTest, ClosingWithoutChangesAsksNothing) {
    editAt(2, kCW);
    // Retyping the existing letter leaves nothing to save, so closing neither asks nor writes a
    // backup.
    editor->typed('-', 0); // the letter it had
    EXPECT_TRUE(editor->closeRequested());
    EXPECT_TRUE(notifier.boxes().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "DXCC.BAK"));
}

TEST_F(DxccEditorTest, AChangedPrefixIsSortedIntoPlaceWhenSaved) {
    editAt(rowOf("3A"), kPrefix);
    // 3A on row 1 becomes ZL; when the file is saved it is sorted, so 3B8 comes first and ZL, with
    // 3A's name, comes last.
    editor->setCellText("ZL");
    editor->enter();
    notifier.threeWayAnswer = Answer::Yes;
    ASSERT_TRUE(editor->closeRequested());
    DxccDatabase fromFile;
    ASSERT_TRUE(fromFile.LoadDxcc(dir.path()));
    EXPECT_EQ(fromFile.record(1).Prefix, "3B8 ");
    EXPECT_EQ(fromFile.record(8).Prefix, "ZL  ");
    EXPECT_EQ(fromFile.record(8).Name, "Name of 3A          ");
}

TEST_F(DxccEditorTest, ASaveThatFailsIsReportedAndKeepsTheWindowAndTheChanges) {
    // The editor is pointed at a folder that does not exist, so a save there cannot succeed.
    DxccEditor elsewhere(db, notifier, texts, settings, dir / "no-such-folder");
    ASSERT_TRUE(elsewhere.select(2, kCW));
    elsewhere.enter();
    elsewhere.typed('W', 0);
    for (Answer answer : {Answer::Yes, Answer::No}) {
        notifier.clear();
        notifier.threeWayAnswer = answer;
        // With either Yes or No the window stays open, one error box is shown, and the typed 'W'
        // stays pending.
        EXPECT_FALSE(elsewhere.closeRequested());
        ASSERT_EQ(notifier.shown().size(), 1u);
        EXPECT_EQ(notifier.shown()[0].kind, BoxKind::Error);
        EXPECT_EQ(db.record(2).Paper[dcCW], 'W');
        EXPECT_TRUE(db.hasChanges());
    }
}

TEST_F(DxccEditorTest, AReloadWithFewerEntitiesKeepsTheSelectionInside) {
    ASSERT_TRUE(editor->select(8, kCW));
    writeBytes(dir / "DXCC.DAT", dxccFile(entities({"3A", "DL"})));
    // Reloading under the editor with two entities pulls row 8 back to 2. An empty file then
    // leaves row 0, where enter cannot edit but insert still adds row 1.
    ASSERT_TRUE(db.LoadDxcc(dir.path()));
    editor->databaseChanged();
    EXPECT_EQ(editor->row(), 2);
    writeBytes(dir / "DXCC.DAT", "");
    ASSERT_TRUE(db.LoadDxcc(dir.path()));
    editor->databaseChanged();
    EXPECT_EQ(editor->row(), 0);
    editor->enter();
    EXPECT_FALSE(editor->editing());
    EXPECT_EQ(editor->insertEntity(), DxccAddResult::Added);
    EXPECT_EQ(editor->row(), 1);
}
