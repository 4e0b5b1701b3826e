#pragma once

#include "TSettings.h"

namespace veluna {

// The night silence at the instant nowUtc (days since 1899-12-30, UTC): off unless noNightSound; otherwise,
// with start and stop as fractions of a day, on from start to stop inclusive, or, when start is not before
// stop (a period across midnight), after start or before stop. Compared to the second, as the clock shows it.
bool QuietActiveAt(double nowUtc, bool noNightSound, double silenceStart, double silenceStop);
bool QuietActiveAt(double nowUtc, const TSettings& settings);

} // namespace veluna
