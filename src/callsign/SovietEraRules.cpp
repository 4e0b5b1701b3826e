/*
 * Maps Soviet-era callsigns to entity keys by the characters at fixed positions. apply sends an R
 * or U callsign to exactly one of the first two tables, split by whether the second letter is K,
 * and then runs anyCallsign for every callsign, so the rows there can override what the first
 * tables set. Most rows assign without looking at the key already there, so the last matching row
 * wins. When nothing matches, the key stays empty for the steps after this one.
 */
#include "SovietEraRules.h"

#include "QsoFacts.h"

namespace veluna {

void SovietEraRules::apply(const QsoFacts& qso, std::string& key) {
    const bool rOrU = qso.c(1) == 'R' || qso.c(1) == 'U';
    if (rOrU && qso.c(2) == 'K')
        secondLetterK(qso, key);
    if (rOrU && qso.c(2) != 'K')
        otherSecondLetter(qso, key);
    anyCallsign(qso, key);
}

// UK1.., RK1.. and so on: the third character names the republic, the fourth tells some apart.
void SovietEraRules::secondLetterK(const QsoFacts& q, std::string& key) {
    // LY, YL and ES are given only before 1991. A UK2B callsign dated 1992 matches nothing here
    // and keeps its key.
    const bool before1991 = q.before(1991);
    switch (q.c(3)) {
    case '0':
    case '9':
        key = "UA9";
        break;
    case '1':
        // UK1PAB gives R1F, UK1ABC gives UA.
        key = q.cIsOneOf(4, "OP") ? "R1F" : "UA";
        break;
    case '2':
        // Unlike the flat tables, this is an else-if chain, so the first matching letter decides:
        // UK2F gives UA2.
        if (q.cIsOneOf(4, "ACILOSW"))
            key = "EU";
        else if (q.c(4) == 'F')
            key = "UA2";
        else if (q.cIsOneOf(4, "BP") && before1991)
            key = "LY";
        else if (q.cIsOneOf(4, "GQ") && before1991)
            key = "YL";
        else if (q.cIsOneOf(4, "RT") && before1991)
            key = "ES";
        break;
    case '3':
    case '4':
        key = "UA";
        break;
    case '5':
        key = "ER";
        break;
    case '6':
        if (q.cIsOneOf(4, "CDK"))
            key = "4K";
        else if (q.cIsOneOf(4, "FOQV"))
            key = "4L";
        else if (q.c(4) == 'G')
            key = "EK";
        else
            key = "UA";
        break;
    case '7':
        key = "UN";
        break;
    case '8':
        // A fourth letter in none of these sets leaves the key unchanged.
        if (q.cIsOneOf(4, "BEHWY"))
            key = "EZ";
        else if (q.cIsOneOf(4, "JRS"))
            key = "EY";
        else if (q.cIsOneOf(4, "MNPQ"))
            key = "EX";
        else if (q.cIsOneOf(4, "ACDFGILOTUZ"))
            key = "UK";
        break;
    default:
        break;
    }
}

void SovietEraRules::otherSecondLetter(const QsoFacts& q, std::string& key) {
    const char c2 = q.c(2);
    const bool before1991 = q.before(1991);
    // These rows run one after another, each overwriting. UA1OAB first gets UA (A, then 1) and
    // then R1F (A or V, 1, O).
    if (q.cIsOneOf(2, "AVWXZ") && q.cIsOneOf(3, "1346"))
        key = "UA";
    if (q.cIsOneOf(2, "AVWXZ") && q.cIsOneOf(3, "09"))
        key = "UA9";
    if (c2 == 'N' && q.c(3) == '1')
        key = "UA";
    if (q.cIsOneOf(2, "AV") && q.c(3) == '1' && q.cIsOneOf(4, "OP"))
        key = "R1F";
    if (q.cIsOneOf(2, "AZ") && q.c(3) == '2')
        key = "UA2";
    if (q.cIsOneOf(2, "BTY"))
        key = "UT";
    static constexpr struct {
        char second;
        const char* key;
    } kRepublics[] = {{'C', "EU"}, {'D', "4K"}, {'F', "4L"}, {'G', "EK"}, {'H', "EZ"},
                      {'I', "UK"}, {'J', "EY"}, {'L', "UN"}, {'M', "EX"}, {'O', "ER"}};
    // The republic follows from the second letter alone, whatever digit comes third.
    for (const auto& r : kRepublics)
        if (c2 == r.second)
            key = r.key;
    if (before1991 && c2 == 'P')
        key = "LY";
    if (before1991 && c2 == 'Q')
        key = "YL";
    // c2 == 'R' covers the UR callsigns; the RU2 test covers the R callsigns with U as second
    // letter.
    if (before1991 && (c2 == 'R' || q.beginsWith("RU2")))
        key = "ES";
}

void SovietEraRules::anyCallsign(const QsoFacts& q, std::string& key) {
    // EK callsigns take the same digit split as UA and UA9 above.
    const bool ek = q.c(1) == 'E' && q.c(2) == 'K';
    if (ek && q.cIsOneOf(3, "1346"))
        key = "UA";
    if (ek && q.c(3) == '1' && q.cIsOneOf(4, "OP"))
        key = "R1F";
    if (ek && q.cIsOneOf(3, "09"))
        key = "UA9";
    if (q.c(1) == 'E' && q.c(2) == 'U' && q.c(3) == '2')
        key = "EU";
    if (q.c(1) == 'E' && q.cIsOneOf(2, "XZ") && q.c(3) == '5')
        key = "UT";
    const bool fourK = q.beginsWith("4K");
    // The Soviet Antarctic stations: those on the South Shetlands by callsign, the others Antarctica.
    if (fourK && q.c(3) == '1' && q.in("4K1"))
        key = "VP8S";
    if (fourK && q.c(3) == '1' && !q.in("4K1"))
        key = "CE9";
    if (fourK && q.c(3) == '2')
        key = "R1F";
    if (fourK && q.c(3) == '3')
        key = "UA";
    if (fourK && q.c(3) == '4')
        key = "UA9";
    if (q.beginsWith("RM2") || q.beginsWith("RZ2"))
        key = "EU";
    // The single-station lists come last, so they override any prefix-based key. A callsign in
    // several lists keeps the last one, down to R1F.
    if (q.in("UA-a"))
        key = "UA";
    if (q.in("4L"))
        key = "4L";
    if (q.in("EU"))
        key = "EU";
    // The YL list counts only before 1991.
    if (q.in("YL") && q.before(1991))
        key = "YL";
    if (q.in("UN"))
        key = "UN";
    if (q.in("UA-b"))
        key = "UA";
    if (q.in("R1F"))
        key = "R1F";
}

} // namespace veluna
