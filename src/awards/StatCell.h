#pragma once

// The count columns of the statistics tables, and one row of counts.

namespace veluna {

// "QSO" counts what is worked at any level (W, C or A), "QSL" what is confirmed (C or A), "-" what is not
// worked.
enum class StatColumn { Qso, Qsl, NotWorked, Worked, Confirmed, Highest };

struct StatCounts {
    long notWorked = 0;
    long worked = 0;
    long confirmed = 0;
    long highest = 0;

    long qso() const { return worked + confirmed + highest; }
    long qsl() const { return confirmed + highest; }
    long value(StatColumn column) const {
        switch (column) {
        case StatColumn::Qso:
            return qso();
        case StatColumn::Qsl:
            return qsl();
        case StatColumn::NotWorked:
            return notWorked;
        case StatColumn::Worked:
            return worked;
        case StatColumn::Confirmed:
            return confirmed;
        case StatColumn::Highest:
            return highest;
        }
        return 0;
    }
};

// The column headings "QSO", "QSL", "-", "W", "C", "A".
constexpr const char* statColumnHeading(StatColumn column) {
    switch (column) {
    case StatColumn::Qso:
        return "QSO";
    case StatColumn::Qsl:
        return "QSL";
    case StatColumn::NotWorked:
        return "-";
    case StatColumn::Worked:
        return "W";
    case StatColumn::Confirmed:
        return "C";
    case StatColumn::Highest:
        return "A";
    }
    return "";
}

constexpr StatColumn kStatColumns[] = {StatColumn::Qso,    StatColumn::Qsl,       StatColumn::NotWorked,
                                       StatColumn::Worked, StatColumn::Confirmed, StatColumn::Highest};

} // namespace veluna
