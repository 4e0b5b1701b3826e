/*
 * Tests LineView, a list of rows cut to a fixed line length. It starts with one unwritten row that
 * the first write or continuation fills. Longer text wraps into further rows, and only rows
 * produced by wrapping carry the given code. TrimTerminal drops the ten oldest rows and shifts the
 * top row with them. A listener hears which rows were changed, appended, trimmed or cleared.
 */
#include "LineView.h"

#include <gtest/gtest.h>
#include <vector>

using veluna::LineView;

namespace {

// Collects every row's text in order, so a whole buffer is compared in one check.
std::vector<std::string> texts(const LineView& v) {
    std::vector<std::string> r;
    for (std::size_t i = 0; i < v.rowCount(); ++i)
        r.push_back(v.text(i));
    return r;
}

std::vector<int> codes(const LineView& v) {
    std::vector<int> r;
    for (std::size_t i = 0; i < v.rowCount(); ++i)
        r.push_back(v.code(i));
    return r;
}

} // namespace

TEST(LineView, FirstWriteFillsTheEmptyFirstRow) {
    // Even before any write there is one row, marked unwritten.
    LineView v(10);
    EXPECT_EQ(v.rowCount(), 1u);
    EXPECT_FALSE(v.firstRowWritten());
    v.WriteRow("one");
    v.WriteRow("two");
    EXPECT_EQ(texts(v), (std::vector<std::string>{"one", "two"}));
}

TEST(LineView, WritingAnEmptyTextStillTakesTheFirstRow) {
    LineView v(10);
    // An empty text still counts as the first write, so "x" goes into a new row instead of
    // replacing it.
    v.WriteRow("");
    v.WriteRow("x");
    EXPECT_EQ(texts(v), (std::vector<std::string>{"", "x"}));
}

TEST(LineView, LongTextWrapsIntoRowsOfTheLineLength) {
    LineView v(4);
    v.WriteRow("start");
    v.WriteRow("abcdefghij", 21);
    // With length 4, "start" gives "star","t" and "abcdefghij" gives "abcd","efgh","ij".
    EXPECT_EQ(texts(v), (std::vector<std::string>{"star", "t", "abcd", "efgh", "ij"}));
    // Only the rows of the sliced announcement get its code; the first text was sliced without one.
    EXPECT_EQ(codes(v), (std::vector<int>{0, 0, 21, 21, 21}));
}

TEST(LineView, TextThatFitsKeepsCodeZeroEvenForAKindWithACode) {
    LineView v(10);
    // Five characters fit in ten, so nothing wraps and code 22 is not applied.
    v.WriteRow("short", 22);
    EXPECT_EQ(codes(v), (std::vector<int>{0}));
}

TEST(LineView, ContinueLastRowAppendsAndWraps) {
    LineView v(6);
    v.WriteRow("DX de");
    v.ContinueLastRow(" K1");
    // "DX de"+" K1" is 8 characters, and with length 6 that splits into "DX de " and "K1".
    EXPECT_EQ(texts(v), (std::vector<std::string>{"DX de ", "K1"}));
    v.ContinueLastRow("ABC");
    EXPECT_EQ(texts(v), (std::vector<std::string>{"DX de ", "K1ABC"}));
    v.ContinueLastRow("DEFGHIJ", 23);
    // "K1ABC" has room for one more, so "D" completes it and "EFGHIJ" becomes the new row.
    EXPECT_EQ(texts(v), (std::vector<std::string>{"DX de ", "K1ABCD", "EFGHIJ"}));
    // The continued row was there before; only the row the wrap added is coloured.
    EXPECT_EQ(codes(v), (std::vector<int>{0, 0, 23}));
}

TEST(LineView, ContinueOnAFreshViewFillsTheFirstRow) {
    LineView v(10);
    // Continuing a fresh view fills the unwritten row rather than adding one.
    v.ContinueLastRow("abc");
    v.WriteRow("def");
    EXPECT_EQ(texts(v), (std::vector<std::string>{"abc", "def"}));
}

TEST(LineView, TrimRemovesTheTenOldestRowsAndMovesTheTopRow) {
    LineView v(20);
    for (int i = 0; i < 25; ++i)
        v.WriteRow("row" + std::to_string(i));
    v.setCode(10, 7);
    v.setTopRow(15);
    // Of 25 rows the first ten go, so row10 moves to index 0 with its code 7, and top row 15
    // becomes 5.
    v.TrimTerminal();
    ASSERT_EQ(v.rowCount(), 15u);
    EXPECT_EQ(v.text(0), "row10");
    EXPECT_EQ(v.code(0), 7);
    EXPECT_EQ(v.text(14), "row24");
    EXPECT_EQ(v.topRow(), 5u);
    v.setTopRow(8);
    // From 15 rows 10 go again, leaving 5; top row 8 cannot drop below 0.
    v.TrimTerminal();
    EXPECT_EQ(v.topRow(), 0u);
    EXPECT_EQ(v.rowCount(), 5u);
}

TEST(LineView, ClearLeavesOneUnwrittenRow) {
    LineView v(20);
    v.WriteRow("a");
    v.WriteRow("b");
    v.setCode(1, 5);
    v.clear();
    EXPECT_EQ(v.rowCount(), 1u);
    EXPECT_FALSE(v.firstRowWritten());
    EXPECT_EQ(v.code(0), 0);
    v.WriteRow("c");
    EXPECT_EQ(texts(v), (std::vector<std::string>{"c"}));
}

TEST(LineView, ScrollToEndShowsTheLastRowAtTheBottom) {
    LineView v(20);
    // Five rows with three visible put the top row at 5 - 3 = 2.
    v.setVisibleRows(3);
    for (int i = 0; i < 5; ++i)
        v.WriteRow("r");
    v.scrollToEnd();
    EXPECT_EQ(v.topRow(), 2u);
}

namespace {
// Records each notification as text, so both order and arguments are checked.
struct RecordingListener : veluna::LineViewListener {
    std::vector<std::string> events;
    void rowsAppended(std::size_t first, std::size_t count) override {
        events.push_back("append " + std::to_string(first) + "+" + std::to_string(count));
    }
    void rowChanged(std::size_t row) override { events.push_back("change " + std::to_string(row)); }
    void rowsRemovedFromTop(std::size_t count) override { events.push_back("trim " + std::to_string(count)); }
    void viewCleared() override { events.push_back("clear"); }
};
} // namespace

TEST(LineView, ListenerIsToldExactlyWhichRowsChanged) {
    LineView v(4);
    RecordingListener l;
    v.setListener(&l);
    v.WriteRow("ab");
    v.WriteRow("abcdef");
    v.ContinueLastRow("x");
    v.clear();
    // "ab" fills row 0 (change 0), "abcdef" wraps into rows 1 and 2 (append 1+2), and "x" extends
    // row 2 to "efx" (change 2).
    EXPECT_EQ(l.events, (std::vector<std::string>{"change 0", "append 1+2", "change 2", "clear"}));
}
