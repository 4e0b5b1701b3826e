#pragma once

// Bands and modes of a logged QSO as the DXCC imports map them to the columns of a DXCC record.

#include "TDxccRec.h"

#include <optional>
#include <string>
#include <string_view>

namespace veluna {

class AdifBand {
public:
    // The band text of a frequency in MHz ("20M" for 14.074); empty outside the bands that have a column
    // (both ends of each band included).
    static std::string fromFrequency(double mhz);
    // A FREQ field read as a number of MHz; nothing when it is not one.
    static std::optional<double> parseFrequency(std::string_view text);
    // The band column of a band text ("160M" ... "6M", "2M"); nothing for any other text.
    static std::optional<DxccColumn> column(std::string_view bandText);
    // The mode column of a mode ("CW", "SSB", "RTTY" for the digital column); nothing for any other mode.
    static std::optional<DxccColumn> modeColumn(std::string_view mode);
};

} // namespace veluna
