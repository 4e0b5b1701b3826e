#pragma once

// Sending a text file to a connection line by line, as if each line had been typed: each line is echoed
// (when Echo is on) and sent with CR, and the percentage of the file sent so far is reported after each.
// Between lines the pending events are served, so the Cancel button, the timers and the sockets keep
// working. Over the serial TNC a line waits for room in the transmit buffer; that wait serves events and
// ends when the transfer is cancelled or the port closes, so that a port that never drains cannot hold the
// program.

#include "SendDispatch.h"
#include "TerminalRows.h"
#include "Waiter.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace veluna {

struct TSettings;

struct TransferResult {
    bool opened = false; // the file could be read
    std::string error;   // why it could not, naming the file
    int linesSent = 0;   // lines handed to the connection (or dropped by it, as a typed line would be)
    bool cancelled = false;
};

class TextSender {
public:
    TextSender(const TSettings& settings, SendDispatch& send, TerminalRows& rows, Waiter& waiter)
        : settings_(settings), send_(send), rows_(rows), waiter_(waiter) {}

    // Sends file to the connection of terminal. progress(percent) follows every line; the transfer ends
    // after the line in progress once keepGoing() turns false.
    TransferResult transfer(const std::filesystem::path& file, int terminal,
                            const std::function<void(int percent)>& progress,
                            const std::function<bool()>& keepGoing);

    // Bytes sent x 100 / size, integer division, at most 100; 100 for an empty file.
    static int percentage(std::uint64_t bytesSent, std::uint64_t fileSize);

private:
    bool writeSerialWaiting(const std::string& line, const std::function<bool()>& keepGoing);

    const TSettings& settings_;
    SendDispatch& send_;
    TerminalRows& rows_;
    Waiter& waiter_;
};

} // namespace veluna
