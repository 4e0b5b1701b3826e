/*
 * Builds all the parts of a run and wires them together through references. Members are
 * initialised in declaration order, so every part that another part refers to already exists when
 * it is handed over. holdFlag() looks up the freeze flag of a view, which lives either in the
 * pipeline state or in the receive state.
 */
#include "EngineParts.h"

namespace veluna {

// The views are declared first, so their addresses can be passed to the terminal writer and the
// pipeline here.
EngineParts::EngineParts(const TSettings& settings, const Clock& clock,
                         const std::filesystem::path& dataFolder, TerminalHooks& terminalHooks,
                         PipelineHooks& pipelineHooks)
    : terminals_({&view(ViewId::T1), &view(ViewId::T2), &view(ViewId::T3), &view(ViewId::T4)}, receive_,
                 settings, terminalHooks),
      decoders_(settings, clock), countryTable_(dataFolder / "COUNTRY.DAT"),
      resolver_(countryTable_, settings), dxccCheck_(dxcc_, resolver_, settings),
      iotaCheck_(iota_, iotaLast_), archives_(dataFolder),
      pipeline_(settings, SpotViews{view(ViewId::DX), view(ViewId::Alarm), view(ViewId::LOTW), terminals_},
                SpotServices{decoders_, resolver_, lotw_, dxccCheck_, iotaCheck_, queue_, clock, archives_},
                soundFlags_.QuietActive, pipelineHooks),
      receivePath_(receive_, spot_, terminals_, decoders_, settings, terminalHooks, pipeline_) {
    applyLineLength(settings.MaxLineLength);
}

void EngineParts::applyLineLength(int maxLineLength) {
    for (auto& v : views_)
        v.setMaxLineLength(maxLineLength);
}

bool& EngineParts::holdFlag(ViewId id) {
    PipelineState& state = pipeline_.state();
    switch (id) {
    case ViewId::DX:
        return state.dxFrozen;
    case ViewId::Alarm:
        return state.alarmFrozen;
    case ViewId::LOTW:
        return state.lotwFrozen;
    default:
        // Any other id is taken as connection number id + 1. The flag is returned by reference so
        // that the caller can set it.
        return receive_.connection(static_cast<int>(id) + 1).ScrollFrozen;
    }
}

} // namespace veluna
