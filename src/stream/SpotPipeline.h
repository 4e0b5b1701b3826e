#pragma once

// The evaluation of every completed line (handleCompletedLine): decoding by kind, duplicate detection, the
// filters, for DX spots the LoTW lookup, the DXCC grade, distance and bearing and the IOTA check, then the
// rows of the DX, Alarm and LoTW views with their colour codes, the announcement and the archive append.

#include "ArchiveAppender.h"
#include "CompletedLineHandler.h"
#include "LineHistory.h"
#include "PipelineState.h"
#include "RepeatHistory.h"
#include "TAnnouncement.h"
#include "TSettings.h"
#include "ViewId.h"

#include <array>
#include <atomic>
#include <filesystem>
#include <string>

namespace veluna {

class AnnouncementQueue;
class Clock;
class DxccCheck;
class IotaCommentCheck;
class LineDecoders;
class LineView;
class LotwUserList;
class PrefixResolver;
class TerminalWriter;

// What the pipeline tells the window; the defaults do nothing.
class PipelineHooks {
public:
    virtual ~PipelineHooks() = default;
    // The view the main window shows.
    virtual ViewId shownView() const { return ViewId::T1; }
    // A capture file is open for the connection: the status bar is left to the capture.
    virtual bool captureActive(int /*connection*/) const { return false; }
    virtual void showStatus(const std::string& /*text*/) {}
    virtual void repaintShownView() {}
    // A spot view was scrolled to its end.
    virtual void viewScrolled(ViewId /*view*/) {}
    // An announcement was put in the queue.
    virtual void announced(const TAnnouncement& /*announcement*/) {}
    // A completed line has been evaluated, whatever the outcome.
    virtual void lineProcessed(int /*connection*/) {}
};

struct SpotViews {
    LineView& dx;
    LineView& alarm;
    LineView& lotw;
    TerminalWriter& terminals;
};

struct SpotServices {
    const LineDecoders& decoders;
    PrefixResolver& resolver;
    const LotwUserList& lotw;
    DxccCheck& dxcc;
    IotaCommentCheck& iota;
    AnnouncementQueue& queue;
    const Clock& clock;
    ArchiveAppender& archives;
};

class SpotPipeline : public CompletedLineHandler {
public:
    // quietActive is the night-silence flag that the main clock maintains.
    SpotPipeline(const TSettings& settings, SpotViews views, SpotServices services,
                 const std::atomic<bool>& quietActive, PipelineHooks& hooks);

    void handleCompletedLine(const CompletedLine& line) override;

    const PipelineState& state() const { return state_; }
    PipelineState& state() { return state_; }
    const RepeatHistory& repeats() const { return repeats_; }

    // The info text of a resolved spot: prefix, country, bearing, distance and CQ zone.
    static std::string infoText(const std::string& prefix, const std::string& country, double bearing,
                                double distanceKm, int cqZone);

private:
    // The rows the line took in each spot view; 0 where it was not written.
    struct Written {
        std::size_t dx = 0, alarm = 0, lotw = 0;
    };

    std::string duplicateKey(const CompletedLine& line) const;
    void filter(const CompletedLine& line);
    void enrichDxSpot(const CompletedLine& line);
    void updateInfoTexts(const CompletedLine& line, const std::string& info);
    Written writeViews(const CompletedLine& line);
    std::size_t writeSpotView(LineView& view, bool& frozen, ViewId id, int limit, const std::string& text);
    void colourAndFinish(const CompletedLine& line, const Written& written);
    void announceDxSpot(const TDxSpot& spot);
    void enqueue(const TAnnouncement& announcement);
    void archive(ArchiveKind kind, const std::string& text) const;

    const TSettings& settings_;
    SpotViews views_;
    SpotServices services_;
    const std::atomic<bool>& quietActive_;
    PipelineHooks& hooks_;
    PipelineState state_;
    std::array<LineHistory, PipelineState::kConnections> connectionHistory_;
    LineHistory globalHistory_;
    RepeatHistory repeats_;
};

} // namespace veluna
