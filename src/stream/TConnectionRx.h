#pragma once

// What the receive path keeps for one cluster connection.

#include "MessageKind.h"

#include <cstddef>
#include <optional>
#include <string>

namespace veluna {

struct TConnectionRx {
    // Bytes received and not yet fed; the transports append, the drain consumes.
    std::string RxBuffer;
    // The first bytes of RxBuffer that belong to the chunk a drain began and ran out of time for; the next
    // drain goes on with them before it takes the bytes that arrived since as a new chunk.
    std::size_t ChunkLeft = 0;
    // Text of the terminal line being assembled.
    std::string DisplayLine;
    // Every byte of the current line, control characters included; at most 250 bytes.
    std::string ClassifyBuffer;
    TMessageKind Kind = TMessageKind::mkNone;
    // Column layout of a "DX de " line: '?' not yet known, 'C' compact, 'P' standard, 'F' read by its fields
    // (a spot that fits neither layout).
    char Layout = '?';
    // The byte deleted from column 17 of a standard line that arrived one column too far right.
    std::optional<char> ShiftedOut;
    // The chunk ended without a line feed: the partial line is shown at once.
    bool FlushPending = false;
    // The terminal's last row holds a partial line that the next write continues.
    bool ContinueRow = false;
    // The capture feature writes this connection's lines to a file.
    bool CaptureActive = false;
    // The operator scrolled the terminal away from its end; automatic scrolling waits.
    bool ScrollFrozen = false;
    // Reset by every received byte; counted by the connection's inactivity check.
    int InactivityCount = 0;

    // The line being collected. These are kept per connection (not once for all four) so that a line that
    // is still collecting when another connection's chunk is fed keeps its own text and counters.
    std::string Message;        // the "DX de ", "ALL de " and "WWV de " forms grow here byte by byte
    std::size_t PrefixPos = 0;  // 1-based position of the recognised prefix in ClassifyBuffer
    int ChatCharCount = 0;      // bytes since a chat or talk line was recognised
    std::string ChatGroup;      // the chat group that was recognised
    std::size_t HeadLength = 0; // of a chat or talk line: the name and " de " its message starts with
    int CommaCount = 0;         // commas of a bell WWV line
    int EqualsCount = 0;        // "=" signs of a WCY line
};

} // namespace veluna
