/*
 * Evaluates each completed line that the receive path hands over. The line is decoded into the
 * shared TDxSpot and keyed against a per-connection history and a global history. Only a line new
 * on its connection is filtered, and only one that passes all five filter flags goes on. A DX spot
 * is then graded and given its LoTW mark, info texts and IOTA check. The line is then written to
 * the spot views, coloured, announced and archived. PipelineState carries, per connection slot,
 * the prefix, band, call and info text of the last resolved spot, which later spots and the status
 * bar read.
 */
#include "SpotPipeline.h"

#include "MessageCleanup.h"

#include "AnnouncementQueue.h"
#include "ArchiveFile.h"
#include "BandMode.h"
#include "Clock.h"
#include "DxccCheck.h"
#include "GreatCircle.h"
#include "IotaCommentCheck.h"
#include "LineDecoders.h"
#include "LineView.h"
#include "LotwUserList.h"
#include "MessageCleanup.h"
#include "MessageKind.h"
#include "PrefixResolver.h"
#include "TerminalWriter.h"
#include "TextUtil.h"

#include <cmath>

namespace veluna {

namespace {

// A single byte, so it can be replaced in place. For the Japanese language setting it is swapped
// for a two-byte sequence.
constexpr char kDegreeSign = '\xB0';

bool endsWith(const std::string& s, std::string_view end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Rounded to a whole number, halves away from zero, as the status texts show it.
std::string wholeNumber(double value) {
    // Example: 12.5 gives "13", -12.5 gives "-13" and 359.6 gives "360".
    return std::to_string(static_cast<long long>(std::round(value)));
}

// A call that is a beacon is not looked up; "/B" only marks a beacon outside the FR prefixes.
bool lotwLookupWanted(const std::string& call) {
    // Trimmed first so the blank padding of Call does not hide a suffix. "DL1AB/B" and "K1XX/BCN"
    // are skipped, while "FR5AB/B" is still looked up.
    const std::string c = trim(call);
    if (endsWith(c, "/BEACON") || endsWith(c, "/BCN"))
        return false;
    return !endsWith(c, "/B") || c.rfind("FR", 0) == 0;
}

// The grades whose repeats are told apart by Reason; other grades are told apart by IOTA reference
// if gradeCarriesIota accepts them, otherwise they are not repeat-checked.
bool gradeRepeatsByReason(int g) {
    return (g >= 1 && g <= 4) || (g >= 102 && g <= 104);
}

} // namespace

SpotPipeline::SpotPipeline(const TSettings& settings, SpotViews views, SpotServices services,
                           const std::atomic<bool>& quietActive, PipelineHooks& hooks)
    : settings_(settings), views_(views), services_(std::move(services)), quietActive_(quietActive),
      hooks_(hooks) {}

std::string SpotPipeline::infoText(const std::string& prefix, const std::string& country, double bearing,
                                   double distanceKm, int cqZone) {
    // The prefix is followed by two blanks, and the whole is kept to at most 46 bytes before two
    // more. For example "DL", "Germany", 45.4, 812.6 and 14 give "DL  Germany  45°  813 km  WAZ
    // 14".
    std::string text = cut(prefix + "  ", 6) + country;
    text = cut(cut(text, 46) + "  ", 48);
    return text + wholeNumber(bearing) + kDegreeSign + "  " + wholeNumber(distanceKm) + " km  WAZ " +
           std::to_string(cqZone);
}

std::string SpotPipeline::duplicateKey(const CompletedLine& line) const {
    // The key depends on the kind. Spots and announcements are keyed by ShortLine and the WWV
    // family by ArchiveLine, so both need decodeByKind to have run first. Any other line is keyed
    // by its raw message.
    if (isDxSpotKind(line.kind) || isAnnouncementKind(line.kind))
        return LineHistory::keyOf(line.spot.ShortLine);
    if (isWwvFamily(line.kind))
        return LineHistory::keyOf(line.spot.ArchiveLine);
    return LineHistory::keyOf(line.message);
}

void SpotPipeline::filter(const CompletedLine& line) {
    TDxSpot& spot = line.spot;
    // Lines other than DX spots are never filtered out.
    if (!isDxSpotKind(line.kind)) {
        spot.BandOk = spot.ModeOk = spot.ZoneOk = spot.NotSelf = spot.Fresh = true;
        return;
    }
    PrefixResolver& resolver = services_.resolver;
    // The country is read right after resolving, so the zone is the spotter's. An unresolvable
    // spotter gives zone 0.
    const SpotterZoneLookup spotterZone = [&resolver](const std::string& spotter) {
        const std::string prefix = resolver.resolveEntity(spotter);
        return prefix == PrefixResolver::kNoEntity ? 0 : resolver.currentCountry().WazZone;
    };
    const BandModeResult r =
        determineBandAndMode({line.message, spot.Call, spot.Spotter, spot.Comment}, settings_, spotterZone);
    spot.Band = r.band;
    // A mode of ' ' means none was determined, and the mode already in the spot stays.
    if (r.mode != ' ')
        spot.Mode = r.mode;
    spot.BandOk = r.bandOk;
    spot.ModeOk = r.modeOk;
    spot.ZoneOk = r.zoneOk;
    spot.NotSelf = r.notSelf;
}

void SpotPipeline::enrichDxSpot(const CompletedLine& line) {
    TDxSpot& spot = line.spot;
    // Connections are 1..4, and slots are 0..3.
    const auto slot = static_cast<std::size_t>(line.connection - 1);
    if (settings_.DXCC) {
        // The lookup comes before CheckDXCC because CheckDXCC takes IsLotwUser as input.
        if (settings_.LotwSearch && lotwLookupWanted(spot.Call)) {
            const LotwCheck lotw = services_.lotw.CheckLotwUser(spot.Call, settings_.LotwPortable);
            spot.IsLotwUser = lotw.IsLotwUser;
            spot.IsLotwUserByPart = lotw.IsLotwUserByPart;
        }
        const DxccGrade g = services_.dxcc.CheckDXCC(
            {spot.Call, spot.Band, spot.Mode, spot.IsLotwUser, spot.Grade, spot.LotwGrade});
        spot.Grade = g.Grade;
        spot.LotwGrade = g.LotwGrade;
        spot.Reason = g.Reason;
        spot.LotwReason = g.LotwReason;
        // The info texts describe this spot's own entity. A spot that resolved to none (or that a list
        // decided before any resolution) leaves them as they are rather than naming the previous country.
        if (g.resolved) {
            spot.Prefix = g.Prefix;
            state_.connectionPrefix[slot] = g.Prefix;
            state_.connectionMatchedPrefix[slot] = g.MatchedPrefix;
            state_.connectionBand[slot] = spot.Band;
            state_.connectionCall[slot] = spot.Call;
            // Read after CheckDXCC, so this is the entity that check resolved for the call.
            const TCountryRec& country = services_.resolver.currentCountry();
            const GreatCirclePath path =
                greatCirclePath(settings_.MyLat, settings_.MyLong, country.Latitude, country.Longitude);
            const std::string info =
                infoText(g.Prefix, country.Name, path.Azimuth, path.DistanceKm, country.WazZone);
            updateInfoTexts(line, info);
        }
    }
    // Runs whether or not DXCC is set. It takes the connection's stored context, which comes from
    // the last spot on this connection that resolved, not necessarily this one.
    if (IotaCommentCheck::wanted(settings_, spot.Comment, spot.Grade)) {
        IotaCheckInput in;
        in.comment = spot.Comment;
        in.call = spot.Call;
        in.grade = spot.Grade;
        in.spot = {state_.connectionInfo[slot], state_.connectionPrefix[slot],
                   state_.connectionMatchedPrefix[slot], spot.Band, state_.connectionCall[slot]};
        const IotaCheckOutput out = services_.iota.CheckIotaComment(in);
        spot.IotaRef = out.IotaRef;
        spot.Grade = out.Grade;
        // The alarm texts change only when the check returns a context.
        if (out.alarmContext) {
            state_.alarmInfo = out.alarmContext->infoText;
            state_.alarmContext = {out.alarmContext->prefix, out.alarmContext->matchedPrefix,
                                   out.alarmContext->band, out.alarmContext->call};
        }
    }
}

void SpotPipeline::updateInfoTexts(const CompletedLine& line, const std::string& info) {
    const TDxSpot& spot = line.spot;
    const auto slot = static_cast<std::size_t>(line.connection - 1);
    // Taken after enrichDxSpot stored this spot's values in the slot.
    const SpotContext context{state_.connectionPrefix[slot], state_.connectionMatchedPrefix[slot],
                              state_.connectionBand[slot], state_.connectionCall[slot]};
    if (spot.NewOverall) {
        state_.dxInfo = info;
        if (settings_.Language == "JPN") {
            // Only the first degree sign is replaced.
            const std::size_t degree = state_.dxInfo.find(kDegreeSign);
            if (degree != std::string::npos)
                state_.dxInfo.replace(degree, 1, "\x81\x8B");
        }
        state_.dxContext = context;
        if (spot.IsLotwUser) {
            state_.lotwInfo = info;
            state_.lotwContext = context;
        }
    }
    state_.connectionInfo[slot] = info;
    // Either grade above 1 makes this the alarm info.
    if (spot.Grade > 1 || spot.LotwGrade > 1) {
        state_.alarmInfo = info;
        state_.alarmContext = context;
    }
    if (hooks_.captureActive(line.connection))
        return;
    hooks_.showStatus(state_.info(hooks_.shownView()));
}

std::size_t SpotPipeline::writeSpotView(LineView& view, bool& frozen, ViewId id, int limit,
                                        const std::string& text) {
    // The return value counts the rows the text wrapped into.
    const std::size_t rows = view.WriteRow(text);
    // A frozen view is released once its top is within 3 rows of the end. For example, with 100
    // rows, 20 visible and top row 77, 77 + 20 + 3 = 100 unfreezes it.
    if (frozen && view.topRow() + view.visibleRows() + 3 >= view.rowCount())
        frozen = false;
    if (!frozen) {
        view.scrollToEnd();
        hooks_.viewScrolled(id);
    }
    if (static_cast<long long>(view.rowCount()) > limit)
        view.TrimTerminal();
    return rows;
}

SpotPipeline::Written SpotPipeline::writeViews(const CompletedLine& line) {
    Written w;
    const TDxSpot& spot = line.spot;
    // A line already seen on another connection reaches no spot view, so every Written count stays
    // 0.
    if (!spot.NewOverall)
        return w;
    std::string text = tabsAsBlanks(line.message);
    // A partial LoTW match shows " L?" even though IsLotwUser may also be set.
    if (spot.IsLotwUserByPart)
        text += " L?";
    else if (spot.IsLotwUser)
        text += " L";
    w.dx = writeSpotView(views_.dx, state_.dxFrozen, ViewId::DX, settings_.MaxLinesDX, text);
    if (spot.IsLotwUser)
        w.lotw = writeSpotView(views_.lotw, state_.lotwFrozen, ViewId::LOTW, settings_.MaxLinesLOTW, text);
    if (spot.Grade > 1 || spot.LotwGrade > 1 || (isWwvFamily(line.kind) && settings_.AlarmWWV) ||
        (line.kind == TMessageKind::mkTalk && settings_.AlarmTalk)) {
        w.alarm =
            writeSpotView(views_.alarm, state_.alarmFrozen, ViewId::Alarm, settings_.MaxLinesAlarm, text);
    }
    return w;
}

void SpotPipeline::archive(ArchiveKind kind, const std::string& text) const {
    services_.archives.append(kind, text);
}

void SpotPipeline::colourAndFinish(const CompletedLine& line, const Written& w) {
    TDxSpot& spot = line.spot;
    LineView& terminal = views_.terminals.view(line.connection);
    const auto colour = [&](int code, bool alarmRow) {
        // The terminal gets a single code, on its last row only.
        terminal.setCode(terminal.lastRow(), code);
        // Every row of a line wrapped in a spot view carries its colour.
        views_.dx.setCodeOfLastRows(w.dx, code);
        if (alarmRow)
            views_.alarm.setCodeOfLastRows(w.alarm, code);
    };
    const bool archiveNew = spot.NewOverall;
    if (isDxSpotKind(line.kind)) {
        // When the LoTW grade is higher, the spot's Grade and Reason are replaced by the offset
        // LoTW code and LotwReason, and announceDxSpot uses those. For example, Grade 1 and
        // LotwGrade 3 give code 3 + kLotwCodeOffset, and the alarm view is coloured because 3 > 1.
        if (spot.Grade < spot.LotwGrade) {
            const int code = spot.LotwGrade + kLotwCodeOffset;
            colour(code, spot.LotwGrade > 1);
            views_.lotw.setCodeOfLastRows(w.lotw, code);
            spot.Grade = code;
            spot.Reason = spot.LotwReason;
        } else {
            colour(spot.Grade, spot.Grade > 1);
            views_.lotw.setCodeOfLastRows(w.lotw, spot.Grade);
        }
        if (spot.IsLotwUser)
            views_.terminals.ContinueLastRow(line.connection, spot.IsLotwUserByPart ? " L?" : " L");
        announceDxSpot(spot);
        // Of the archive branches, only the DX one skips simulated spots.
        if (archiveNew && settings_.ArchiveDX && !spot.Simulated)
            archive(ArchiveKind::Dx, spot.ArchiveLine);
    } else if (isWwvFamily(line.kind)) {
        colour(kCodeWwv, settings_.AlarmWWV);
        if (archiveNew && settings_.ArchiveWWV)
            archive(ArchiveKind::Wwv, spot.ArchiveLine);
    } else if (isAnnouncementKind(line.kind)) {
        colour(kCodeAnnouncement, false);
        if (archiveNew && settings_.ArchiveANN)
            archive(ArchiveKind::Ann, spot.LongArchiveLine);
    } else if (line.kind == TMessageKind::mkChat) {
        colour(kCodeChat, false);
        if (archiveNew && settings_.ArchiveChat)
            archive(ArchiveKind::Chat, spot.LongArchiveLine);
    } else if (line.kind == TMessageKind::mkTalk) {
        colour(kCodeTalk, settings_.AlarmTalk);
        if (archiveNew && settings_.ArchiveTalk)
            archive(ArchiveKind::Talk, spot.LongArchiveLine);
        // The talk announcement carries no call or detail and is never checked for repeats.
        if (spot.NewOverall && settings_.Sound && !quietActive_)
            enqueue(TAnnouncement{kGradeTalk, "", "", "", "", ""});
    }
}

void SpotPipeline::announceDxSpot(const TDxSpot& spot) {
    if (!spot.NewOverall || !settings_.Sound || quietActive_)
        return;
    const int grade = spot.Grade;
    std::string detail;
    if (gradeRepeatsByReason(grade))
        detail = spot.Reason;
    else if (gradeCarriesIota(grade))
        detail = spot.IotaRef;
    // A suppressed repeat returns before record, so the interval counts from the first alarm. With
    // 10 minutes, alarms at 0 and 5 minutes give one announcement. A third at exactly 10 minutes
    // is announced, because of the millisecond tolerance in isRepeat. Unchecked grades are
    // recorded with an empty detail but never suppressed.
    if (settings_.DeltaTimeRptAlarms > 0) {
        const double now = services_.clock.NowLocal();
        const bool checked = gradeRepeatsByReason(grade) || gradeCarriesIota(grade);
        if (checked && repeats_.isRepeat(grade, spot.Call, detail, now, settings_.DeltaTimeRptAlarms))
            return;
        repeats_.record(grade, spot.Call, detail, now);
    }
    enqueue(TAnnouncement{grade, spot.Call, spot.IotaRef, spot.Reason, spot.Prefix, spot.FreqText});
}

void SpotPipeline::enqueue(const TAnnouncement& announcement) {
    services_.queue.enqueue(announcement);
    // The hooks get the announcement as fieldsForGrade shapes it.
    hooks_.announced(fieldsForGrade(announcement));
}

void SpotPipeline::handleCompletedLine(const CompletedLine& line) {
    TDxSpot& spot = line.spot;
    services_.decoders.decodeByKind(line.kind, line.layout, line.message, line.chatGroup, spot);

    const std::string key = duplicateKey(line);
    LineHistory& own = connectionHistory_[static_cast<std::size_t>(line.connection - 1)];
    // Both lookups happen before either history is pushed. A line seen only on another connection
    // is therefore still filtered, coloured and announced on this terminal, but not written to the
    // spot views.
    spot.NewOnConnection = !own.contains(key);
    spot.NewOverall = !globalHistory_.contains(key);

    if (spot.NewOnConnection) {
        filter(line);
        if (spot.BandOk && spot.ModeOk && spot.ZoneOk && spot.NotSelf && spot.Fresh) {
            if (isDxSpotKind(line.kind))
                enrichDxSpot(line);
            const Written written = writeViews(line);
            colourAndFinish(line, written);
            hooks_.repaintShownView();
        }
    }

    // Every line is pushed to its connection's history, even a filtered or repeated one. The
    // global history takes only keys it did not already hold.
    own.push(key);
    if (spot.NewOverall)
        globalHistory_.push(key);
    // Reported for every line, whatever the filters decided.
    hooks_.lineProcessed(line.connection);
}

} // namespace veluna
