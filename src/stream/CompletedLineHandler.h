#pragma once

// Where the receive path hands every completed line: the spot evaluation of the engine (handleCompletedLine).

#include "MessageKind.h"
#include "TDxSpot.h"

#include <string>
#include <string_view>

namespace veluna {

struct CompletedLine {
    int connection;             // CurrentConnection, 1..4
    TMessageKind kind;          // the connection's Kind
    char layout;                // the connection's Layout ('C', 'P' or 'F' for "DX de " lines)
    std::string& message;       // CurrentMessage, cleaned; node records already rebuilt in user form
    std::string_view chatGroup; // the chat group of a chat line
    TDxSpot& spot;              // the current spot; node records (PC11, PC23, PC12) already decoded
};

class CompletedLineHandler {
public:
    virtual ~CompletedLineHandler() = default;

    // Called once for every completed line, with Busy set. The handler decodes the line by its kind (see
    // LineDecoders::decodeByKind) and evaluates it. It does not reset the line: the receive path does
    // that as soon as the handler returns (ReceivePath::ResetLine), which also clears Busy.
    virtual void handleCompletedLine(const CompletedLine& line) = 0;
};

} // namespace veluna
