/*
 * Grades a DX spot for paper and LoTW in a fixed order. The sought-call and no-alarm lists decide
 * first. Then the call is resolved to an entity through the PrefixResolver and looked up in the
 * DxccDatabase, and the grades rise through a new-entity step, a mode step and a band step. The
 * band table gives each band code its letter column, alarm switch and label, and also serves
 * bandLabel and bandColumn.
 */
#include "DxccCheck.h"

#include "PrefixResolver.h"
#include "TextUtil.h"

#include <algorithm>

namespace veluna {

namespace {

// One band-code range [from, from + count): {28, 2, ...} covers codes 28 and 29.
struct BandEntry {
    int from;
    int count;
    int column; // DxccColumn, or -1 for bands without one
    bool vhf;   // the alarm switch is in NoBeepBandsVHF
    int bit;    // the switch's bit
    const char* label;
};

// Several microwave entries share VHF bit 4, so one switch governs all of them. Entries with
// column -1 have no letter column and only name their label.
constexpr BandEntry kBands[] = {
    {0, 1, -1, false, 9, "LW"},       {1, 1, dc160, false, 0, "1R8"},    {3, 1, dc80, false, 1, "3R5"},
    {5, 1, -1, false, 10, "5"},       {7, 1, dc40, false, 2, "7"},       {10, 1, dc30, false, 3, "10"},
    {14, 1, dc20, false, 4, "14"},    {18, 1, dc17, false, 5, "18"},     {21, 1, dc15, false, 6, "21"},
    {24, 1, dc12, false, 7, "24"},    {28, 2, dc10, false, 8, "28"},     {50, 4, dc6, true, 0, "50"},
    {70, 1, -1, true, 6, "70"},       {144, 1, dc2, true, 1, "144"},     {145, 1, dcSAT, true, 5, "SAT"},
    {220, 5, -1, true, 7, "220"},     {430, 20, -1, true, 2, "432"},     {902, 26, -1, true, 8, "900"},
    {1240, 60, -1, true, 3, "1G2"},   {2300, 150, -1, true, 4, "2G3"},   {3400, 75, -1, true, 4, "3G4"},
    {5650, 200, -1, true, 4, "5G6"},  {10000, 500, -1, true, 4, "10G"},  {24000, 250, -1, true, 4, "24G"},
    {47000, 200, -1, true, 4, "47G"}, {75500, 5500, -1, true, 4, "76G"},
};

// Returns nullptr for codes in the gaps between ranges, such as 4 or 54.
const BandEntry* bandEntry(int band) {
    for (const auto& b : kBands)
        if (band >= b.from && band < b.from + b.count)
            return &b;
    return nullptr;
}

bool bandSwitchOn(const BandEntry& b, const TSettings& s) {
    return b.vhf ? s.BeepBandVHF[static_cast<std::size_t>(b.bit)]
                 : s.BeepBandHF[static_cast<std::size_t>(b.bit)];
}

// The mode's alarm switch; 'N' has none and counts as on.
bool modeSwitchOn(char mode, const TSettings& s) {
    switch (mode) {
    case 'C':
        return s.BeepMode[0];
    case 'S':
        return s.BeepMode[1];
    case 'R':
        return s.BeepMode[2];
    default:
        return true;
    }
}

bool allNotWorked(const DxccLetters& letters) {
    return std::all_of(letters.begin(), letters.end(), [](char c) { return c == kNotWorked; });
}

// Never lowers a grade, and the reason changes only with a rise. A grade 2 for "CW" raised to 3 by
// band "14" ends as 3 with reason "14", and a later 2 leaves it so.
void raise(int& grade, std::string& reason, int to, const std::string& label) {
    if (grade < to) {
        grade = to;
        reason = label;
    }
}

// A letter that is not worked raises to 3, a worked one to 2; any other letter only names the label when
// nameOtherwise is set.
void gradeLetter(char letter, int& grade, std::string& reason, const std::string& label, bool nameOtherwise) {
    const char c = upperChar(letter);
    if (c == kNotWorked)
        raise(grade, reason, 3, label);
    else if (c == kWorked)
        raise(grade, reason, 2, label);
    else if (nameOtherwise)
        reason = label;
}

bool matchesList(const std::vector<std::string>& list, const std::string& call) {
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& e) { return matchesCallPattern(e, call); });
}

} // namespace

bool matchesCallPattern(const std::string& entryText, const std::string& callText) {
    const std::string entry = padRight(cut(entryText, 12), 12);
    const std::string call = padRight(cut(callText, 12), 12);
    const std::size_t star = entry.find('*');
    if (star == std::string::npos)
        return entry == call;
    // An entry that is only "*" trims to an empty ending and so matches every call.
    if (star == 0) {
        const std::size_t second = entry.find('*', 1);
        if (second == std::string::npos) {
            const std::string end = trim(entry.substr(1));
            const std::string c = trim(call);
            return c.size() >= end.size() && c.compare(c.size() - end.size(), end.size(), end) == 0;
        }
        return call.find(entry.substr(1, second - 1)) != std::string::npos;
    }
    // A star after the first byte means the bytes before it must begin the call, so "DL1*" matches
    // every call starting with DL1.
    return call.compare(0, star, entry, 0, star) == 0;
}

