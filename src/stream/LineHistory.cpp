/*
 * Holds at most kDepth keys in a deque with the newest at the front; contains searches all of them
 * linearly and push drops the oldest.
 */
#include "LineHistory.h"

#include "TextUtil.h"

#include <algorithm>

namespace veluna {

std::string LineHistory::keyOf(const std::string& text) {
    return upper(cut(text, kKeyLength));
}

bool LineHistory::contains(const std::string& key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

void LineHistory::push(const std::string& key) {
    keys_.push_front(key);
    if (keys_.size() > kDepth)
        keys_.pop_back();
}

} // namespace veluna
