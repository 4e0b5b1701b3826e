#pragma once

// Decides, byte by byte, when a classified line is complete, and cuts its message out of the line's bytes.

#include "LineDecoders.h"
#include "ReceiveState.h"
#include "TDxSpot.h"

namespace veluna {

enum class LineProgress {
    Collecting, // not complete yet
    Completed,  // CurrentMessage (and ChatGroup) hold the line, ready for its processing
    Dropped,    // the line is given up
};

class LineCompletion {
public:
    LineCompletion(ReceiveState& state, TDxSpot& spot, const LineDecoders& decoders)
        : state_(state), spot_(spot), decoders_(decoders) {}

    // c has just been added to the line's ClassifyBuffer. A kind whose condition is not met at a line feed
    // keeps collecting into the next line, until it is met or the buffer's limit drops the line.
    LineProgress onChar(TConnectionRx& rx, char c);

private:
    LineProgress dxLine(TConnectionRx& rx, char c);
    // At its line feed: the layout it was recognised in, or its fields.
    LineProgress completeDxLine(TConnectionRx& rx);
    LineProgress chatOrTalk(TConnectionRx& rx, char c);
    // CurrentMessage := count bytes of the buffer from position from, control characters removed.
    std::string& cutMessage(const TConnectionRx& rx, long from, long count);
    // CurrentMessage := the message the line collected, control characters removed.
    std::string& takeMessage(TConnectionRx& rx);

    ReceiveState& state_;
    TDxSpot& spot_;
    const LineDecoders& decoders_;
};

} // namespace veluna
