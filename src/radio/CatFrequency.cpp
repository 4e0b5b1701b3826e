/*
 * Splits a kHz text into its whole and fraction digits and its double value, then serves those
 * digits by place for the binary commands and rewrites them as Hz or MHz text for the text
 * commands. Every output is built from the stored digit strings, not from the double, so no
 * rounding reaches the commands.
 */
#include "CatFrequency.h"

#include <algorithm>
#include <charconv>

namespace veluna {

namespace {
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

std::optional<CatFrequency> CatFrequency::parse(std::string_view text) {
    const std::size_t point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if (whole.empty() && fraction.empty())
        return std::nullopt;
    // A second point lands in fraction and fails the digit test, so "1.2.3" is refused; "14025."
    // and ".5" are accepted, "." alone is not.
    if (!std::all_of(whole.begin(), whole.end(), isDigit) ||
        !std::all_of(fraction.begin(), fraction.end(), isDigit))
        return std::nullopt;
    CatFrequency f;
    f.text_ = std::string(text);
    f.whole_ = std::string(whole);
    f.fraction_ = std::string(fraction);
    const std::string number =
        (whole.empty() ? "0" : f.whole_) + "." + (fraction.empty() ? "0" : f.fraction_);
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), f.kHz_);
    if (ec != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return f;
}

int CatFrequency::digit(int place) const {
    if (place >= 0) {
        const auto fromRight = static_cast<std::size_t>(place);
        return fromRight < whole_.size() ? whole_[whole_.size() - 1 - fromRight] - '0' : 0;
    }
    const auto index = static_cast<std::size_t>(-place - 1);
    return index < fraction_.size() ? fraction_[index] - '0' : 0;
}

char CatFrequency::packed(int high, int low) const {
    return static_cast<char>(digit(high) * 16 + digit(low));
}

std::string CatFrequency::hertz() const {
    std::string hz = whole_;
    for (int place = -1; place >= -3; --place)
        hz += static_cast<char>('0' + digit(place));
    // Strips leading zeros but keeps the last digit: "0.0" gives "0000" and then "0", while
    // 14025.0 gives "14025000".
    hz.erase(0, std::min(hz.find_first_not_of('0'), hz.size() - 1));
    return hz;
}

std::string CatFrequency::hertz11() const {
    const std::string hz = hertz();
    return hz.size() < 11 ? std::string(11 - hz.size(), '0') + hz : hz;
}

std::string CatFrequency::megahertz() const {
    std::string whole = whole_;
    if (whole.size() < 4)
        whole.insert(0, 4 - whole.size(), '0');
    // Pads to at least four whole digits so the point can move three places: "7.5" becomes "0007"
    // and then "0.0075"; unlike hertz, every fraction digit is kept.
    const std::size_t split = whole.size() - 3;
    return whole.substr(0, split) + "." + whole.substr(split) + fraction_;
}

} // namespace veluna
