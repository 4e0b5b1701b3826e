/*
 * Builds a star pattern from the text before, between or after the stars, and tests a fixed-width
 * field against it.
 */
#include "StarPattern.h"

#include "TextUtil.h"

namespace veluna {

StarPattern::StarPattern(std::string_view pattern, std::size_t width) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) {
        kind_ = Kind::Equals;
        // "DL1ABC" with width 12 becomes "DL1ABC" followed by six blanks, so it compares equal
        // only to a whole field holding exactly that callsign.
        text_ = padRight(cut(pattern, width), width);
    } else if (star > 0) {
        kind_ = Kind::StartsWith;
        // Anything after the first star is dropped: "DL*X" tests only for "DL".
        text_ = std::string(pattern.substr(0, star));
    } else {
        const std::string_view rest = pattern.substr(1);
        const std::size_t next = rest.find('*');
        // A lone "*" leaves an empty text that ends every field, and "**" leaves an empty text
        // contained in every field.
        kind_ = next == std::string_view::npos ? Kind::EndsWith : Kind::Contains;
        text_ = std::string(rest.substr(0, next));
    }
}

bool StarPattern::matches(std::string_view field) const {
    switch (kind_) {
    case Kind::Equals:
        return field == text_;
    case Kind::Contains:
        return field.find(text_) != std::string_view::npos;
    case Kind::StartsWith:
        // The size check rejects a field shorter than the text, whose shortened substring alone
        // could not equal it.
        return field.substr(0, text_.size()) == text_ && field.size() >= text_.size();
    case Kind::EndsWith: {
        std::string_view core = field;
        // Every byte up to the blank, control bytes included, is stripped from both ends before
        // the end is compared.
        while (!core.empty() && static_cast<unsigned char>(core.front()) <= ' ')
            core.remove_prefix(1);
        while (!core.empty() && static_cast<unsigned char>(core.back()) <= ' ')
            core.remove_suffix(1);
        return core.size() >= text_.size() && core.substr(core.size() - text_.size()) == text_;
    }
    }
    return false;
}

} // namespace veluna
