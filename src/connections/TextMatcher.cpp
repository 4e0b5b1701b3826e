/*
 * Keeps a rolling tail of fed bytes, uppercased unless the match is case-sensitive, and searches
 * it on each feed, so a text split across chunks is found.
 */
#include "TextMatcher.h"

#include "TextUtil.h"

namespace veluna {

void TextMatcher::arm(std::string_view text, bool caseSensitive) {
    caseSensitive_ = caseSensitive;
    text_ = caseSensitive ? std::string(text) : upper(text);
    tail_.clear();
    armed_ = true;
    matched_ = text_.empty();
}

void TextMatcher::disarm() {
    armed_ = false;
    tail_.clear();
}

void TextMatcher::feed(std::string_view bytes) {
    if (!armed_ || matched_)
        return;
    tail_ += caseSensitive_ ? std::string(bytes) : upper(bytes);
    if (tail_.find(text_) != std::string::npos) {
        matched_ = true;
        tail_.clear();
        return;
    }
    // Keeps only the last length-1 bytes: for "OK>" two bytes stay, enough for a match that began
    // in them.
    if (tail_.size() >= text_.size())
        tail_.erase(0, tail_.size() - (text_.size() - 1));
}

} // namespace veluna
