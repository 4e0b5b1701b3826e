/*
 * Tests IotaEditing, the grid model over the IOTA database, whose rows are record numbers 1 to
 * 1400. The tests cover where the grid opens and which row it puts on top, and how Enter toggles
 * the editing mode. They also cover which keys the status and region columns take, how prefix and
 * name texts are cut and cased, and how moves leave or keep the editing mode. Every change goes
 * through the database, which marks the field only when its value actually changes.
 */
#include "IotaEditing.h"
#include "AwardsTestSupport.h"
#include "IotaDatabase.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// The grid edits the fixture's database directly, so each check reads the result back from db.
struct EditingFixture : ::testing::Test {
    IotaDatabase db;
    IotaEditing grid{db};
    void SetUp() override { db.assign(rawRecords()); }
    // Editing mode on, at row, column.
    void editAt(int row, int column) {
        // toggle flips the mode, so it is called only when the mode is off. Calling it again would
        // switch editing off.
        grid.moveTo(row, column);
        if (!grid.editing()) {
            ASSERT_TRUE(grid.toggle());
        }
    }
};

} // namespace

TEST(IotaEditingOpening, RecordAndTopRow) {
    struct Case {
        IotaLastReferences last;
        bool alarmShown;
        int record;
        int top;
    };
    // The top row in these cases is the record minus 9, kept between 1 and 1381. For example, 1062
    // gives 1053 and 11 gives 2. 1400 gives 1391, which is cut to 1381 so that the last twenty
    // rows fill the grid.
    const Case cases[] = {
        {{1062, 5}, false, 1062, 1053}, // the last reference found
        {{1062, 5}, true, 5, 1},        // the last alarm while the alarm window is shown
        {{0, 0}, false, 1, 1},          // no reference yet: the first record
        {{0, 0}, true, 1, 1},
        {{1400, 0}, false, 1400, 1381}, // the top row keeps twenty rows in the grid
        {{1390, 1390}, true, 1390, 1381},
        {{10, 0}, false, 10, 1},
        {{11, 0}, false, 11, 2},
    };
    for (const Case& c : cases) {
        // openingRecord takes the last alarm when the alarm window is shown and the last found
        // reference otherwise. A 0 falls back to record 1.
        const int record = IotaEditing::openingRecord(c.last, c.alarmShown);
        EXPECT_EQ(record, c.record) << c.last.found << " " << c.last.alarm;
        EXPECT_EQ(IotaEditing::openingTopRow(record), c.top) << record;
    }
}

TEST_F(EditingFixture, OpeningSelectsTheStatusCellOutsideTheEditingMode) {
    editAt(40, IotaEditing::NameColumn);
    // Opening moves to the status column and drops the editing mode, even from an edited name
    // cell.
    grid.open(1062);
    EXPECT_EQ(grid.row(), 1062);
    EXPECT_EQ(grid.column(), IotaEditing::StatusColumn);
    EXPECT_FALSE(grid.editing());
}

// toggle returns whether it acted. The reference column never enters the editing mode, so its
// toggle returns false both times.
TEST_F(EditingFixture, EnterTogglesOnEveryColumnButTheReference) {
    for (int column = 0; column < IotaEditing::kColumns; ++column) {
        grid.moveTo(3, column);
        const bool editable = column != IotaEditing::ReferenceColumn;
        EXPECT_EQ(grid.toggle(), editable) << column;
        EXPECT_EQ(grid.editing(), editable) << column;
        EXPECT_EQ(grid.toggle(), editable) << column;
        EXPECT_FALSE(grid.editing()) << column;
    }
}

// escape returns true when it only left the editing mode. False tells the caller to close the
// window.
TEST_F(EditingFixture, EscapeLeavesTheEditingModeOrClosesTheWindow) {
    EXPECT_FALSE(grid.escape()); // outside the editing mode Esc closes
    editAt(3, IotaEditing::StatusColumn);
    EXPECT_TRUE(grid.escape());
    EXPECT_FALSE(grid.editing());
}

TEST_F(EditingFixture, StatusKeys) {
    struct Case {
        char key;
        bool taken;
        char status;
    };
    // Record 7 starts as '-'.
    const Case cases[] = {{'w', true, 'W'},  {'C', true, 'C'},  {'a', true, 'A'},  {'-', true, '-'},
                          {'x', false, '-'}, {'B', false, '-'}, {' ', false, '-'}, {'1', false, '-'}};
    for (const Case& c : cases) {
        // The records are reset on each pass, so every key starts from status '-'.
        db.assign(rawRecords());
        editAt(7, IotaEditing::StatusColumn);
        EXPECT_EQ(grid.typed(c.key), c.taken) << c.key;
        EXPECT_EQ(db.record(7).Status, c.status) << c.key;
        // A letter equal to the one there is no change.
        EXPECT_EQ(db.marked(7, icStatus), c.status != '-') << c.key;
        EXPECT_EQ(grid.row(), 7) << c.key; // the status keys stay on their row
    }
}

