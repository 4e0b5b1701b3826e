#pragma once

// Rules of the log import for QSOs before 1994 with stations of the former Soviet Union, when the republic
// showed only in the letters after the prefix (UA1OAB is Franz Josef Land, UB5ABC Ukraine). Three tables in
// order: callsigns beginning with R or U and K as second letter, decided by the third and fourth letters;
// other R and U callsigns; and rows for any callsign, among them the Antarctic 4K1 stations and single
// special stations. Within each table every row whose condition holds overwrites the key.

#include <string>

namespace veluna {

class QsoFacts;

class SovietEraRules {
public:
    // Only for a QSO dated before 1994 whose key is still empty; the caller checks both.
    static void apply(const QsoFacts& qso, std::string& key);

private:
    static void secondLetterK(const QsoFacts& qso, std::string& key);
    static void otherSecondLetter(const QsoFacts& qso, std::string& key);
    static void anyCallsign(const QsoFacts& qso, std::string& key);
};

} // namespace veluna
