/*
 * Parses ESC command lines and stored operator texts; each function returns a new string, or an
 * empty or absent result, instead of failing, and leaves the decision to the caller.
 */
#include "EscCommand.h"

#include "TextUtil.h"

namespace veluna {

bool isCommand(std::string_view line) {
    return !line.empty() && line.front() == kEsc;
}

std::string expandStoredEsc(std::string_view text) {
    // Only the first three characters are compared, so "ESCAPE" becomes ESC followed by "APE", and
    // a text of just "esc" becomes the lone ESC character.
    if (text.size() < 3 || !equalsNoCase(text.substr(0, 3), "ESC"))
        return std::string(text);
    std::string_view rest = text.substr(3);
    if (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    return std::string(1, kEsc) + std::string(rest);
}

std::string commandHost(std::string_view text) {
    if (text.size() < 3)
        return {};
    const std::string rest = trim(text.substr(2));
    const std::size_t colon = rest.find(':');
    return colon == std::string::npos ? std::string() : rest.substr(0, colon);
}

std::optional<std::string> scriptReference(std::string_view text) {
    if (text.size() < 6 || !equalsNoCase(text.substr(0, 6), "SCRIPT"))
        return std::nullopt;
    // Exactly "SCRIPT" with nothing after it gives an empty name, not an absent one.
    return trim(text.substr(6));
}

ConnectTarget connectTarget(std::string_view command) {
    while (!command.empty() && (command.back() == '\r' || command.back() == '\n'))
        command.remove_suffix(1);
    ConnectTarget t;
    // Example: ESC "C node:23" CR, once the CR is stripped, loses ESC, C and the space, which
    // gives host "node" and port "23".
    if (command.size() <= 3)
        return t;
    const std::string_view rest = command.substr(3);
    const std::size_t colon = rest.find(':');
    if (colon == std::string_view::npos)
        return t;
    t.host = trim(rest.substr(0, colon));
    t.port = trim(rest.substr(colon + 1));
    return t;
}

std::optional<unsigned short> portNumber(std::string_view port) {
    // More than five characters is refused before parsing, so the value cannot overflow; "080"
    // passes as 80, while "0" and "65536" fail.
    if (port.empty() || port.size() > 5)
        return std::nullopt;
    unsigned value = 0;
    for (const char c : port) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    if (value < 1 || value > 65535)
        return std::nullopt;
    return static_cast<unsigned short>(value);
}

} // namespace veluna