TEST_F(EditingFixture, RegionKeysMoveDown) {
    struct Case {
        int row;
        char key;
        bool taken;
        char region;
        bool marked;
        int rowAfter;
    };
    // Records of EU start with region 'B', the others with none.
    const Case cases[] = {
        {5, 'a', true, 'A', true, 6},       {5, 'B', true, 'B', false, 6}, // the same letter: no mark
        {5, ' ', true, ' ', true, 6},       {300, 'w', true, 'W', true, 301},
        {300, 'x', false, ' ', false, 300}, {300, '-', false, ' ', false, 300},
        {1400, 'A', true, 'A', true, 1400}, // the last row stays
    };
    for (const Case& c : cases) {
        db.assign(rawRecords());
        editAt(c.row, IotaEditing::RegionColumn);
        EXPECT_EQ(grid.typed(c.key), c.taken) << c.row << c.key;
        EXPECT_EQ(db.record(c.row).Region, c.region) << c.row << c.key;
        EXPECT_EQ(db.marked(c.row, icRegion), c.marked) << c.row << c.key;
        EXPECT_EQ(grid.row(), c.rowAfter) << c.row << c.key;
        EXPECT_EQ(grid.column(), IotaEditing::RegionColumn);
    }
}

TEST_F(EditingFixture, NothingChangesOutsideTheEditingMode) {
    // Outside the editing mode, typed keys return false and do not move the cursor.
    for (int column : {IotaEditing::StatusColumn, IotaEditing::RegionColumn}) {
        grid.moveTo(5, column);
        EXPECT_FALSE(grid.typed('W'));
        EXPECT_EQ(grid.row(), 5);
    }
    EXPECT_FALSE(grid.textEditable(5, IotaEditing::NameColumn));
    EXPECT_FALSE(grid.setText(5, IotaEditing::NameColumn, "Other"));
    // Letter keys on the text columns are the text editors' business.
    editAt(5, IotaEditing::DxccColumn);
    EXPECT_FALSE(grid.typed('W'));
    EXPECT_FALSE(db.hasChanges());
}

TEST_F(EditingFixture, PrefixAndNameEditing) {
    editAt(5, IotaEditing::DxccColumn);
    EXPECT_FALSE(grid.textEditable(5, IotaEditing::ReferenceColumn));
    EXPECT_FALSE(grid.textEditable(5, IotaEditing::StatusColumn));
    // Row 9 is editable even though the cursor is on row 5.
    EXPECT_TRUE(grid.textEditable(9, IotaEditing::DxccColumn));
    EXPECT_TRUE(grid.textEditable(9, IotaEditing::NameColumn));

    // Prefixes are upper-cased and cut to four characters, as "ei12345" becomes "EI12".
    EXPECT_TRUE(grid.setText(5, IotaEditing::DxccColumn, "gm/x"));
    EXPECT_EQ(db.record(5).Dxcc, "GM/X");
    EXPECT_TRUE(grid.setText(6, IotaEditing::DxccColumn, "ei12345"));
    EXPECT_EQ(db.record(6).Dxcc, "EI12");
    EXPECT_TRUE(db.marked(6, icDxcc));
    // The same prefix once filled is no change.
    db.record(7).Dxcc = "R0  ";
    EXPECT_FALSE(grid.setText(7, IotaEditing::DxccColumn, "r0"));
    EXPECT_FALSE(db.marked(7, icDxcc));

    const std::string longName(60, 'n');
    // Names are cut to 50 characters, and shorter ones are padded with spaces to 50.
    EXPECT_TRUE(grid.setText(8, IotaEditing::NameColumn, longName));
    EXPECT_EQ(db.record(8).Name, std::string(50, 'n'));
    EXPECT_TRUE(grid.setText(9, IotaEditing::NameColumn, "Skye"));
    EXPECT_EQ(db.record(9).Name, "Skye" + std::string(46, ' '));
    EXPECT_TRUE(db.marked(9, icName));
    EXPECT_FALSE(db.marked(9, icDxcc));
}

TEST_F(EditingFixture, CtrlEndAndGoto) {
    editAt(40, IotaEditing::NameColumn);
    // lastRow keeps the column and the editing mode. goTo goes to the reference column and leaves
    // the editing mode.
    grid.lastRow();
    EXPECT_EQ(grid.row(), 1400);
    EXPECT_EQ(grid.column(), IotaEditing::NameColumn);
    EXPECT_TRUE(grid.editing());
    grid.goTo(1062);
    EXPECT_EQ(grid.row(), 1062);
    EXPECT_EQ(grid.column(), IotaEditing::ReferenceColumn);
    EXPECT_FALSE(grid.editing());
}
