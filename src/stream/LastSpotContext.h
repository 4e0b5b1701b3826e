#pragma once

// The spot a window about an entity starts from: the last spot that entered the spot view now shown, or,
// when a terminal is shown, the last spot resolved on that terminal's connection.

#include "PipelineState.h"
#include "ViewId.h"

namespace veluna {

inline SpotContext lastSpotContext(const PipelineState& state, ViewId shown) {
    switch (shown) {
    case ViewId::DX:
        return state.dxContext;
    case ViewId::Alarm:
        return state.alarmContext;
    case ViewId::LOTW:
        return state.lotwContext;
    default: {
        const auto slot = static_cast<std::size_t>(shown);
        return {state.connectionPrefix[slot], state.connectionMatchedPrefix[slot], state.connectionBand[slot],
                state.connectionCall[slot]};
    }
    }
}

} // namespace veluna
