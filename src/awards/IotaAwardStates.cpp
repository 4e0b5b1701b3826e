/*
 * Rates each IOTA award as reached, within reach or out of reach from the statistics rows.
 * Confirmed references (qsl()) decide whether an award is reached. Adding worked references
 * decides whether it is within reach. The result lists the total-count levels, one award per
 * continent, one per regional row and, last, the World Diploma, which needs every continent at a
 * lower standard.
 */
#include "IotaAwardStates.h"

namespace veluna {

namespace {

// Reached takes precedence, so a reached award is never also reported as within reach.
AwardState state(bool reached, bool withinReach) {
    return reached ? AwardState::Reached : withinReach ? AwardState::WithinReach : AwardState::OutOfReach;
}

// q at least `floorCount`, or at least the share of n (truncated). A group without any counted reference
// (a regional award no record carries the letter of) reaches nothing: its share of 0 is no achievement.
bool enough(long q, long floorCount, double share, long n) {
    if (n <= 0)
        return false;
    // Either test is enough on its own. With 80 references, a 0.75 share needs 60, while with 200
    // references a floor of 75 is already enough instead of 150. The share is truncated, so 1203 ×
    // 0.75 = 902.25 needs 902.
    return (floorCount > 0 && q >= floorCount) || q >= static_cast<long>(share * static_cast<double>(n));
}

} // namespace

std::vector<IotaAward> IotaAwardStates::compute(const IotaStatistics& s) {
    std::vector<IotaAward> awards;
    const StatCounts& total = s.row(isTotal).counts;
    const long q = total.qsl();
    // t counts worked but unconfirmed references as well, and an award is within reach when that
    // total would meet it once the QSLs arrive.
    const long t = q + total.worked;
    static constexpr struct {
        long threshold;
        const char* name;
        const char* printed;
    } kLevels[] = {{100, "IOTA 100", "IOTA 100"},
                   {200, "IOTA 200", "IOTA 200"},
                   {300, "IOTA 300", "IOTA 300"},
                   {400, "IOTA 400", "IOTA 400"},
                   {500, "IOTA 500", "IOTA 500"},
                   {600, "IOTA 600", "IOTA 600"},
                   {700, "IOTA 700", "IOTA 700"},
                   {750, "750 isl. Plaque", "750 isl. Plate"},
                   {1000, "1000 isl. Trophy", "1000 isl. Trophy"}};
    for (const auto& level : kLevels)
        awards.push_back({level.name, level.printed, state(q >= level.threshold, t >= level.threshold)});

    bool worldReached = true;
    bool worldWithin = true;
    for (int row = isEU; row <= isSA; ++row) {
        const IotaRowCounts& c = s.row(row);
        const long qk = c.counts.qsl();
        const long tk = qk + c.counts.worked;
        const std::string name = IotaStatistics::rowLabel(row);
        awards.push_back(
            {name, name, state(enough(qk, 75, 0.75, c.references), enough(tk, 75, 0.75, c.references))});
        // The World Diploma needs every continent to reach half of its references, or at least 50.
        // One continent that falls short is enough to fail it.
        worldReached = worldReached && enough(qk, 50, 0.5, c.references);
        worldWithin = worldWithin && enough(tk, 50, 0.5, c.references);
    }
    for (int row = isArctic; row <= isWestIndies; ++row) {
        const IotaRowCounts& c = s.row(row);
        const long qr = c.counts.qsl();
        const long tr = qr + c.counts.worked;
        const std::string name = IotaStatistics::rowLabel(row);
        // The regional awards have no floor, so only the 75 % share of their references counts.
        awards.push_back(
            {name, name, state(enough(qr, 0, 0.75, c.references), enough(tr, 0, 0.75, c.references))});
    }
    awards.push_back({"World Diploma", "World Diploma", state(worldReached, worldWithin)});
    return awards;
}

} // namespace veluna
