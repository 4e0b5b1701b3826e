#pragma once

// Everything a run keeps from line to line, wired together: the seven views, the receive state, the
// country table, the award databases, the LoTW list, the announcement queue, the spot pipeline and the
// receive path. Plain C++: the engine drives it from its event loop, tests and replays drive it directly.

#include "AnnouncementQueue.h"
#include "ArchiveAppender.h"
#include "Clock.h"
#include "CountryTable.h"
#include "DxccCheck.h"
#include "DxccDatabase.h"
#include "IotaCommentCheck.h"
#include "IotaDatabase.h"
#include "IotaLastReferences.h"
#include "LineDecoders.h"
#include "LineView.h"
#include "LotwUserList.h"
#include "NodeDirectory.h"
#include "PrefixResolver.h"
#include "ReceivePath.h"
#include "ReceiveState.h"
#include "SoundFlags.h"
#include "SpotPipeline.h"
#include "TDxSpot.h"
#include "TSettings.h"
#include "TerminalHooks.h"
#include "TerminalWriter.h"
#include "ViewId.h"

#include <array>
#include <filesystem>

namespace veluna {

class EngineParts {
public:
    EngineParts(const TSettings& settings, const Clock& clock, const std::filesystem::path& dataFolder,
                TerminalHooks& terminalHooks, PipelineHooks& pipelineHooks);
    EngineParts(const EngineParts&) = delete;
    EngineParts& operator=(const EngineParts&) = delete;

    LineView& view(ViewId id) { return views_[static_cast<std::size_t>(id)]; }
    // The view's hold flag: set while the operator has scrolled it away from its newest row.
    bool& holdFlag(ViewId id);
    const LineView& view(ViewId id) const { return views_[static_cast<std::size_t>(id)]; }
    // The line length of every view follows the settings.
    void applyLineLength(int maxLineLength);

    ReceivePath& receivePath() { return receivePath_; }
    ReceiveState& receiveState() { return receive_; }
    TDxSpot& spot() { return spot_; }
    SpotPipeline& pipeline() { return pipeline_; }
    CountryTable& countryTable() { return countryTable_; }
    PrefixResolver& resolver() { return resolver_; }
    LotwUserList& lotwUsers() { return lotw_; }
    DxccDatabase& dxcc() { return dxcc_; }
    IotaDatabase& iota() { return iota_; }
    IotaLastReferences& iotaLast() { return iotaLast_; }
    NodeDirectory& nodeDirectory() { return nodes_; }
    AnnouncementQueue& queue() { return queue_; }
    // The records on their way to the archives: written together, at the latest within a second.
    ArchiveAppender& archives() { return archives_; }
    // The night silence and the busy count, shared with the announcement thread.
    SoundFlags& soundFlags() { return soundFlags_; }
    std::atomic<bool>& quietActive() { return soundFlags_.QuietActive; }

private:
    std::array<LineView, 7> views_;
    ReceiveState receive_;
    TDxSpot spot_;
    TerminalWriter terminals_;
    LineDecoders decoders_;
    CountryTable countryTable_;
    PrefixResolver resolver_;
    LotwUserList lotw_;
    DxccDatabase dxcc_;
    DxccCheck dxccCheck_;
    IotaDatabase iota_;
    IotaLastReferences iotaLast_;
    IotaCommentCheck iotaCheck_;
    AnnouncementQueue queue_;
    ArchiveAppender archives_;
    NodeDirectory nodes_;
    SoundFlags soundFlags_;
    SpotPipeline pipeline_;
    ReceivePath receivePath_;
};

} // namespace veluna
