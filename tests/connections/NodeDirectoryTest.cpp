/*
 * Tests the in-memory NodeDirectory: assign drops empty records and pads to twelve rows; editCell
 * cuts and upper-cases what is typed and sets the modified flag; sorting keeps rows without a name
 * in place; deleting and inserting rows sends change events to a listener; and a delete can be
 * confirmed through a notifier. The last test covers ServerTypeCounts and the pie slices built
 * from it. The helpers names and directoryOf read rows out and build directories from names. Rows
 * are numbered from 1.
 */
#include "NodeDirectory.h"
#include "LanguageText.h"
#include "NodeDirectoryTestSupport.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

using Kind = NodeDirectoryChange::Kind;

// Reads the name of each row from 1 to NodeCount.
std::vector<std::string> names(const NodeDirectory& d) {
    std::vector<std::string> out;
    for (int r = 1; r <= d.NodeCount(); ++r)
        out.push_back(d.record(r).name());
    return out;
}

// A directory of the given names (empty rows added up to 12 as a load does).
NodeDirectory directoryOf(const std::vector<std::string>& rowNames) {
    std::vector<TTelnetRec> records;
    for (const auto& n : rowNames)
        records.push_back(node(n, n.empty() ? "host.only.example" : n + ".example", "7300"));
    NodeDirectory d;
    d.assign(records);
    return d;
}

} // namespace

// The default TTelnetRec is dropped and the record with only a port is kept, so two rows hold data
// and ten empty rows pad the count to twelve.
TEST(NodeDirectory, AssignDropsEmptyRecordsAndShowsAtLeastTwelveRows) {
    NodeDirectory d;
    d.assign({node("A1"), TTelnetRec(), node("", "", "23", 'S')});
    EXPECT_EQ(d.NodeCount(), 12);
    EXPECT_EQ(d.record(1).name(), "A1");
    EXPECT_EQ(d.record(2).port(), "23");
    EXPECT_TRUE(d.record(3).isEmpty());
    EXPECT_EQ(d.serverTypeCounts().count('S'), 1);
    // A1 has the default blank type, which falls in the unknown counter.
    EXPECT_EQ(d.serverTypeCounts().unknown(), 1);
    EXPECT_THROW(d.record(13), std::out_of_range);

    // Fourteen records stay fourteen rows, because padding only brings a directory up to twelve.
    std::vector<TTelnetRec> many(14, node("N", "h.example"));
    d.assign(many);
    EXPECT_EQ(d.NodeCount(), 14);
}

// The cases show the cut widths: a name keeps 10 characters, a host 30 and a port 5. A type keeps
// only its first character, upper-cased, and an empty type is shown as a blank.
TEST(NodeDirectory, EditedCellsAreCutAndSetTheModifiedFlag) {
    NodeDirectory d;
    d.assign({node("K1TTT", "k1ttt.net", "7373", 'A')});
    struct Case {
        NodeColumn column;
        std::string typed;
        std::string shown; // the cell text afterwards
        std::int32_t colour;
    };
    const Case cases[] = {
        {NodeColumn::Name, "ABCDEFGHIJKL", "ABCDEFGHIJ", 0x00D0D0FF},
        {NodeColumn::Host, std::string(35, 'h'), std::string(30, 'h'), 0x00D0D0FF},
        {NodeColumn::Port, "1234567", "12345", 0x00D0D0FF},
        {NodeColumn::ServerType, "sx", "S", 0x00A0FFFF},
        {NodeColumn::ServerType, "a", "A", 0x00D0D0FF}, // #FFD0D0
        {NodeColumn::ServerType, "", " ", 0x00FFFFFF},  // white
    };
    for (const auto& c : cases) {
        // The flag is cleared before each edit, so every case shows its own edit setting it again.
        d.clearModified();
        EXPECT_TRUE(d.editCell(1, c.column, c.typed)) << c.typed;
        EXPECT_EQ(d.cellText(1, c.column), c.shown);
        EXPECT_EQ(ServerTypeCounts::rowColour(d.record(1).serverType()), c.colour) << c.typed;
        EXPECT_TRUE(d.DirectoryModified());
    }

    // The same value again, or a row that does not exist, changes nothing.
    d.clearModified();
    // "ABCDEFGHIJXY" is cut to "ABCDEFGHIJ", which is the name the row already has, so nothing
    // changes and the call returns false.
    EXPECT_FALSE(d.editCell(1, NodeColumn::Name, "ABCDEFGHIJXY"));
    EXPECT_FALSE(d.editCell(13, NodeColumn::Name, "X"));
    EXPECT_FALSE(d.editCell(0, NodeColumn::Name, "X"));
    EXPECT_FALSE(d.DirectoryModified());
    // The counters follow the file, not the edits.
    EXPECT_EQ(d.serverTypeCounts().count('A'), 1);
}

