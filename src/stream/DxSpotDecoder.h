#pragma once

// Decodes a DX spot into the current spot: the two "DX de " layouts and the node record "PC11^".

#include "Clock.h"
#include "TDxSpot.h"
#include "TSettings.h"

#include <string>
#include <string_view>

namespace veluna {

class DxSpotDecoder {
public:
    DxSpotDecoder(const TSettings& settings, const Clock& clock) : settings_(settings), clock_(clock) {}

    // Standard layout ('P'): spotter, frequency, call, comment, time, the archive line and the short line.
    void decodeStandardLine(std::string_view message, TDxSpot& spot) const;
    // Compact layout ('C').
    void decodeCompactLine(std::string_view message, TDxSpot& spot) const;
    // A line the column layouts do not fit, read by its fields (see DxSpotFields); false, and the spot
    // unchanged, when it lacks one of them.
    bool decodeFieldLine(std::string_view message, TDxSpot& spot) const;
    // Node record "PC11^freq^call^date^time^comment^spotter^...~": fills the spot and replaces the message
    // by the equivalent standard "DX de " line, which is what the windows show.
    void decodeNodeRecord(std::string& message, TDxSpot& spot) const;

    // The 11-byte frequency text of a standard line, its "." normally the 8th byte.
    static std::string standardFreqText(std::string_view message);
    // Whether the columns of a line recognised as standard give the same spotter-frequency-call-time as its
    // fields. They do not when a long spotter or frequency pushed the fields out of their columns.
    static bool standardColumnsHold(std::string_view message);

private:
    // The fields both layouts share; freqText and its width in the archive line differ.
    void fillFromColumns(std::string_view message, TDxSpot& spot, std::string_view time,
                         bool upperSpotterInTail) const;
    // The time's freshness, the archive line and the short line, from the fields already in the spot.
    void fillRecords(TDxSpot& spot, std::string_view time, bool upperSpotterInTail) const;
    static std::string spotterOf(std::string_view message);
    static std::string shortSpotter(std::string_view spotter);

    const TSettings& settings_;
    const Clock& clock_;
};

} // namespace veluna
