/*
 * Reads the whole file, splits it at LF, drops a CR before each LF, and sends each line with CR
 * over the serial port, the AGW link or the telnet link, chosen by terminal and Interface. After
 * each line it reports a percentage and serves pending events twice.
 */
#include "TextSender.h"

#include "TSettings.h"
#include "WholeFile.h"

namespace veluna {

int TextSender::percentage(std::uint64_t bytesSent, std::uint64_t fileSize) {
    if (fileSize == 0)
        return 100;
    // Example: 1500 bytes sent of 2000 gives 75.
    const std::uint64_t p = bytesSent * 100 / fileSize; // 64 bits: no overflow below 184 petabytes
    // The count can pass the size: a file "AB" (2 bytes, no line end) counts 4 sent, 200, returned
    // as 100.
    return p > 100 ? 100 : static_cast<int>(p);
}

bool TextSender::writeSerialWaiting(const std::string& line, const std::function<bool()>& keepGoing) {
    SerialTransport& port = send_.serial();
    // The wait ends once the port is closed, and the write is then still tried.
    while (port.isOpen() && port.freeSpace() < line.size()) {
        if (!keepGoing())
            return false;
        waiter_.DelayWithEvents(10);
    }
    return send_.writeSerial(line);
}

TransferResult TextSender::transfer(const std::filesystem::path& file, int terminal,
                                    const std::function<void(int)>& progress,
                                    const std::function<bool()>& keepGoing) {
    TransferResult r;
    const auto text = readWholeFile(file, &r.error);
    if (!text)
        return r;
    r.opened = true;
    progress(0);

    std::uint64_t sent = 0;
    std::size_t next = 0; // start of the line after the one in progress
    while (keepGoing() && next < text->size()) {
        std::size_t end = text->find('\n', next);
        if (end == std::string::npos)
            end = text->size();
        std::string line = text->substr(next, end - next);
        next = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (settings_.Echo)
            rows_.echo(terminal, line);
        send_.OutgoingLine = line + "\r";
        const std::string out = send_.OutgoingLine;
        if (terminal == 1 && settings_.Interface == 0) {
            // A failed serial write while keepGoing() is still true counts as a sent line, as a
            // dropped typed line would.
            if (!writeSerialWaiting(out, keepGoing) && !keepGoing()) {
                r.cancelled = true;
                break;
            }
        } else if (terminal == 1 && settings_.Interface == 1) {
            send_.agw().sendData(out);
        } else {
            send_.telnet().sendLine(terminal, out);
        }
        ++r.linesSent;
        // The 2 stands for the stripped CR LF; an LF-only line end counts one byte more than the
        // file holds.
        sent += line.size() + 2;
        progress(percentage(sent, text->size()));
        waiter_.processEvents();
        waiter_.processEvents();
    }
    if (!keepGoing())
        r.cancelled = true;
    rows_.trimIfOver(terminal);
    return r;
}

} // namespace veluna
