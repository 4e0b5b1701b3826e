#pragma once

// The receive state of a run: the four connections and what is shared between them.

#include "TConnectionRx.h"

#include <array>
#include <cstddef>
#include <string>

namespace veluna {

constexpr int kConnections = 4;
// A line longer than this without completion is dropped; an announcement, chat or talk line keeps this many
// bytes and its line end, and is decoded cut to its record.
constexpr std::size_t kClassifyLimit = 250;
constexpr std::size_t kMessageCapacity = 255;

struct ReceiveState {
    std::array<TConnectionRx, kConnections> Connections;

    char CurrentChar = 0;
    int CurrentConnection = 1; // 1..4
    // The message line just completed: input of the decoders and of the line's processing.
    std::string CurrentMessage;
    // The chat group of the line just completed.
    std::string ChatGroup;
    // Set while a completed line is processed; the drain does nothing meanwhile.
    bool Busy = false;

    static bool validConnection(int n) { return n >= 1 && n <= kConnections; }
    TConnectionRx& connection(int n) { return Connections[static_cast<std::size_t>(n - 1)]; }
    const TConnectionRx& connection(int n) const { return Connections[static_cast<std::size_t>(n - 1)]; }
};

} // namespace veluna
