/*
 * Builds the DXCC statistics table from the letters of one display. compute keeps one entry per
 * record, holding a normalised letter for each row and, in the mixed row, the best letter of CW,
 * SSB and DI. It also counts entities per group. counts and list then read only these stored
 * letters, so a change to the database needs a new compute.
 */
#include "DxccStatistics.h"

#include "LanguageText.h"
#include "TDxccRec.h"
#include "TextUtil.h"

namespace veluna {

namespace {

// Any letter is reduced to one of the four that the counts know, according to its display rank. A
// rank outside 1 to 3 becomes not worked.
char normalised(char letter) {
    switch (DxccDisplayLetters::rank(letter)) {
    case 3:
        return kHighest;
    case 2:
        return kConfirmed;
    case 1:
        return kWorked;
    default:
        return kNotWorked;
    }
}

// This decides whether a letter belongs to a column of the list. For example, 'A' is counted under
// QSO, QSL and highest.
bool counted(char letter, StatColumn column) {
    switch (column) {
    case StatColumn::Qso:
        return letter != kNotWorked;
    case StatColumn::Qsl:
        return letter == kConfirmed || letter == kHighest;
    case StatColumn::NotWorked:
        return letter == kNotWorked;
    case StatColumn::Worked:
        return letter == kWorked;
    case StatColumn::Confirmed:
        return letter == kConfirmed;
    case StatColumn::Highest:
        return letter == kHighest;
    }
    return false;
}

} // namespace

DxccStatistics DxccStatistics::compute(const std::vector<TDxccRec>& records, DxccDisplay display) {
    DxccStatistics s;
    for (const TDxccRec& rec : records) {
        Entity e;
        e.prefix = trimRight(rec.Prefix);
        e.deleted = rec.deleted();
        // Index c + 1 is used because row 0 is the mixed row. Display column c therefore fills row
        // dsCW + c, up to dsSAT.
        for (int c = 0; c < kDxccColumns; ++c)
            e.letters[static_cast<std::size_t>(c + 1)] =
                normalised(DxccDisplayLetters::shown(rec, static_cast<DxccColumn>(c), display));
        char best = kNotWorked;
        // Only a strictly higher rank replaces the current best. For example, CW 'W', SSB '-' and
        // DI 'C' give the mixed letter 'C'.
        for (int row = dsCW; row <= dsDI; ++row)
            if (DxccDisplayLetters::rank(e.letters[static_cast<std::size_t>(row)]) >
                DxccDisplayLetters::rank(best))
                best = e.letters[static_cast<std::size_t>(row)];
        e.letters[dsMixed] = best;
        ++s.entities_[static_cast<std::size_t>(DxccGroup::All)];
        // Every entity is counted in All and in exactly one of Current and Deleted.
        ++s.entities_[static_cast<std::size_t>(e.deleted ? DxccGroup::Deleted : DxccGroup::Current)];
        s.rows_.push_back(std::move(e));
    }
    return s;
}

bool DxccStatistics::inGroup(const Entity& e, DxccGroup group) {
    // All takes every entity, and the two other groups split the entities on the deleted flag.
    return group == DxccGroup::All || (group == DxccGroup::Deleted) == e.deleted;
}

StatCounts DxccStatistics::counts(DxccGroup group, int row) const {
    StatCounts c;
    // The sum row adds up the ten band rows 160 m to 6 m. Its not-worked count is taken from ten
    // slots per entity. For example, 300 entities with 1200 letters counted by qso() give 3000 -
    // 1200 = 1800.
    if (row == dsBands) {
        for (int band = ds160; band <= ds6; ++band) {
            const StatCounts b = counts(group, band);
            c.worked += b.worked;
            c.confirmed += b.confirmed;
            c.highest += b.highest;
        }
        c.notWorked = 10 * entities(group) - c.qso();
        return c;
    }
    for (const Entity& e : rows_) {
        if (!inGroup(e, group))
            continue;
        const char letter = e.letters[static_cast<std::size_t>(row)];
        c.worked += letter == kWorked ? 1 : 0;
        c.confirmed += letter == kConfirmed ? 1 : 0;
        c.highest += letter == kHighest ? 1 : 0;
    }
    // Not-worked is what the group's entities leave after qso(), rather than a count of '-'
    // letters.
    c.notWorked = entities(group) - c.qso();
    return c;
}

std::string DxccStatistics::rowLabel(int row, const LanguageText& texts) {
    static constexpr const char* kBands[] = {"160 m", "80 m", "40 m", "30 m", "20 m", "17 m",
                                             "15 m",  "12 m", "10 m", "6 m",  "2 m"};
    switch (row) {
    case dsMixed:
        return texts[100];
    case dsCW:
        return "CW";
    case dsSSB:
        return texts[101];
    case dsDI:
        return texts[102];
    case dsSAT:
        return "SAT";
    case dsBands:
        return "160-6 m";
    default:
        // ds2 is ds160 + 10, so the eleven labels cover 160 m to 2 m. Any other row number gives
        // an empty label.
        return row >= ds160 && row <= ds2 ? kBands[row - ds160] : "";
    }
}

std::vector<std::string> DxccStatistics::list(DxccGroup group, int row, StatColumn column) const {
    std::vector<std::string> prefixes;
    // The sum row holds no letters of its own, so it lists nothing, and neither does a row number
    // out of range.
    if (row < 0 || row >= dsBands)
        return prefixes;
    for (const Entity& e : rows_)
        if (inGroup(e, group) && counted(e.letters[static_cast<std::size_t>(row)], column))
            prefixes.push_back(e.prefix);
    return prefixes;
}

} // namespace veluna
