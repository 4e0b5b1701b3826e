#pragma once

// Reads a "DX de " line by its fields rather than its columns, for the lines today's nodes send that the
// two column layouts do not fit: skimmer spotters longer than the spotter column, frequencies of 10 GHz
// and above, page widths other than 80, a locator after the time. The spotter runs up to the first colon,
// the frequency is the first number after it, the call the next word, the time the last four digits and
// "Z" of the line (a locator may follow it), and the comment is what lies between the call and the time.

#include <optional>
#include <string_view>

namespace veluna {

// Views into the line the fields were read from.
struct DxSpotFields {
    std::string_view spotter;
    std::string_view frequency; // as sent, e.g. "7019.0" or "10368000.0"
    std::string_view call;
    std::string_view comment; // without blanks at either end
    std::string_view time;    // "HHMMZ"
    std::string_view locator; // after the time, or empty
};

// The fields of a complete line (views into it); nothing when it lacks a spotter, a frequency, a call or a
// time.
std::optional<DxSpotFields> readDxSpotFields(std::string_view line);

// Whether the start of a line still being received shows a spotter, a frequency and a call followed by a
// blank: the line is a spot whose fields can be read when it is complete.
bool hasDxSpotHead(std::string_view line);

} // namespace veluna
