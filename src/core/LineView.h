#pragma once

// A view of text rows with one colour code per row: the four terminals and the DX, Alarm and LoTW windows.
// A fresh or cleared view holds one empty row that the first write fills instead of adding a row.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace veluna {

struct ViewRow {
    std::string text;
    int code = 0;
};

// Told about changes so that a window can follow a view without copying it.
class LineViewListener {
public:
    virtual ~LineViewListener() = default;
    virtual void rowsAppended(std::size_t first, std::size_t count) = 0;
    virtual void rowChanged(std::size_t row) = 0;
    virtual void rowsRemovedFromTop(std::size_t count) = 0;
    virtual void viewCleared() = 0;
};

class LineView {
public:
    explicit LineView(int maxLineLength = 83);

    void setMaxLineLength(int length) { maxLineLength_ = length < 1 ? 1 : static_cast<std::size_t>(length); }
    std::size_t maxLineLength() const { return maxLineLength_; }
    void setListener(LineViewListener* listener) { listener_ = listener; }

    // Adds text as a new row (or fills the empty first row), slicing it into rows of the line length.
    // When the text is sliced and splitCode is not 0, every row the write added gets splitCode. Gives the
    // number of rows the text took (the last rows of the view).
    std::size_t WriteRow(std::string_view text, int splitCode = 0);
    // Appends text to the last row, slicing what no longer fits into further rows.
    void ContinueLastRow(std::string_view text, int splitCode = 0);
    // Removes the 10 oldest rows.
    void TrimTerminal();
    // Back to one empty, unwritten row.
    void clear();

    std::size_t rowCount() const { return rows_.size(); }
    const ViewRow& row(std::size_t i) const { return rows_[i]; }
    const std::string& text(std::size_t i) const { return rows_[i].text; }
    int code(std::size_t i) const { return rows_[i].code; }
    void setCode(std::size_t i, int code);
    // Gives the last count rows the code (all rows when there are fewer).
    void setCodeOfLastRows(std::size_t count, int code);
    std::size_t lastRow() const { return rows_.size() - 1; }
    bool firstRowWritten() const { return firstRowWritten_; }

    // Scrolling: the first visible row and how many rows the window shows.
    std::size_t topRow() const { return topRow_; }
    void setTopRow(std::size_t row) { topRow_ = row; }
    std::size_t visibleRows() const { return visibleRows_; }
    void setVisibleRows(std::size_t rows) { visibleRows_ = rows; }
    // Puts the last row at the bottom of the window.
    void scrollToEnd();

private:
    void appendSlices(std::string_view text, std::size_t firstNewRow, int splitCode, std::size_t oldCount,
                      bool lastRowChanged);

    std::deque<ViewRow> rows_;
    bool firstRowWritten_ = false;
    std::size_t maxLineLength_;
    std::size_t topRow_ = 0;
    std::size_t visibleRows_ = 1;
    LineViewListener* listener_ = nullptr;
};

} // namespace veluna
