#pragma once

// Where a line for connection n goes, by connection and interface:
//
//   connection 1, Interface 0 (serial TNC)   written to the serial port when it has room, else dropped
//   connection 1, Interface 1 (packet engine) ESC command: runEscCommand; text: a data frame to the
//                                             connected station, dropped when none is set
//   connection 1 with Interface 2, and 2..4  ESC command: runEscCommand; text: sendLine
//
// It also holds OutgoingLine, the line being sent, which the packet engine's connect and disconnect
// requests carry, and sends the TNC start and exit lines.

#include "AgwLink.h"
#include "LinkTransports.h"
#include "TelnetLinks.h"

#include <string>
#include <string_view>

namespace veluna {

struct TSettings;

class SendDispatch {
public:
    SendDispatch(const TSettings& settings, TelnetLinks& telnet, SerialTransport& serial, AgwLink& agw,
                 std::string& outgoingLine)
        : OutgoingLine(outgoingLine), settings_(settings), telnet_(telnet), serial_(serial), agw_(agw) {}

    // The line (ending in CR) by the table above.
    void dispatch(int n, std::string_view line);
    // The line as text, never as a command (an empty line typed: CR alone).
    void sendText(int n, std::string_view line);
    // Connection n is a TCP connection.
    bool isTcp(int n) const;
    // Writes to the serial port when it has room for the whole text; false when it was dropped.
    bool writeSerial(std::string_view text);
    // The TNC start or exit lines (a multi-line text): CAN first on the serial TNC, then each line that is
    // neither empty nor a comment, its stored ESC expanded and CR appended, to the interface of
    // connection 1 (for Interface 2, to the connection of `terminal`).
    void sendTncLines(const std::string& lines, int terminal);

    // Shared by every sender; the packet engine's requests read it.
    std::string& OutgoingLine;

    TelnetLinks& telnet() { return telnet_; }
    SerialTransport& serial() { return serial_; }
    AgwLink& agw() { return agw_; }

private:
    const TSettings& settings_;
    TelnetLinks& telnet_;
    SerialTransport& serial_;
    AgwLink& agw_;
};

} // namespace veluna
