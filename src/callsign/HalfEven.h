#pragma once

#include <cmath>

namespace veluna {

// Rounding to the nearest integer, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
inline long roundHalfEven(double x) {
    const double lower = std::floor(x);
    long n = static_cast<long>(lower);
    const double fraction = x - lower;
    if (fraction > 0.5 || (fraction == 0.5 && n % 2 != 0))
        ++n;
    return n;
}

} // namespace veluna
