/*
 * Helpers that parse script text and check script names. classifyScriptLine sorts a line by its
 * leading keyword. termNumber reads the terminal from a TERM line's text. splitLines breaks a file
 * into lines, and the remaining functions check names and build the folder path.
 */
#include "ScriptFile.h"

#include "TextUtil.h"

namespace veluna {

ScriptLine classifyScriptLine(std::string_view line) {
    ScriptLine l;
    // "TX a" (4 characters) is read, while "TXa" (3) is ignored.
    if (line.empty() || line.front() == '#' || line.size() < 4)
        return l;
    // TERM is tested first and keeps its whole trimmed line, which termNumber then parses.
    if (equalsNoCase(line.substr(0, 4), "TERM")) {
        l.kind = ScriptLineKind::Term;
        l.text = trim(line);
    } else if (equalsNoCase(line.substr(0, 2), "TX")) {
        l.kind = ScriptLineKind::Tx;
        l.text = trim(line.substr(2));
    } else if (equalsNoCase(line.substr(0, 2), "RX")) {
        l.kind = ScriptLineKind::Rx;
        l.text = trim(line.substr(2));
    }
    return l;
}

std::optional<int> termNumber(std::string_view termLine) {
    const std::string line = trim(termLine);
    // Only a space separates the keyword: "TERM\t2" yields nothing, while "TERM   2" yields 2
    // because the rest is trimmed.
    const std::size_t space = line.find(' ');
    if (space == std::string::npos)
        return std::nullopt;
    const std::string part = trim(std::string_view(line).substr(space + 1));
    if (part.size() == 1 && part[0] >= '1' && part[0] <= '4')
        return part[0] - '0';
    return std::nullopt;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final line end adds no empty line, because the loop stops when start reaches the size;
    // "a\n\nb" gives "a", "", "b".
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const bool last = end == std::string_view::npos;
        if (last)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Only one CR is removed, so "x\r\r\n" keeps one CR.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

bool isSafeScriptName(std::string_view name) {
    // Any "..", even inside a name such as "a..b", is refused.
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos && name != ".";
}

bool isNewScriptNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

std::filesystem::path scriptsFolder(const std::filesystem::path& dataFolder) {
    return dataFolder / "scripts";
}

} // namespace veluna