// Rows without a name split the list into runs, and each run is sorted by itself. Here rows 1 and
// 2 ("kilo", "Alpha") and rows 4 and 5 ("delta", "Bravo") are each sorted, while row 3 and the
// padding rows stay where they are.
TEST(NodeDirectory, SortKeepsRowsWithoutANameInPlace) {
    NodeDirectory d = directoryOf({"kilo", "Alpha", "", "delta", "Bravo"});
    EXPECT_TRUE(d.sortByName());
    EXPECT_TRUE(d.DirectoryModified());
    const std::vector<std::string> expected = {"Alpha", "kilo", "", "Bravo", "delta", "",
                                               "",      "",     "", "",      "",      ""};
    EXPECT_EQ(names(d), expected);
    EXPECT_EQ(d.record(1).host(), "Alpha.example"); // whole records move
    EXPECT_EQ(d.record(3).host(), "host.only.example");

    // Sorted already: nothing moves and the directory stays unmodified.
    d.clearModified();
    // A second sort finds nothing to move, returns false and leaves the flag cleared.
    EXPECT_FALSE(d.sortByName());
    EXPECT_FALSE(d.DirectoryModified());
}

TEST(NodeDirectory, SortIsStableAndComparesUpperCasedBytes) {
    NodeDirectory d;
    d.assign({node("b", "first.example"), node("a"), node("B", "second.example"), node("_x"), node("Zz"),
              node("\xE9t\xE9")});
    d.sortByName();
    // Upper-cased: A, B, B, ZZ, _X ('_' is above 'Z'), then the byte 0xE9.
    const auto sorted = names(d);
    EXPECT_EQ((std::vector<std::string>(sorted.begin(), sorted.begin() + 6)),
              (std::vector<std::string>{"a", "b", "B", "Zz", "_x", "\xE9t\xE9"}));
    // "b" and "B" have the same upper-cased key, so they keep their load order, and their hosts
    // show which record is which.
    EXPECT_EQ(d.record(2).host(), "first.example");
    EXPECT_EQ(d.record(3).host(), "second.example");
}

TEST(NodeDirectory, DeleteKeepsTwelveRowsAndShrinksLongerDirectories) {
    struct Case {
        int rows;
        int deleted;
        int countAfter;
    };
    // Each case gives a row count, the row to delete and the count expected afterwards. Twelve
    // rows stay twelve because an empty row is added at the end; longer directories lose one row.
    for (const Case c : {Case{12, 3, 12}, Case{13, 3, 12}, Case{12, 12, 12}, Case{14, 1, 13}}) {
        std::vector<std::string> rowNames;
        for (int r = 1; r <= c.rows; ++r)
            rowNames.push_back("N" + std::to_string(r));
        NodeDirectory d = directoryOf(rowNames);
        std::vector<NodeDirectoryChange> changes;
        d.setListener([&](const NodeDirectoryChange& change) { changes.push_back(change); });

        ASSERT_TRUE(d.deleteRow(c.deleted));
        EXPECT_EQ(d.NodeCount(), c.countAfter);
        rowNames.erase(rowNames.begin() + (c.deleted - 1));
        // The padding row has an empty name, so the expected list is filled out the same way.
        rowNames.resize(static_cast<std::size_t>(c.countAfter));
        EXPECT_EQ(names(d), rowNames) << c.rows << " rows, row " << c.deleted;
        EXPECT_TRUE(d.DirectoryModified());
        // The listener first hears RowsRemoved for the deleted row and last hears ModifiedChanged.
        ASSERT_GE(changes.size(), 2u);
        EXPECT_EQ(changes[0].kind, Kind::RowsRemoved);
        EXPECT_EQ(changes[0].row, c.deleted);
        EXPECT_EQ(changes.back().kind, Kind::ModifiedChanged);
        // Only a directory that falls below twelve rows gets a refill, which arrives as
        // RowsInserted at row 12.
        if (c.rows <= 12) {
            EXPECT_EQ(changes[1].kind, Kind::RowsInserted);
            EXPECT_EQ(changes[1].row, 12);
        }
    }
    NodeDirectory d;
    // Rows outside the directory are refused.
    EXPECT_FALSE(d.deleteRow(0));
    EXPECT_FALSE(d.deleteRow(13));
}

