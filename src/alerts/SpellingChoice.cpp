#include "SpellingChoice.h"

namespace veluna {

int SpellingChoice::unitMs() const {
    // 6250 / letters per minute, halves to the even neighbour as the keying setting does it.
    const int lpm = 5 * speedPosition + 20;
    if (lpm <= 0)
        return 45;
    int u = 6250 / lpm;
    const int rest2 = 2 * (6250 % lpm);
    if (rest2 > lpm || (rest2 == lpm && u % 2 != 0))
        ++u;
    return u;
}

} // namespace veluna
