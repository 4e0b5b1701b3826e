#pragma once

// The "DX de " line the spot simulator builds from its fields, and the rule that enables its Send button.
// Plain C++: the window only collects the fields.

#include <string>
#include <string_view>

namespace veluna {

struct SimulatedSpotFields {
    std::string frequency; // kHz as typed, "," or "." as the decimal mark
    std::string call;
    std::string comment;
    std::string logger;
    int hour = 0;
    int minute = 0;
};

class SpotSimulatorLine {
public:
    static constexpr std::size_t kFrequencyLength = 10;
    static constexpr std::size_t kCallLength = 12;
    static constexpr std::size_t kCommentLength = 30;
    static constexpr std::size_t kLoggerLength = 9;

    // The first "," becomes "."; without a "." one decimal ".0" is added; one decimal is kept.
    static std::string frequencyText(std::string_view typed);
    // The standard layout: frequency ending in column 24 when it fits, call in columns 27-38, comment in
    // 40-70, the time as "HHMMZ" in 71-75, then " T".
    static std::string build(const SimulatedSpotFields& fields);
    // Send needs a frequency, a call and a logger.
    static bool complete(const SimulatedSpotFields& fields);
    // Characters the frequency field takes while it has the focus.
    static bool frequencyCharAccepted(char c);
};

} // namespace veluna