// confirmAndDeleteRow asks the question stored under text 162, and it deletes only when the
// notifier answers yes.
TEST(NodeDirectory, DeleteAsksFirst) {
    LanguageText texts;
    texts.set(162, "Delete this node?");
    NodeDirectory d = directoryOf({"N1", "N2"});
    RecordingNotifier notifier;
    notifier.answer = false;
    EXPECT_FALSE(d.confirmAndDeleteRow(1, notifier, texts));
    EXPECT_EQ(d.record(1).name(), "N1");
    EXPECT_FALSE(d.DirectoryModified());
    ASSERT_EQ(notifier.asked().size(), 1u);
    EXPECT_EQ(notifier.asked()[0], (Box{BoxKind::Question, "Delete this node?"}));

    notifier.answer = true;
    EXPECT_TRUE(d.confirmAndDeleteRow(1, notifier, texts));
    EXPECT_EQ(d.record(1).name(), "N2");
    // Row 20 is out of range, so the call is refused before any question is asked, and the
    // question count stays at two.
    EXPECT_FALSE(d.confirmAndDeleteRow(20, notifier, texts));
    EXPECT_EQ(notifier.asked().size(), 2u); // no question for a row that does not exist
}

TEST(NodeDirectory, InsertAndAppendAddEmptyRows) {
    NodeDirectory d = directoryOf({"N1", "N2", "N3"});
    std::vector<NodeDirectoryChange> changes;
    d.setListener([&](const NodeDirectoryChange& change) { changes.push_back(change); });

    // The empty row goes in at row 2, and N2 and N3 move down one row.
    ASSERT_TRUE(d.insertRow(2));
    EXPECT_EQ(d.NodeCount(), 13);
    const auto afterInsert = names(d);
    EXPECT_EQ((std::vector<std::string>(afterInsert.begin(), afterInsert.begin() + 4)),
              (std::vector<std::string>{"N1", "", "N2", "N3"}));
    EXPECT_EQ(d.cellText(2, NodeColumn::ServerType), " ");
    // With 13 rows, row 14 is refused. Adding a row at the end is done by appendRow.
    EXPECT_FALSE(d.insertRow(14));

    d.appendRow();
    EXPECT_EQ(d.NodeCount(), 14);
    EXPECT_TRUE(d.record(14).isEmpty());

    LanguageText texts;
    texts.set(161, "nodes");
    // The text is the row count followed by text 161.
    EXPECT_EQ(d.recordCountText(texts), "14 nodes");

    // Three row changes produce only one ModifiedChanged, which comes right after the first
    // insert.
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].kind, Kind::RowsInserted);
    EXPECT_EQ(changes[0].row, 2);
    EXPECT_EQ(changes[1].kind, Kind::ModifiedChanged);
    EXPECT_EQ(changes[2].kind, Kind::RowsInserted);
    EXPECT_EQ(changes[2].row, 14);
}

TEST(ServerTypeCounts, PieSlicesGroupOtherSoftwareAndAscendByCount) {
    ServerTypeCounts counts;
    for (char c : std::string("SSSSAAPUWNx ?c"))
        counts.add(c);
    // Out of 14 characters, 4 'S', 2 'A', 1 'N' and 4 unknowns leave 3 for the group of other
    // software: 14 − 4 − 2 − 1 − 4 = 3.
    EXPECT_EQ(counts.divers(), 3);
    EXPECT_EQ(counts.unknown(), 4); // x, blank, ? and the lower-case c
    EXPECT_EQ(counts.count('C'), 0);
    std::vector<std::pair<std::string, int>> slices;
    for (const auto& s : counts.pieSlices())
        slices.emplace_back(s.label, s.count);
    // The slices are in ascending order of count, and clx is listed even with a count of 0.
    const std::vector<std::pair<std::string, int>> expected = {
        {"clx", 0}, {"DxNet", 1}, {"AR-Cluster", 2}, {"Divers", 3}, {"Unknown", 4}, {"DXSpider", 4}};
    EXPECT_EQ(slices, expected);
    EXPECT_EQ(counts.pieSlices()[0].colour, 0x00E4DDA6); // #A6DDE4
}
