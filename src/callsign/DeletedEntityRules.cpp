/*
 * Sets the entity key for a QSO made during the lifetime of a deleted entity. A constant table of
 * rows pairs a callsign test with a first and last date and the key to use. apply walks every row
 * in table order, and each row that applies overwrites the key. Rows only ever write a key and
 * never clear one, so a QSO that no row applies to keeps the key the caller passed in.
 */
#include "DeletedEntityRules.h"

#include "QsoFacts.h"

namespace veluna {

namespace {

// The start bound of a row that has none; as a yyyymmdd integer, 0 lies below every real date.
constexpr int kOpenStart = 0;

struct Row {
    // A captureless lambda converted to a plain function pointer, so the whole table can be
    // constexpr.
    bool (*matches)(const QsoFacts&);
    int from;  // yyyymmdd, kOpenStart for none
    int until; // yyyymmdd
    // The key written when the row applies; every key in this table begins with an asterisk.
    const char* key;
};

constexpr Row kRows[] = {
    {[](const QsoFacts& q) { return q.in("1B"); }, 19670504, 19750630, "*1B"},
    {[](const QsoFacts& q) { return q.in("1G"); }, 19670504, 19780228, "*1G"},
    {[](const QsoFacts& q) { return q.in("1M"); }, kOpenStart, 19720715, "*1M"},
    {[](const QsoFacts& q) { return q.beginsWith("4W"); }, kOpenStart, 19900521, "*4W/Y"},
    {[](const QsoFacts& q) { return q.in("7J1"); }, 19760530, 19801130, "*7J1"},
    {[](const QsoFacts& q) { return q.contains("8Z4"); }, kOpenStart, 19811225, "*8Z4"},
    {[](const QsoFacts& q) { return q.c(1) == 'D' && q.c(2) >= 'A' && q.c(2) <= 'M'; }, kOpenStart, 19730916,
     "*DLEX"},
    {[](const QsoFacts& q) {
         // DM passes both this test and the *DLEX test above, since D is followed by a letter in
         // A-M. The date ranges split them: 19730916 and earlier gives *DLEX, and 19730917 to
         // 19901002 gives *Y2.
         return (q.c(1) == 'Y' && q.c(2) >= '2' && q.c(2) <= '9') || q.beginsWith("DM");
     },
     19730917, 19901002, "*Y2"},
    {[](const QsoFacts& q) { return q.in("J2/A"); }, kOpenStart, 19910330, "*J2/A"},
    {[](const QsoFacts& q) { return q.beginsWith("AC3"); }, kOpenStart, 19750430, "*AC3"},
    {[](const QsoFacts& q) { return q.beginsWith("AC4"); }, kOpenStart, 19740530, "*AC4"},
    {[](const QsoFacts& q) { return q.in("CR1O"); }, kOpenStart, 19760914, "*CR1O"},
    {[](const QsoFacts& q) { return q.beginsWith("FH"); }, kOpenStart, 19750705, "*FH/C"},
    {[](const QsoFacts& q) { return q.beginsWith("KR6"); }, kOpenStart, 19720514, "*KR6"},
    {[](const QsoFacts& q) { return (q.contains("KS4") && !q.in("KS4-not")) || q.in("KS4"); }, kOpenStart,
     19720831, "*KS4"},
    {[](const QsoFacts& q) { return q.beginsWith("KZ5"); }, kOpenStart, 19790930, "*KZ5"},
    {[](const QsoFacts& q) { return q.c(1) == 'O' && q.cIsOneOf(2, "KLM"); }, kOpenStart, 19921231, "*OKEX"},
    {[](const QsoFacts& q) { return q.in("P2/P"); }, kOpenStart, 19750915, "*P2/P"},
    {[](const QsoFacts& q) { return q.in("P2/G"); }, kOpenStart, 19750915, "*P2/G"},
    {[](const QsoFacts& q) { return q.beginsWith("ST0") && !q.in("ST0-not"); }, 19720507, 19941231, "*ST0"},
    {[](const QsoFacts& q) { return q.beginsWith("VQ1") || q.in("VQ1"); }, kOpenStart, 19740531, "*VQ1"},
    {[](const QsoFacts& q) { return q.in("VQ9A"); }, kOpenStart, 19760628, "*VQ9A"},
    {[](const QsoFacts& q) { return q.in("VQ9D"); }, kOpenStart, 19760628, "*VQ9D"},
    {[](const QsoFacts& q) { return q.in("VQ9F"); }, kOpenStart, 19760628, "*VQ9F"},
    {[](const QsoFacts& q) { return q.beginsWith("VS9A"); }, kOpenStart, 19900521, "*VS9A"},
    {[](const QsoFacts& q) { return q.beginsWith("VS9H"); }, kOpenStart, 19671129, "*VS9H"},
    {[](const QsoFacts& q) { return q.beginsWith("VS9K"); }, kOpenStart, 19820310, "*VS9K"},
    {[](const QsoFacts& q) { return q.in("ZS0"); }, kOpenStart, 19940228, "*ZS0"},
    {[](const QsoFacts& q) { return (q.beginsWith("ZS9") && !q.endsWith("/1")) || q.in("ZS9"); }, 19770901,
     19940228, "*ZS9"},
};

} // namespace

// The && chain short-circuits. The callsign test runs only for a dated QSO that lies inside the
// row's date bounds. A QSO without a date passes no row, and key is left as it came in.
void DeletedEntityRules::apply(const QsoFacts& qso, std::string& key) {
    // The loop does not stop at a match, so a later matching row replaces the key an earlier one
    // wrote.
    for (const Row& row : kRows)
        if (qso.hasDate() && qso.from(row.from) && qso.until(row.until) && row.matches(qso))
            key = row.key;
}

} // namespace veluna
