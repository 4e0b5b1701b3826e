#pragma once

// The lines of a script file. A script automates the dialogue with a node: TERM n chooses the terminal,
// TX text sends text followed by CR, RX text waits until text has been received. Comments start with "#";
// lines of fewer than four characters and any other line are ignored.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veluna {

enum class ScriptLineKind { Ignored, Term, Tx, Rx };

struct ScriptLine {
    ScriptLineKind kind = ScriptLineKind::Ignored;
    // TX and RX: the text from the third character on, trimmed. TERM: the whole line, trimmed.
    std::string text;
};

ScriptLine classifyScriptLine(std::string_view line);

// The terminal a TERM line names: the part after its first space, trimmed, when that is one of 1..4.
std::optional<int> termNumber(std::string_view termLine);

// The lines of a file's text, CR LF or LF line ends (the line ends removed).
std::vector<std::string> splitLines(std::string_view text);

// A script name stays inside the scripts folder: not empty, no "/" or "\", no "..", no NUL byte.
bool isSafeScriptName(std::string_view name);

// The characters the new-name dialog accepts: letters A-Z and a-z, digits, "-" and "_".
bool isNewScriptNameChar(char c);

// The scripts folder under the data folder.
std::filesystem::path scriptsFolder(const std::filesystem::path& dataFolder);

} // namespace veluna
