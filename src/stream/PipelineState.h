#pragma once

// What the spot pipeline keeps between lines for the windows: the info texts of the status bar, the last
// spot of each spot view (the country, DXCC and IOTA windows start from it), and the per-connection results
// of the last resolved spot.

#include "ViewId.h"

#include <array>
#include <string>

namespace veluna {

struct SpotContext {
    std::string prefix;
    std::string matchedPrefix;
    int band = 0;
    std::string call; // the spotted callsign, as decoded, for a window that resolves it again
};

struct PipelineState {
    static constexpr int kConnections = 4;

    std::array<std::string, kConnections> connectionPrefix;
    std::array<std::string, kConnections> connectionMatchedPrefix;
    std::array<int, kConnections> connectionBand{};
    std::array<std::string, kConnections> connectionCall;
    std::array<std::string, kConnections> connectionInfo;

    std::string dxInfo, lotwInfo, alarmInfo;
    SpotContext dxContext, lotwContext, alarmContext;

    // The info text a view shows in the status bar.
    const std::string& info(ViewId view) const {
        switch (view) {
        case ViewId::DX:
            return dxInfo;
        case ViewId::Alarm:
            return alarmInfo;
        case ViewId::LOTW:
            return lotwInfo;
        default:
            return connectionInfo[static_cast<std::size_t>(view)];
        }
    }

    // The operator scrolled the spot view away from its end: new rows do not move it.
    bool dxFrozen = false, alarmFrozen = false, lotwFrozen = false;
};

} // namespace veluna
