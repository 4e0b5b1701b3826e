// libFuzzer target: script files through the script runner, against a node played from the input.
//
// Input: byte 0 chooses the interface of connection 1 (bits 0-1: serial TNC, packet engine, telnet), whether
// the four telnet connections are up (bit 2) and the current terminal (bits 3-4); the bytes up to the next
// NUL are the script file; what follows is what the node sends, one piece at each step of a wait (to every
// connection, and as the packet engine's data frames).
//
// Every script ends, waits no longer than its RX lines allow, and never shows the answer to a password
// prompt in a terminal, whatever the case of the prompt.

#include "FuzzSupport.h"
#include "ScriptFile.h"
#include "TextUtil.h"
#include "connections/LinkRig.h"

#include <algorithm>

using namespace veluna;
using namespace veluna::fuzz;

namespace {

bool containsNoCase(std::string_view text, std::string_view part) {
    return lower(std::string(text)).find(lower(std::string(part))) != std::string::npos;
}

// The TX texts that answer a password prompt: those after an RX line whose text holds "assword", with no
// other RX line between. Only texts that occur nowhere else (not in another line, not in the node's bytes,
// not in the notice of a text not received, which quotes an RX line) and that are not commands can be
// looked for in the terminals.
std::vector<std::string> passwordAnswers(const std::string& script, std::string_view node,
                                         const std::string& notReceived) {
    const std::vector<std::string> lines = splitLines(script);
    std::vector<std::string> answers;
    bool prompt = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ScriptLine l = classifyScriptLine(lines[i]);
        if (l.kind == ScriptLineKind::Rx)
            prompt = containsNoCase(l.text, "assword");
        if (l.kind != ScriptLineKind::Tx || !prompt || l.text.size() < 4 || containsNoCase(l.text, "ESC") ||
            l.text.find('\x1b') != std::string::npos || l.text.find('*') != std::string::npos ||
            node.find(l.text) != std::string_view::npos)
            continue;
        bool elsewhere = false;
        for (std::size_t j = 0; j < lines.size() && !elsewhere; ++j)
            elsewhere = j != i &&
                        (lines[j].find(l.text) != std::string::npos ||
                         (notReceived + classifyScriptLine(lines[j]).text).find(l.text) != std::string::npos);
        if (!elsewhere)
            answers.push_back(l.text);
    }
    return answers;
}

// The script run against the node; the rows of the four terminals afterwards. With checks, the run must
// end and wait no longer than the RX lines allow.
std::vector<std::string> runScript(std::uint8_t mode, const std::string& script, std::string_view node,
                                   bool checks, std::string* notReceived = nullptr) {
    testing::LinkRig rig;
    rig.settings.Interface = std::min(mode & 3, 2);
    rig.settings.ScriptRXtimer = 1;
    rig.settings.Echo = true;
    rig.current = 1 + ((mode >> 3) & 3);
    if (rig.settings.Interface == kInterfacePacketEngine)
        require(rig.agw.start() == AgwLink::StartResult::Started, "packet link not started");
    if (mode & 4)
        for (int n = 1; n <= 4; ++n)
            rig.connect(n);
    std::size_t at = 0;
    rig.waiter.onDelay = [&](int step) {
        if (at >= node.size())
            return;
        const std::string_view piece = node.substr(at, 1 + static_cast<std::size_t>(step) % 23);
        at += piece.size();
        for (int n = 1; n <= 4; ++n)
            rig.scripts.received(n, piece);
        rig.engine.frames.push_back({'D', std::string(piece)});
    };
    rig.writeScript("fuzz", script);
    rig.scripts.RunScript("fuzz");
    if (checks) {
        require(!rig.scripts.ScriptRunning(), "script still running");
        const std::vector<std::string> lines = splitLines(script);
        const long waits = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return classifyScriptLine(line).kind == ScriptLineKind::Rx;
        });
        require(rig.waiter.delays <= 100 * waits, "waited longer than the RX lines allow");
    }
    if (notReceived)
        *notReceived = rig.texts[142] + ": ";
    std::vector<std::string> rows;
    for (int n = 1; n <= 4; ++n)
        for (std::string& row : rig.rowsOf(n))
            rows.push_back(std::move(row));
    return rows;
}

bool shown(const std::vector<std::string>& rows, const std::string& text) {
    return std::any_of(rows.begin(), rows.end(),
                       [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::string_view rest = asText(data + 1, size - 1);
    const std::size_t split = std::min(rest.find('\0'), rest.size());
    const std::string script(rest.substr(0, split));
    const std::string_view node = rest.substr(std::min(split + 1, rest.size()));

    std::string notReceived;
    const std::vector<std::string> rows = runScript(data[0], script, node, true, &notReceived);
    for (const std::string& answer : passwordAnswers(script, node, notReceived)) {
        if (!shown(rows, answer))
            continue;
        // The program may show the same text of its own ("Not connected (127.0.0.1:23)" holds the answer
        // "nected (127.0.0.1:23)"): the run again with the answer blanked out must not show it then.
        std::string blanked = script;
        blanked.replace(blanked.find(answer), answer.size(), std::string(answer.size(), '#'));
        require(shown(runScript(data[0], blanked, node, false), answer),
                "a password answer shown in a terminal");
    }
    return 0;
}
