#pragma once

// The lines sent from one terminal's input line, newest first, and the recall position of Ctrl+Up and
// Ctrl+Down (0: not recalling).

#include <deque>
#include <optional>
#include <string>

namespace veluna {

class InputHistory {
public:
    static constexpr std::size_t kLines = 20;

    // A sent line goes first (empty lines are not kept); the 21st is dropped; recalling starts over.
    void add(const std::string& line);
    // The next older line, or nothing when there is none.
    std::optional<std::string> older();
    // The next newer line; at the newest an empty line; nothing when not recalling.
    std::optional<std::string> newer();

    std::size_t size() const { return lines_.size(); }
    std::size_t position() const { return position_; }

private:
    std::deque<std::string> lines_;
    std::size_t position_ = 0;
};

} // namespace veluna
