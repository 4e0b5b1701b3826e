#pragma once

// The last 20 non-empty lines sent from one terminal's input line, entry 1 the newest, and the entry the
// input line shows while the operator steps through them (Ctrl+Up older, Ctrl+Down newer).

#include <array>
#include <optional>
#include <string>

namespace veluna {

class SentHistory {
public:
    static constexpr int kEntries = 20;

    // A line was sent: it becomes entry 1, the oldest entry falls out, the cursor returns to none.
    void add(const std::string& line);
    // The text the input line now shows; nothing when the step cannot be taken (the line stays as it is).
    // Stepping newer past entry 1 gives an empty text: the input line is cleared.
    std::optional<std::string> older();
    std::optional<std::string> newer();

    int HistoryCount() const { return count_; }
    int HistoryCursor() const { return cursor_; }
    // Entry i, 1..20.
    const std::string& entry(int i) const { return entries_[static_cast<std::size_t>(i - 1)]; }

private:
    std::array<std::string, kEntries> entries_;
    int count_ = 0;
    int cursor_ = 0;
};

} // namespace veluna
