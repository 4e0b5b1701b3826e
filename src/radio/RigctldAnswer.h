#pragma once

// rigctld's answer to a command that sets something: one line "RPRT n", n being 0 when the radio took it and
// minus one of Hamlib's error numbers when not.

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

// n of an "RPRT n" line (without its line feed; a carriage return before it is allowed); nothing for any
// other line.
std::optional<int> rigctldReportCode(std::string_view line);

// What a report code other than 0 means, in a few words ("the radio rejected the command"); empty for a code
// this program does not know.
std::string rigctldErrorMeaning(int code);

// A line from the network as it can be shown in a message: at most 40 characters, anything but printable
// ASCII as "?".
std::string printableAnswer(std::string_view line);

} // namespace veluna
