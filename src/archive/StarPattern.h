#pragma once

// The "*" patterns of the archive search, applied to a fixed-width record field:
//   "DL1ABC" the field is the text, cut to the field's width and blank-padded to it;
//   "*1AW*"  the field contains the text between the first two stars;
//   "*/P"    the field, without its surrounding blanks, ends with the text after the star;
//   "DL*"    the field begins with the text before the star.

#include <string>
#include <string_view>

namespace veluna {

class StarPattern {
public:
    StarPattern() = default;
    StarPattern(std::string_view pattern, std::size_t width);

    // field holds exactly the field's width of bytes.
    bool matches(std::string_view field) const;

private:
    enum class Kind { Equals, Contains, EndsWith, StartsWith };
    Kind kind_ = Kind::Equals;
    std::string text_;
};

} // namespace veluna
