#include "LineView.h"

#include <algorithm>

namespace veluna {

LineView::LineView(int maxLineLength) {
    setMaxLineLength(maxLineLength);
    rows_.emplace_back();
}

void LineView::setCode(std::size_t i, int code) {
    if (i >= rows_.size())
        return;
    rows_[i].code = code;
    if (listener_)
        listener_->rowChanged(i);
}

// Writes text from the current last row on: the last row receives the first slice, every further slice
// becomes a new row. Rows from firstNewRow on get splitCode when the text had to be sliced. oldCount is the
// row count before the write; the rows from there on are new to a listener, and lastRowChanged says whether
// the row that was last before the write was rewritten.
void LineView::appendSlices(std::string_view text, std::size_t firstNewRow, int splitCode,
                            std::size_t oldCount, bool lastRowChanged) {
    rows_.back().text.assign(text.substr(0, maxLineLength_));
    for (std::size_t pos = maxLineLength_; pos < text.size(); pos += maxLineLength_)
        rows_.push_back(ViewRow{std::string(text.substr(pos, maxLineLength_)), 0});
    if (text.size() > maxLineLength_ && splitCode != 0)
        for (std::size_t i = firstNewRow; i < rows_.size(); ++i)
            rows_[i].code = splitCode;
    if (listener_) {
        if (lastRowChanged)
            listener_->rowChanged(oldCount - 1);
        if (rows_.size() > oldCount)
            listener_->rowsAppended(oldCount, rows_.size() - oldCount);
    }
}

std::size_t LineView::WriteRow(std::string_view text, int splitCode) {
    const std::size_t oldCount = rows_.size();
    const bool fillsFirstRow = !firstRowWritten_;
    if (fillsFirstRow)
        firstRowWritten_ = true; // the empty row is filled and counts as added by this write
    else
        rows_.emplace_back();
    const std::size_t firstRow = rows_.size() - 1;
    appendSlices(text, firstRow, splitCode, oldCount, fillsFirstRow);
    return rows_.size() - firstRow;
}

void LineView::setCodeOfLastRows(std::size_t count, int code) {
    for (std::size_t i = rows_.size() - std::min(count, rows_.size()); i < rows_.size(); ++i)
        setCode(i, code);
}

void LineView::ContinueLastRow(std::string_view text, int splitCode) {
    firstRowWritten_ = true;
    const std::size_t oldCount = rows_.size();
    const std::string joined = rows_.back().text + std::string(text);
    appendSlices(joined, oldCount, splitCode, oldCount, true);
}

void LineView::TrimTerminal() {
    const std::size_t n = rows_.size() > 10 ? 10 : rows_.size() - 1;
    if (n == 0)
        return;
    rows_.erase(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(n));
    topRow_ = topRow_ <= 10 ? 0 : topRow_ - 10;
    if (listener_)
        listener_->rowsRemovedFromTop(n);
}

void LineView::clear() {
    rows_.clear();
    rows_.emplace_back();
    firstRowWritten_ = false;
    topRow_ = 0;
    if (listener_)
        listener_->viewCleared();
}

void LineView::scrollToEnd() {
    topRow_ = rows_.size() > visibleRows_ ? rows_.size() - visibleRows_ : 0;
}

} // namespace veluna
