/*
 * Maps prefixes that passed to another entity, each with the year of the change. apply reads every
 * row in order and lets each matching row overwrite the key, so a later row beats an earlier one.
 * KG6RAB dated 1978 first gets KH2 and then KH0, because its fourth character is R.
 */
#include "ReassignedPrefixRules.h"

#include "QsoFacts.h"

namespace veluna {

namespace {

// A QSO matches only when its year is strictly below before. also, when set, must hold as well.
struct Row {
    int before; // the year the prefix changed hands
    const char* beginsWith;
    const char* key;
    bool (*also)(const QsoFacts&) = nullptr; // a further condition
};

// A one-letter suffix /C is not one of F, I, K or W, so the normaliser leaves it at the end, where
// this test finds it.
bool endsSlashC(const QsoFacts& q) {
    return q.endsWith("/C");
}
bool endsSlashA(const QsoFacts& q) {
    return q.endsWith("/A");
}
// The fourth character of the normalised callsign, counted from 1.
bool fourthRST(const QsoFacts& q) {
    return q.cIsOneOf(4, "RST");
}

// New Zealand's islands: a one-letter suffix /C (Chatham) or /A (Auckland and Campbell) stays at the end of
// the normalised callsign, while /K (Kermadec) moves to the front as K/ZL1ABC.
constexpr Row kRows[] = {
    {1997, "VS6", "VR2"},
    {1996, "KH7", "KH7K"},
    {1994, "4J1F", "R1M"},
    {1991, "ZS3", "V5"},
    {1990, "KX6", "V7"},
    {1986, "CT2", "CU"},
    {1985, "CY0", "CY9"},
    {1985, "CR9", "XX"},
    {1985, "FB8W", "FT5W"},
    {1985, "FB8X", "FT5X"},
    {1985, "FB8Y", "CE9"},
    {1985, "FB8Z", "FT5Z"},
    {1985, "FC", "TK"},
    {1985, "VS5", "V8"},
    {1985, "ZM7", "ZK3"},
    {1984, "9A", "T7"},
    {1984, "M1", "T7"},
    {1984, "ZL", "ZL7", endsSlashC},
    {1984, "K/ZL", "ZL7", endsSlashC},
    {1984, "K/ZL", "ZL8"},
    {1984, "ZL", "ZL9", endsSlashA},
    {1984, "K/ZL", "ZL9", endsSlashA},
    {1983, "KV4", "KP2"},
    {1982, "FU8", "YJ"},
    {1982, "VP1", "V3"},
    {1982, "VP2A", "V2"},
    {1982, "HM", "HL"},
    {1981, "ZE", "Z2"},
    {1980, "VP2L", "J6"},
    {1980, "VP2S", "J8"},
    {1980, "VR1", "T30"},
    {1980, "VR3", "T32"},
    {1979, "KB6", "KH1"},
    {1979, "KG6", "KH2"},
    {1979, "KG6", "KH0", fourthRST},
    {1979, "KJ6", "KH3"},
    {1979, "KM6", "KH4"},
    {1979, "KP6", "KH5"},
    {1979, "KS6", "KH8"},
    {1979, "KW6", "KH9"},
    {1979, "VP2D", "J7"},
    {1979, "VR4", "H4"},
    {1979, "VR8", "T2"},
    {1978, "FL", "J2"},
    {1976, "CR4", "D4"},
    {1976, "CR5", "S9"},
    {1976, "CR6", "D2"},
    {1976, "CR7", "C9"},
    {1976, "XX7", "C9"},
    {1975, "VP2G", "J3"},
    {1974, "CR3", "J5"},
    {1974, "VP7", "C6"},
    {1972, "MP4B", "A9"},
    {1972, "MP4M", "A4"},
    {1972, "MP4Q", "A7"},
    {1972, "MP4D", "A6"},
    {1972, "MP4T", "A6"},
    {1971, "VR5", "A3"},
};

} // namespace

// before() is false without a date, so no row applies to an undated QSO. VS6ABC dated 1996 gets
// VR2, and the same callsign dated 1997 leaves the key as it was.
void ReassignedPrefixRules::apply(const QsoFacts& qso, std::string& key) {
    for (const Row& row : kRows)
        if (qso.before(row.before) && qso.beginsWith(row.beginsWith) && (!row.also || row.also(qso)))
            key = row.key;
}

} // namespace veluna
