/*
 * Splits COUNTRY.DAT lines into fields at spaces and turns them into a record. Numbers are read
 * with std::from_chars, so the locale never changes how they parse. Line views drop a trailing CR
 * and are cut to a limit. The tests for index lines and empty lines and the index key are what
 * both search paths use, so that they see the same lines.
 */
#include "CountryLineFormat.h"

#include "TextUtil.h"

#include <charconv>
#include <cmath>

namespace veluna {

namespace {

// Cuts the next field off the front of rest: it ends at the next blank, and the blanks after it go with it.
std::string_view takeField(std::string_view& rest) {
    // Only the space separates fields; a tab stays inside a field. With no blank left, the field
    // is all of rest and rest becomes empty.
    const std::size_t blank = rest.find(' ');
    std::string_view field = rest.substr(0, blank);
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    return field;
}

std::string_view trimBlanks(std::string_view s) {
    // Every byte up to ' ' counts as blank here, tabs and control bytes included.
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

std::string_view withoutPlus(std::string_view s) {
    // from_chars refuses a leading '+', so "+12" is read as "12". "+-3" and a lone "+" keep it and
    // fail, and so read as 0.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-')
        s.remove_prefix(1);
    return s;
}

int readInteger(std::string_view text) {
    text = withoutPlus(trimBlanks(text));
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field must be the number: "12a", an empty field and a value outside the int range
    // all read 0.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return 0;
    return value;
}

double readDecimal(std::string_view text) {
    text = withoutPlus(trimBlanks(text));
    double value = 0;
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars also reads "inf" and "nan"; those read 0, like any other non-number.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return 0;
    return value;
}

} // namespace

bool isEmptyCountryLine(std::string_view line) {
    // A line with no bytes at all counts as empty too; only space and tab count as blanks.
    for (char c : line) {
        if (c != ' ' && c != '\t')
            return false;
    }
    return true;
}

std::string countryIndexKey(std::string_view prefix) {
    std::string key;
    key.reserve(prefix.size() + 2);
    key += '#';
    key += prefix;
    key += '#';
    return key;
}

std::string_view countryLineView(std::string_view rawLine, std::size_t lineLimit) {
    // The CR goes before the cut, so the limit counts only the bytes of the line's own text.
    if (!rawLine.empty() && rawLine.back() == '\r')
        rawLine.remove_suffix(1);
    if (lineLimit != 0 && rawLine.size() > lineLimit)
        rawLine = rawLine.substr(0, lineLimit);
    return rawLine;
}

std::string_view countryMainPrefixField(std::string_view dataLine) {
    while (!dataLine.empty() && dataLine.front() == ' ')
        dataLine.remove_prefix(1);
    return takeField(dataLine);
}

TCountryRec ReadCountryFields(std::string_view dataLine) {
    std::string_view rest = dataLine;
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    TCountryRec rec;
    // A missing field reads as empty, so a short line gives empty texts and zeros.
    rec.MainPrefix = cut(takeField(rest), kCountryPrefixCapacity);
    rec.Name = cut(takeField(rest), kCountryNameCapacity);
    rec.ItuZone = readInteger(takeField(rest));
    rec.WazZone = readInteger(takeField(rest));
    rec.UtcOffset = readDecimal(takeField(rest));
    rec.Latitude = readDecimal(takeField(rest));
    rec.Longitude = readDecimal(takeField(rest));
    // The continent is whatever follows the longitude, trimmed and cut; it is empty for a line
    // that ends at the longitude.
    rec.Continent = cut(trimBlanks(rest), kCountryContinentCapacity);
    return rec;
}

} // namespace veluna
