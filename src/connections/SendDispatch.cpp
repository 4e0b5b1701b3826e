/*
 * Routes each outgoing line by connection number and the Interface setting to the serial port, the
 * packet engine or a telnet link. dispatch recognises ESC commands, while sendText sends
 * everything as data. sendTncLines splits a multi-line text and passes each kept line through
 * dispatch.
 */
#include "SendDispatch.h"

#include "EscCommand.h"
#include "TSettings.h"

namespace veluna {

bool SendDispatch::isTcp(int n) const {
    // Connections 2 and up are TCP whatever the interface.
    return n != 1 || settings_.Interface == 2;
}

bool SendDispatch::writeSerial(std::string_view text) {
    // All or nothing: 100 bytes with 60 free are dropped, not split.
    if (!serial_.isOpen() || serial_.freeSpace() < text.size())
        return false;
    serial_.write(text);
    return true;
}

void SendDispatch::dispatch(int n, std::string_view line) {
    if (n == 1 && settings_.Interface == 0) {
        writeSerial(line);
    } else if (n == 1 && settings_.Interface == 1) {
        if (isCommand(line))
            agw_.runEscCommand(line);
        else
            agw_.sendData(line);
    } else if (isCommand(line)) {
        telnet_.runEscCommand(n, line);
    } else {
        telnet_.sendLine(n, line);
    }
}

void SendDispatch::sendText(int n, std::string_view line) {
    if (n == 1 && settings_.Interface == 0)
        writeSerial(line);
    else if (n == 1 && settings_.Interface == 1)
        agw_.sendData(line);
    else
        telnet_.sendLine(n, line);
}

void SendDispatch::sendTncLines(const std::string& lines, int terminal) {
    if (settings_.Interface == 0)
        writeSerial(std::string(1, kCan));
    std::size_t start = 0;
    // <= lets a last line without a break be read. A trailing break or a CR LF pair yields empty
    // lines, which are skipped.
    while (start <= lines.size()) {
        std::size_t end = lines.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = lines.size();
        std::string line = lines.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        // Lines of three characters or fewer are sent without expansion.
        if (line.size() > 3)
            line = expandStoredEsc(line);
        line += '\r';
        OutgoingLine = line;
        dispatch(settings_.Interface == 2 ? terminal : 1, line);
    }
}

} // namespace veluna
