#pragma once

#include <chrono>
#include <optional>
#include <string_view>

namespace veluna {

// Date-times are days since 1899-12-30 with the time as the fraction of a day.
constexpr double kUnixEpochDays = 25569.0;

double unixSecondsToDateTime(double unixSeconds);
double dateTimeToUnixSeconds(double dateTime);

// The clock behind NowUTC and NowLocal. The system clock by default; for replays and tests it can start at a
// chosen instant and run on from there, or stand still at it.
class Clock {
public:
    Clock() = default;
    static Clock startingAt(double unixSeconds);
    static Clock frozenAt(double unixSeconds);

    // Parses "2026-12-12T12:34:30Z" (seconds optional, "Z" required) into seconds since 1970 UTC.
    static std::optional<double> parseUtc(std::string_view text);

    double unixSeconds() const;
    double NowUTC() const;
    double NowLocal() const;
    // Offset of local time from UTC at the given instant, in seconds.
    static long localOffsetSeconds(double unixSeconds);

private:
    bool frozen_ = false;
    bool shifted_ = false;
    double start_ = 0;                                  // the chosen instant
    std::chrono::steady_clock::time_point startedAt_{}; // when the clock was set to it
};

} // namespace veluna
