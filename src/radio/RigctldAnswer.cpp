/*
 * Reads rigctld's answer lines: it extracts the number of an RPRT report, gives Hamlib's error
 * numbers a text, and cuts any line to a short printable form for messages.
 */
#include "RigctldAnswer.h"

#include <array>
#include <charconv>

namespace veluna {

std::optional<int> rigctldReportCode(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    constexpr std::string_view kReport = "RPRT ";
    if (line.substr(0, kReport.size()) != kReport)
        return std::nullopt;
    const std::string_view number = line.substr(kReport.size());
    int code = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), code);
    // The whole rest must be one integer: "RPRT 0" gives 0 and "RPRT -5" gives -5, while "RPRT "
    // or "RPRT 0 x" give nothing.
    if (number.empty() || ec != std::errc() || end != number.data() + number.size())
        return std::nullopt;
    return code;
}

std::string rigctldErrorMeaning(int code) {
    // Hamlib's error numbers, 1 to 20, as rigctld reports them (negated).
    static constexpr std::array<const char*, 20> kMeanings = {
        "a parameter is not valid",
        "the rig's configuration is not valid",
        "rigctld is short of memory",
        "the rig's driver does not have this function yet",
        "the radio did not answer rigctld in time",
        "input or output to the radio failed",
        "rigctld met an internal error",
        "the radio's answer broke its protocol",
        "the radio rejected the command",
        "the command was carried out with a shortened argument",
        "the radio does not have this function",
        "the VFO cannot be reached",
        "the bus to the radio failed",
        "another device on the bus talked at the same time",
        "a parameter was missing",
        "the VFO is not valid",
        "a value is outside what the radio takes",
        "the function is deprecated",
        "a password is needed",
        "the radio is switched off",
    };
    // -5 maps to index 4, "the radio did not answer rigctld in time"; 0, positive codes and codes
    // below -20 give an empty text.
    const int index = -code - 1;
    if (index < 0 || index >= static_cast<int>(kMeanings.size()))
        return {};
    return kMeanings[static_cast<std::size_t>(index)];
}

std::string printableAnswer(std::string_view line) {
    constexpr std::size_t kShown = 40;
    std::string shown;
    for (char c : line.substr(0, kShown))
        shown += (c >= 0x20 && c < 0x7F) ? c : '?';
    if (line.size() > kShown)
        shown += "...";
    return shown;
}

} // namespace veluna
