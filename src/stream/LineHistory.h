#pragma once

// The keys of the last lines seen, newest first, for recognising a line received again.

#include <deque>
#include <string>

namespace veluna {

class LineHistory {
public:
    static constexpr std::size_t kDepth = 20;
    static constexpr std::size_t kKeyLength = 60;

    // The key of a text: its first 60 bytes in upper case.
    static std::string keyOf(const std::string& text);

    bool contains(const std::string& key) const;
    // Puts key first; the oldest key beyond the depth is lost.
    void push(const std::string& key);

private:
    std::deque<std::string> keys_;
};

} // namespace veluna
