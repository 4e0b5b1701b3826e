#include "DxSpotDecoder.h"

#include "DxSpotFields.h"
#include "SpotAge.h"
#include "TextPos.h"
#include "TextUtil.h"
#include "UtcStamp.h"

#include <array>

namespace veluna {

namespace {

constexpr std::size_t kCallWidth = 12;
constexpr std::size_t kCommentCapacity = 31;
constexpr std::size_t kArchiveCapacity = 79;

std::string blanks(long n) {
    return n > 0 ? std::string(static_cast<std::size_t>(n), ' ') : std::string();
}

// A comment whose first word is a "+" signal report loses that word (at most five bytes) in the short
// line, so that the same spot with a different report is still recognised as a repeat.
std::string commentForShortLine(std::string comment) {
    if (!comment.empty() && comment[0] == '+')
        for (std::size_t i = 0; i < 5 && i < comment.size() && comment[i] != ' '; ++i)
            comment[i] = ' ';
    return comment;
}

// The 40-byte tail of a DX archive line: the comment, then the spotter between "<" and ">" ending at 40.
std::string archiveTail(std::string_view comment, std::string_view spotter) {
    std::string tail(39, ' ');
    tail += '>';
    tail.replace(0, std::min<std::size_t>(comment.size(), kCommentCapacity),
                 comment.substr(0, kCommentCapacity));
    const std::size_t l = spotter.size(); // at most 12
    tail[38 - l] = '<';
    tail.replace(39 - l, l, spotter);
    return tail;
}

// The frequency column of a DX archive line: p3 blanks in front put the "." on the 8th byte, blanks after
// fill 11 bytes. A frequency that cannot be aligned that way (no ".", or ten digits and more before it)
// gives up only the blanks in front it has no room for, so the call still starts in column 12.
std::string archiveFrequency(std::string_view freq, long p3) {
    std::string field = blanks(p3) + std::string(freq);
    if (field.size() > 11) {
        const std::size_t leading = field.find_first_not_of(' ');
        field.erase(0, std::min(leading == std::string::npos ? field.size() : leading, field.size() - 11));
    }
    return padRight(field, 11);
}

// Bytes from..to of line (1-based, inclusive) as a view, clipped to the line.
std::string_view columnView(std::string_view line, std::size_t from, std::size_t to) {
    return from > line.size() ? std::string_view() : line.substr(from - 1, to - from + 1);
}

// Where a standard line holds its frequency: the columns by the position of its "." and the blanks the
// 11-byte frequency text adds after them.
struct FrequencyArea {
    std::string_view columns;
    std::size_t blanksAfter;
};

FrequencyArea standardFrequencyArea(std::string_view message) {
    if (pos(message, ".") == 24)
        return charAt(message, 16) == ' ' ? FrequencyArea{columnView(message, 17, 26), 1}
                                          : FrequencyArea{columnView(message, 16, 24), 2};
    return charAt(message, 15) == ' ' ? FrequencyArea{columnView(message, 16, 26), 0}
                                      : FrequencyArea{columnView(message, 15, 23), 2};
}

} // namespace

std::string DxSpotDecoder::standardFreqText(std::string_view message) {
    const FrequencyArea area = standardFrequencyArea(message);
    std::string freq = std::string(area.columns) + blanks(static_cast<long>(area.blanksAfter));
    if (!freq.empty() && freq[0] == ':')
        freq[0] = ' ';
    return freq;
}

std::string DxSpotDecoder::spotterOf(std::string_view message) {
    return cut(copyText(message, 7, pos(message, ":") - 7), 12);
}

std::string DxSpotDecoder::shortSpotter(std::string_view spotter) {
    std::string s = cut(spotter, 6);
    const std::size_t dash = s.find('-');
    if (dash != std::string::npos)
        s.resize(dash);
    return s;
}

void DxSpotDecoder::fillFromColumns(std::string_view message, TDxSpot& spot, std::string_view time,
                                    bool upperSpotterInTail) const {
    spot.Spotter = spotterOf(message);
    spot.Call = fitRight(column(message, 27, 38), kCallWidth);
    fillRecords(spot, time, upperSpotterInTail);
}

void DxSpotDecoder::fillRecords(TDxSpot& spot, std::string_view time, bool upperSpotterInTail) const {
    spot.Fresh = SpotAge(settings_, clock_).freshByTime(time);

    const UtcStamp now = UtcStamp::now(clock_);
    const std::string date = now.day2() + "-" + std::string(now.monthName()) + "-" + now.yy();
    const std::string spotter = upperSpotterInTail ? upper(spot.Spotter) : spot.Spotter;
    spot.ArchiveLine = cut(fitRight(spot.FreqText, 11) + spot.Call + date + " " + fitRight(time, 5) + " " +
                               archiveTail(spot.Comment, spotter),
                           kArchiveCapacity);

    std::string freq = trim(spot.FreqText);
    const std::size_t dot = freq.find('.');
    if (dot != std::string::npos)
        freq.resize(dot);
    spot.ShortLine = cut("DX de " + shortSpotter(spot.Spotter), 12) + " " + freq + " " + spot.Call + " " +
                     cut(commentForShortLine(spot.Comment), 22) + " " + std::string(time);
}

void DxSpotDecoder::decodeStandardLine(std::string_view message, TDxSpot& spot) const {
    spot.FreqText = standardFreqText(message);
    spot.Comment = column(message, 40, 70);
    fillFromColumns(message, spot, column(message, 71, 75), true);
}

bool DxSpotDecoder::standardColumnsHold(std::string_view message) {
    const std::optional<DxSpotFields> fields = readDxSpotFields(message);
    if (!fields)
        return true;
    // Compared as views: this runs for every standard line.
    const auto blanksOff = [](std::string_view s) {
        const std::size_t first = s.find_first_not_of(' ');
        return first == std::string_view::npos ? std::string_view()
                                               : s.substr(first, s.find_last_not_of(' ') - first + 1);
    };
    // The frequency area as the standard layout reads it (its leading ":" counts as a blank).
    std::string_view freq = standardFrequencyArea(message).columns;
    if (!freq.empty() && freq.front() == ':')
        freq.remove_prefix(1);
    return blanksOff(freq) == fields->frequency &&
           blanksOff(columnView(message, 27, 38)) == fields->call.substr(0, kCallWidth) &&
           columnView(message, 71, 75) == fields->time;
}

bool DxSpotDecoder::decodeFieldLine(std::string_view message, TDxSpot& spot) const {
    const std::optional<DxSpotFields> fields = readDxSpotFields(message);
    if (!fields)
        return false;
    spot.Spotter = cut(fields->spotter, 12);
    spot.Call = fitRight(cut(fields->call, kCallWidth), kCallWidth);
    // Aligned as in a standard line: the "." on the 8th byte of 11 where there is room for it.
    spot.FreqText = archiveFrequency(fields->frequency, 8 - pos(fields->frequency, "."));
    spot.Comment = fitRight(cut(fields->comment, kCommentCapacity), kCommentCapacity);
    fillRecords(spot, fields->time, true);
    return true;
}

void DxSpotDecoder::decodeCompactLine(std::string_view message, TDxSpot& spot) const {
    // The compact frequency is 10 bytes wide; the archive line puts a blank after it.
    spot.FreqText = column(message, 17, 26);
    std::string comment;
    if (message.size() > 45)
        comment = cut(copyFrom(message, 46), kCommentCapacity);
    spot.Comment = fitRight(comment, kCommentCapacity);
    fillFromColumns(message, spot, column(message, 40, 44), false);
}

void DxSpotDecoder::decodeNodeRecord(std::string& message, TDxSpot& spot) const {
    // Seven "^" separators, each deleted once found; the positions found delimit the fields.
    std::string record = message;
    std::array<long, 8> at{};
    for (std::size_t i = 1; i <= 7; ++i) {
        at[i] = pos(record, "^");
        deleteText(record, at[i], 1);
    }
    const auto field = [&](std::size_t k) { return copyText(record, at[k], at[k + 1] - at[k]); };
    spot.FreqText = field(1);
    spot.Call = cut(field(2), kCallWidth);
    std::string date = cut(field(3), 11);
    const std::string time = cut(field(4), 5);
    spot.Comment = cut(field(5), kCommentCapacity);
    spot.Spotter = cut(field(6), 11);

    spot.Fresh = SpotAge(settings_, clock_).freshByDateAndTime(date, time);

    const long spotterLength = static_cast<long>(spot.Spotter.size());
    const long freqLength = static_cast<long>(spot.FreqText.size());
    const long p1 = 17 - spotterLength - freqLength;
    spot.Call = fitRight(spot.Call, kCallWidth);
    const long p2 = kCommentCapacity - static_cast<long>(spot.Comment.size());
    const long p3 = 8 - pos(spot.FreqText, ".");
    long p5 = 0;
    if (static_cast<long>(spot.Comment.size()) > 38 - spotterLength)
        spot.Comment.resize(static_cast<std::size_t>(38 - spotterLength));
    else
        p5 = 38 - spotterLength - static_cast<long>(spot.Comment.size());

    // The archive date is day-Mon-yy in 9 bytes: a single-digit day gets a blank in front, the century goes.
    if (date.size() == 10)
        date.insert(0, " ");
    deleteText(date, 8, 2);

    message = cut("DX de " + spot.Spotter + ":" + blanks(p1) + spot.FreqText + "  " + spot.Call + " " +
                      spot.Comment + blanks(p2) + time,
                  255);
    spot.ArchiveLine = cut(archiveFrequency(spot.FreqText, p3) + spot.Call + fitLeft(date, 9) + " " +
                               fitRight(time, 5) + " " + spot.Comment + blanks(p5) + "<" + spot.Spotter + ">",
                           kArchiveCapacity);
    spot.ShortLine = cut("DX de " + shortSpotter(spot.Spotter), 12) + " " + spot.FreqText + " " + spot.Call +
                     " " + cut(spot.Comment, 22) + " " + time;
}

} // namespace veluna
