#pragma once

// The four calls of the AGW packet engine's client library, as VELUNA uses them. On this system they are
// carried out by AgwTcpEngine over the engine's TCP/IP interface; tests of the link logic use a scripted
// engine.

#include <optional>
#include <string>

namespace veluna {

// One frame as the engine delivers it: its kind letter and its data.
struct AgwFrame {
    char kind = 0;
    std::string data;
};

class AgwEngine {
public:
    static constexpr std::size_t kDataBuffer = 4000; // a delivered frame's data is cut to this size

    virtual ~AgwEngine() = default;

    // The library's handle: makes the engine reachable. False when it cannot be used.
    virtual bool load() = 0;
    virtual bool loaded() const = 0;

    // Registers the program with the engine; true when the engine accepted it and is ready.
    virtual bool AGWStartPoll(const std::string& myCall, const std::string& applicationName) = 0;
    // Hands a frame to the engine: destination (a station, optionally followed by digipeaters separated
    // by spaces), data, kind letter and radio port (0-based).
    virtual void AGWPutData(const std::string& destination, const std::string& data, char kind, int port) = 0;
    // The next frame the engine has for the program; nothing when none is waiting.
    virtual std::optional<AgwFrame> AGWGetData() = 0;
    // Ends the registration and releases the engine.
    virtual void AGWClose() = 0;
};

} // namespace veluna
