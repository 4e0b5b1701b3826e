#include "SearchMatcher.h"

#include "TextUtil.h"

#include <charconv>

namespace veluna {

namespace {

// First positions (1-based) where the DX remark may start, and where a DX logger tag may start.
constexpr std::size_t kDxRemarkFrom = 40;
constexpr std::size_t kDxRemarkTo = 70;
constexpr std::size_t kDxLoggerFrom = 70;
// Outside DX spots a remark must start after this position.
constexpr std::size_t kMessageRemarkAfter = 26;

// Whether needle (upper case) occurs in text, compared in upper case, starting at a 1-based position from
// `from` to `to`.
bool occursUpper(std::string_view text, std::string_view needle, std::size_t from, std::size_t to) {
    if (needle.empty() || text.size() < needle.size())
        return needle.empty();
    const std::size_t lastStart = std::min(to, text.size() - needle.size() + 1);
    const char first = needle.front();
    for (std::size_t pos = from; pos <= lastStart; ++pos) {
        if (upperChar(text[pos - 1]) != first)
            continue;
        std::size_t i = 1;
        while (i < needle.size() && upperChar(text[pos - 1 + i]) == needle[i])
            ++i;
        if (i == needle.size())
            return true;
    }
    return false;
}

// Columns from..to of text in upper case, blank-padded when the text is shorter.
std::string upperField(std::string_view text, std::size_t from, std::size_t to) {
    std::string field(to - from + 1, ' ');
    for (std::size_t i = 0; i < field.size() && from - 1 + i < text.size(); ++i)
        field[i] = upperChar(text[from - 1 + i]);
    return field;
}

// The frequency in kHz written in columns 1-9 of a DX record.
std::optional<double> recordKHz(std::string_view text) {
    std::string_view number = text.substr(0, 9);
    while (!number.empty() && number.front() == ' ')
        number.remove_prefix(1);
    while (!number.empty() && number.back() == ' ')
        number.remove_suffix(1);
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || ec != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return value;
}

// The text a DX logger pattern must find at position 70 or later: the spotter tag "<CALL>" or a part of it.
std::string dxLoggerNeedle(const std::string& p) {
    const std::size_t star = p.find('*');
    std::string needle;
    if (star == std::string::npos) {
        needle.append(1, '<').append(p).append(1, '>');
    } else if (star > 0) {
        needle.append(1, '<').append(p, 0, star);
    } else {
        const std::size_t next = p.find('*', 1);
        if (next == std::string::npos)
            needle.append(p, 1).append(1, '>');
        else
            needle.append(p, 1, next - 1);
    }
    return needle;
}

} // namespace

SearchMatcher::SearchMatcher(const SearchCriteria& criteria) : scope_(criteria.scope()) {
    if (const auto call = criteria.call())
        call_ = StarPattern(*call, 12);
    if (const auto band = criteria.band())
        band_ = searchBand(*band);
    if (const auto group = criteria.group())
        group_ = StarPattern(*group, 10);
    remark_ = criteria.remark();
    if (const auto logger = criteria.logger()) {
        if (scope_ == SearchScope::Dx)
            dxLogger_ = dxLoggerNeedle(*logger);
        else
            logger_ = StarPattern(*logger, 9);
    }
}

bool SearchMatcher::remarkMatches(std::string_view text) const {
    if (scope_ == SearchScope::Dx)
        return occursUpper(text, *remark_, kDxRemarkFrom, kDxRemarkTo);
    return occursUpper(text, *remark_, kMessageRemarkAfter + 1, text.size());
}

bool SearchMatcher::loggerMatches(std::string_view text) const {
    if (dxLogger_)
        return occursUpper(text, *dxLogger_, kDxLoggerFrom, text.size());
    return logger_->matches(upperField(text, 17, 25));
}

bool SearchMatcher::matches(std::string_view text) const {
    if (call_ && !call_->matches(upperField(text, 12, 23)))
        return false;
    if (band_) {
        const auto kHz = recordKHz(text);
        if (!kHz || *kHz < band_->lowKHz || *kHz > band_->highKHz)
            return false;
    }
    if (group_ && !group_->matches(upperField(text, 27, 36)))
        return false;
    if (remark_ && !remarkMatches(text))
        return false;
    if ((dxLogger_ || logger_) && !loggerMatches(text))
        return false;
    return true;
}

} // namespace veluna