DxccCheck::DxccCheck(const DxccDatabase& database, PrefixResolver& resolver, const TSettings& settings)
    : database_(database), resolver_(resolver), settings_(settings) {}

std::string DxccCheck::bandLabel(int band) {
    const BandEntry* b = bandEntry(band);
    return b ? b->label : "";
}

int DxccCheck::bandColumn(int band) {
    const BandEntry* b = bandEntry(band);
    return b ? b->column : -1;
}

DxccGrade DxccCheck::CheckDXCC(const DxccCheckInput& spot) const {
    const TSettings& s = settings_;
    DxccGrade g;
    g.Grade = spot.grade;
    g.LotwGrade = spot.lotwGrade;
    // The sought list is checked first, so a call in both lists gets grade 5.
    if (matchesList(s.SeekCalls, spot.call)) {
        g.Grade = 5;
        return g;
    }
    if (matchesList(s.NoAlarmCalls, spot.call)) {
        g.Grade = 1;
        return g;
    }
    const std::string prefix = resolver_.resolveEntityRejectingSuffixes(spot.call, true);
    // A call that resolves to no entity gives no alarm at all, on both grades.
    if (prefix.empty() || prefix == PrefixResolver::kNoEntity) {
        g.Grade = 0;
        g.LotwGrade = 0;
        return g;
    }
    g.resolved = true;
    g.Prefix = prefix;
    g.MatchedPrefix = resolver_.matchedPrefix();
    const int row = database_.FindDxccRecord(prefix);
    // An entity missing from the database keeps the spot's incoming grades, though Prefix and
    // resolved are already set.
    if (row < 1)
        return g;
    const TDxccRec& rec = database_.record(row);
    g.Grade = 1;
    g.LotwGrade = 1;
    g.Reason.clear();
    g.LotwReason.clear();

    const bool modeOn = modeSwitchOn(spot.mode, s);
    if (modeOn) {
        if (allNotWorked(rec.Paper)) {
            g.Grade = 4;
            g.Reason.clear();
        }
        if (spot.isLotwUser && allNotWorked(rec.Lotw)) {
            g.LotwGrade = 4;
            g.LotwReason.clear();
        }
    }

    const BandEntry* band = bandEntry(spot.band);
    // The mode step: HF bands with an alarm switch that is on.
    if (spot.band < 30 && s.AlarmOnMode && band && band->column >= 0 && bandSwitchOn(*band, s) &&
        spot.mode != 'N' && modeOn) {
        // Any mode other than C or S reaching here is R, since N is excluded, and it maps to the
        // digital column labelled RTTY.
        const int column = spot.mode == 'C' ? dcCW : spot.mode == 'S' ? dcSSB : dcDI;
        const std::string label = spot.mode == 'C' ? "CW" : spot.mode == 'S' ? "SSB" : "RTTY";
        gradeLetter(rec.Paper[static_cast<std::size_t>(column)], g.Grade, g.Reason, label, false);
        if (spot.isLotwUser)
            gradeLetter(rec.Lotw[static_cast<std::size_t>(column)], g.LotwGrade, g.LotwReason, label, false);
    }

    // A mode whose alarm is off keeps the grades it has so far; only the band step's labels are kept.
    const bool keepGrades = !modeOn;
    // With the mode alarm off, neither the new-entity step nor the mode step ran, so these saved
    // grades are the 1 set above.
    const int savedGrade = g.Grade;
    const int savedLotwGrade = g.LotwGrade;

    // Runs while either grade is below 3. A band switch that is off then zeroes both grades, even
    // one that already reached 3 or 4.
    if ((g.Grade < 3 || g.LotwGrade < 3) && band) {
        const bool on = bandSwitchOn(*band, s);
        if (!on) {
            g.Grade = 0;
            g.LotwGrade = 0;
        } else if (band->column >= 0) {
            if (s.AlarmOnBand) {
                const auto column = static_cast<std::size_t>(band->column);
                // nameOtherwise is set, so a confirmed letter still names the band in the reason
                // without raising the grade.
                gradeLetter(rec.Paper[column], g.Grade, g.Reason, band->label, true);
                if (spot.isLotwUser)
                    gradeLetter(rec.Lotw[column], g.LotwGrade, g.LotwReason, band->label, true);
            }
        } else {
            // A band without a column, such as "432", only names its label in both reasons.
            g.Reason = band->label;
            g.LotwReason = band->label;
        }
    }

    if (keepGrades) {
        g.Grade = savedGrade;
        g.LotwGrade = savedLotwGrade;
    }
    // Turning LotwAlarms off caps the LoTW grade at 1 but leaves a 0 as it is.
    if (!s.LotwAlarms && g.LotwGrade > 1)
        g.LotwGrade = 1;
    return g;
}

} // namespace veluna
