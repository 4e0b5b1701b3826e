/*
 * Keeps up to kLines sent lines with the newest at the front; position_ counts how far recall has
 * stepped back, and position n shows lines_[n - 1].
 */
#include "InputHistory.h"

namespace veluna {

void InputHistory::add(const std::string& line) {
    position_ = 0;
    if (line.empty())
        return;
    lines_.push_front(line);
    if (lines_.size() > kLines)
        lines_.pop_back();
}

std::optional<std::string> InputHistory::older() {
    if (position_ >= lines_.size())
        return std::nullopt;
    ++position_;
    return lines_[position_ - 1];
}

std::optional<std::string> InputHistory::newer() {
    if (position_ == 0)
        return std::nullopt;
    --position_;
    // Stepping back to position 0 gives an empty line that clears the input.
    if (position_ == 0)
        return std::string();
    return lines_[position_ - 1];
}

} // namespace veluna
