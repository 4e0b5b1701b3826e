/*
 * Keeps sent lines newest first in a fixed array, with a cursor from 0 (the input line itself) up
 * to count_. add shifts every entry down one slot and resets the cursor.
 */
#include "SentHistory.h"

#include <algorithm>

namespace veluna {

void SentHistory::add(const std::string& line) {
    std::move_backward(entries_.begin(), entries_.end() - 1, entries_.end());
    entries_[0] = line;
    count_ = std::min(count_ + 1, kEntries);
    cursor_ = 0;
}

std::optional<std::string> SentHistory::older() {
    if (cursor_ >= count_)
        return std::nullopt;
    ++cursor_;
    return entry(cursor_);
}

std::optional<std::string> SentHistory::newer() {
    if (cursor_ <= 0)
        return std::nullopt;
    --cursor_;
    // Cursor 0 is no entry, so an empty text is returned.
    return cursor_ == 0 ? std::string() : entry(cursor_);
}

} // namespace veluna
