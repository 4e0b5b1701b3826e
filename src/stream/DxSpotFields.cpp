/*
 * Reads a "DX de " line by its words rather than its columns. readHead walks from the left over
 * the spotter, frequency and call. readDxSpotFields then walks from the right end to find the
 * time, stepping over at most one locator first. Every field is a view into the caller's line, so
 * the line must outlive the fields. hasDxSpotHead runs only the left-to-right half, so it can
 * answer for a line that is still arriving.
 */
#include "DxSpotFields.h"

#include "TextPos.h"
#include "TextUtil.h"

#include <string>

namespace veluna {

namespace {

constexpr std::string_view kHead = "DX de ";

bool isBlank(char c) {
    return c == ' ';
}

bool isLetter(char c) {
    return isUpperLetter(upperChar(c));
}

// Spotter, frequency and call; where the rest of the line begins.
struct Head {
    std::string_view spotter;
    std::string_view frequency;
    std::string_view call;
    std::size_t rest = 0;
};

std::string_view withoutBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::optional<Head> readHead(std::string_view line) {
    if (!line.starts_with(kHead))
        return std::nullopt;
    const std::size_t colon = line.find(':', kHead.size());
    if (colon == std::string_view::npos)
        return std::nullopt;
    Head head;
    head.spotter = withoutBlanks(line.substr(kHead.size(), colon - kHead.size()));
    // Blanks around the spotter are dropped, but a blank inside it makes the line unreadable.
    if (head.spotter.empty() || head.spotter.find(' ') != std::string_view::npos)
        return std::nullopt;

    std::size_t i = colon + 1;
    while (i < line.size() && isBlank(line[i]))
        ++i;
    const std::size_t freqStart = i;
    while (i < line.size() && isDigit(line[i]))
        ++i;
    if (i == freqStart)
        return std::nullopt;
    // The fraction is optional: "7019", "7019.0" and "7019." all pass.
    if (i < line.size() && line[i] == '.') {
        ++i;
        while (i < line.size() && isDigit(line[i]))
            ++i;
    }
    // The number must end at a blank, so "14025k" fails, and so does a line that ends right after
    // the number.
    if (i >= line.size() || !isBlank(line[i]))
        return std::nullopt;
    head.frequency = line.substr(freqStart, i - freqStart);

    while (i < line.size() && isBlank(line[i]))
        ++i;
    const std::size_t callStart = i;
    while (i < line.size() && !isBlank(line[i]))
        ++i;
    // The call also needs a blank after it, so a line still ending inside the call is not yet a
    // head.
    if (i == callStart || i >= line.size())
        return std::nullopt;
    head.call = line.substr(callStart, i - callStart);
    head.rest = i;
    return head;
}

// "HHMMZ" at the end of word, a valid time of day.
bool endsWithTime(std::string_view word) {
    if (word.size() < 5)
        return false;
    const std::string_view t = word.substr(word.size() - 5);
    if (t[4] != 'Z')
        return false;
    for (std::size_t k = 0; k < 4; ++k)
        if (!isDigit(t[k]))
            return false;
    const int hour = (t[0] - '0') * 10 + (t[1] - '0');
    const int minute = (t[2] - '0') * 10 + (t[3] - '0');
    // This rejects a time such as "2460Z".
    return hour < 24 && minute < 60;
}

// A Maidenhead locator of four or six characters: two letters, two digits, optionally two letters.
bool isLocator(std::string_view word) {
    if (word.size() != 4 && word.size() != 6)
        return false;
    if (!isLetter(word[0]) || !isLetter(word[1]) || !isDigit(word[2]) || !isDigit(word[3]))
        return false;
    return word.size() == 4 || (isLetter(word[4]) && isLetter(word[5]));
}

// The last blank-separated word of text[0, end): its start; end is moved past trailing blanks first.
std::size_t lastWordStart(std::string_view text, std::size_t& end) {
    // On an empty text, both ends stay at 0, which gives an empty word that no time test accepts.
    while (end > 0 && isBlank(text[end - 1]))
        --end;
    std::size_t start = end;
    while (start > 0 && !isBlank(text[start - 1]))
        --start;
    return start;
}

} // namespace

bool hasDxSpotHead(std::string_view line) {
    return readHead(line).has_value();
}

std::optional<DxSpotFields> readDxSpotFields(std::string_view line) {
    const std::optional<Head> head = readHead(line);
    if (!head)
        return std::nullopt;
    const std::string_view rest = line.substr(head->rest);

    std::size_t end = rest.size();
    std::size_t start = lastWordStart(rest, end);
    std::string_view locator;
    // Only one locator is stepped over: for the rest " CQ 1234Z JO31", the locator is "JO31" and
    // the time word is "1234Z".
    if (!endsWithTime(rest.substr(start, end - start)) && isLocator(rest.substr(start, end - start))) {
        locator = rest.substr(start, end - start);
        end = start;
        start = lastWordStart(rest, end);
    }
    // A line still being received usually fails here, because its time has not arrived yet.
    if (!endsWithTime(rest.substr(start, end - start)))
        return std::nullopt;

    DxSpotFields fields;
    fields.spotter = head->spotter;
    fields.frequency = head->frequency;
    fields.call = head->call;
    // A comment that fills its column runs straight into the time.
    fields.time = rest.substr(end - 5, 5);
    // endsWithTime guaranteed end >= 5. For the rest " CQ 599 1234Z", the comment is "CQ 599".
    fields.comment = withoutBlanks(rest.substr(0, end - 5));
    fields.locator = locator;
    return fields;
}

} // namespace veluna
