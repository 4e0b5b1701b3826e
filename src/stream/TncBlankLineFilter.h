#pragma once

// Blank-line suppression for the serial TNC on connection 1: the TNC sends an empty line (CR LF CR LF)
// after node lines. Its second line feed is blotted out (set to byte 0, which the display ignores) in the
// bytes still waiting, and, when the empty line is split over two chunks, at the start of the next chunk.

#include <cstddef>
#include <string>

namespace veluna {

class TncBlankLineFilter {
public:
    // At the end of each processed line of connection 1. Bytes before unfed (the part of the chunk being
    // fed that is already through the receive path) are not searched: they are never shown again.
    void afterLine(std::string& rxBuffer, std::size_t unfed);
    // Before a chunk of chunkLength bytes of connection 1 is fed.
    void beforeChunk(std::string& rxBuffer, std::size_t chunkLength);

    bool TnCrLfPending = false;
    int TnCrLfCount = 0; // line ends seen among the last three bytes of the buffer
};

} // namespace veluna
