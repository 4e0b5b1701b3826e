/*
 * Case and blank helpers over byte strings. Each returns a new string and leaves its input
 * untouched. Case changes touch only ASCII letters, so bytes above 127 stay as they are.
 */
#include "TextUtil.h"

namespace veluna {

std::string upper(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = upperChar(c);
    return r;
}

std::string lower(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = lowerChar(c);
    return r;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperChar(a[i]) != upperChar(b[i]))
            return false;
    return true;
}

// Compares needle.size() bytes at each offset in turn. An empty needle matches at 0, even in an
// empty hay.
std::size_t findNoCase(std::string_view hay, std::string_view needle) {
    if (needle.size() > hay.size())
        return std::string_view::npos;
    for (std::size_t i = 0; i + needle.size() <= hay.size(); ++i)
        if (equalsNoCase(hay.substr(i, needle.size()), needle))
            return i;
    return std::string_view::npos;
}

namespace {
// The unsigned cast keeps bytes above 127, negative as signed char, from counting as blanks.
bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}
} // namespace

std::string trimRight(std::string_view s) {
    std::size_t n = s.size();
    while (n > 0 && isBlank(s[n - 1]))
        --n;
    return std::string(s.substr(0, n));
}

std::string trimLeft(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i]))
        ++i;
    return std::string(s.substr(i));
}

std::string trim(std::string_view s) {
    return trimLeft(trimRight(s));
}

std::string padRight(std::string_view s, std::size_t width) {
    std::string r(s);
    if (r.size() < width)
        r.append(width - r.size(), ' ');
    return r;
}

// A text already width bytes or longer comes back whole; "12345" at width 3 stays "12345".
std::string padLeft(std::string_view s, std::size_t width) {
    if (s.size() >= width)
        return std::string(s);
    return std::string(width - s.size(), ' ') + std::string(s);
}

} // namespace veluna
