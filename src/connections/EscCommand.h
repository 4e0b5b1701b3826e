#pragma once

// ESC commands: an outgoing line whose first character is ESC (27) is a command for its connection
// (ESC C host:port connects, ESC D disconnects ...). In every text the operator stores (quick connect,
// shortcuts, script TX lines, the TNC start and exit lines) the three letters "ESC" at the start, in any
// case, stand for that character, and a single space after them is dropped.

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

constexpr char kEsc = 27;
constexpr char kCan = 24; // cancels a half-typed TNC line

bool isCommand(std::string_view line);

// The stored form turned into the sent form: "esc c host:port" -> ESC "c host:port"; other texts unchanged.
std::string expandStoredEsc(std::string_view text);

// The node's host in a connect text: the characters from position 3 on, trimmed, up to the first ":";
// empty when there is no ":".
std::string commandHost(std::string_view text);

// "SCRIPT name" (first six characters in any case): the trimmed name; nothing for other texts.
std::optional<std::string> scriptReference(std::string_view text);

// Host and port of a connect command ESC C host:port CR on a telnet connection: the third character is
// skipped, the host runs to the first ":", the port follows it up to the line end. Both are trimmed. Without
// a ":" both are empty, and opening fails.
struct ConnectTarget {
    std::string host;
    std::string port;
};
ConnectTarget connectTarget(std::string_view command);

// A port text that a socket can be opened with: decimal, 1..65535.
std::optional<unsigned short> portNumber(std::string_view port);

} // namespace veluna
