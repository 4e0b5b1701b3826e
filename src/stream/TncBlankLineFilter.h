#pragma once

// Blank-line suppression for the serial TNC on connection 1: the TNC sends an empty line (CR LF CR LF)
// after node lines. Its second line feed is blotted out (set to byte 0, which the display ignores) in the
// bytes still waiting, and, when the empty line is split over two chunks, at the start of the next chunk.

#include <cstddef>
#include <string>

namespace veluna {

class TncBlankLineFilter {
public:
    // At the end of each processed line of connection 1.
    void afterLine(std::string& rxBuffer);
    // Before a chunk of chunkLength bytes of connection 1 is fed.
    void beforeChunk(std::string& rxBuffer, std::size_t chunkLength);
    // The first count bytes of the buffer were consumed.
    void consumed(std::size_t count);

    bool TnCrLfPending = false;
    int TnCrLfCount = 0; // line ends seen among the last three bytes of the buffer

private:
    // Bytes of the buffer already searched for CR LF CR LF. Blotting out never creates a new occurrence
    // and bytes only ever join at the end, so a later search can start just before this point.
    std::size_t searched_ = 0;
};

} // namespace veluna
