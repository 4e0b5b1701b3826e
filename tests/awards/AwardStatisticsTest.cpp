/*
 * Checks the award tallies built from DXCC records and from the IOTA database, and the award
 * states derived from the IOTA tallies. The DXCC tests build records from letter strings, one
 * character per column, and compare whole rows of counts for each group and column. The IOTA tests
 * start from the pattern reference list, set statuses and regions by record number, and compare
 * continent and regional rows. The award-state tests recompute the statistics after each change
 * because IotaAwardStates::compute takes a finished IotaStatistics result.
 */
#include "AwardsTestSupport.h"
#include "DxccStatistics.h"
#include "IotaAwardStates.h"
#include "IotaDatabase.h"
#include "IotaStatistics.h"

#include <gtest/gtest.h>

using namespace veluna;
using namespace veluna::testing;

namespace {

// Copies the letters over Paper and Lotw from the first column on. std::copy does no bounds check,
// so neither string may be longer than its array. A shorter string leaves the remaining columns as
// dxcc() set them.
TDxccRec entity(const std::string& prefix, const std::string& paper,
                const std::string& lotw = "---------------", const std::string& name = "Entity") {
    TDxccRec r = dxcc(prefix, name);
    std::copy(paper.begin(), paper.end(), r.Paper.begin());
    std::copy(lotw.begin(), lotw.end(), r.Lotw.begin());
    return r;
}

// QSO, QSL, -, W, C, A of a row.
std::vector<long> row(const StatCounts& c) {
    return {c.qso(), c.qsl(), c.notWorked, c.worked, c.confirmed, c.highest};
}

// K is C on CW, A on SSB and W on DI; DL is W on CW and DI; F is worked only on SAT. Mixed takes
// each entity's best letter over CW, SSB and DI, with A above C above W. So K counts as A, DL as
// W, and F as not worked, its SAT letter being ignored. As the rows show, QSO is W+C+A and QSL is
// C+A.
TEST(DxccStatistics, TheMixedRowCountsAnEntityOnceByItsBestModeLetter) {
    const auto s = DxccStatistics::compute(
        {entity("K", "CAW------------"), entity("DL", "W-W------------"), entity("F", "--------------W")},
        DxccDisplay::Paper);
    EXPECT_EQ(row(s.counts(DxccGroup::Current, dsMixed)), (std::vector<long>{2, 1, 1, 1, 0, 1}));
    EXPECT_EQ(row(s.counts(DxccGroup::Current, dsCW)), (std::vector<long>{2, 1, 1, 1, 1, 0}));
    EXPECT_EQ(row(s.counts(DxccGroup::Current, dsSSB)), (std::vector<long>{1, 1, 2, 0, 0, 1}));
    EXPECT_EQ(row(s.counts(DxccGroup::Current, dsDI)), (std::vector<long>{2, 0, 1, 2, 0, 0}));
    EXPECT_EQ(row(s.counts(DxccGroup::Current, dsSAT)), (std::vector<long>{1, 0, 2, 1, 0, 0}));
    // Entity lists keep database order, so K comes before DL.
    EXPECT_EQ(s.list(DxccGroup::Current, dsMixed, StatColumn::Qso), (std::vector<std::string>{"K", "DL"}));
    EXPECT_EQ(s.list(DxccGroup::Current, dsMixed, StatColumn::NotWorked), (std::vector<std::string>{"F"}));
}

// Column 7 is 20 m (ds160 + 4). Paper sees K W, DL A, F -. LoTW sees K C, DL W, F W. Both takes
// the higher letter of each entity, K C, DL A, F W, so only K is Confirmed.
TEST(DxccStatistics, EachDisplayCountsItsOwnLettersAndTheCombinedOneTheHigherOfTheTwo) {
    const std::vector<TDxccRec> recs = {entity("K", "-------W-------", "-------C-------"),
                                        entity("DL", "-------A-------", "-------W-------"),
                                        entity("F", "---------------", "-------W-------")};
    const auto paper = DxccStatistics::compute(recs, DxccDisplay::Paper);
    const auto lotw = DxccStatistics::compute(recs, DxccDisplay::Lotw);
    const auto both = DxccStatistics::compute(recs, DxccDisplay::Both);
    EXPECT_EQ(row(paper.counts(DxccGroup::All, ds160 + 4)), (std::vector<long>{2, 1, 1, 1, 0, 1}));
    EXPECT_EQ(row(lotw.counts(DxccGroup::All, ds160 + 4)), (std::vector<long>{3, 1, 0, 2, 1, 0}));
    EXPECT_EQ(row(both.counts(DxccGroup::All, ds160 + 4)), (std::vector<long>{3, 2, 0, 1, 1, 1}));
    EXPECT_EQ(both.list(DxccGroup::All, ds160 + 4, StatColumn::Confirmed), (std::vector<std::string>{"K"}));
}

// Entities 0-299 get C on 20 m, 300-309 W, 310-314 A and 315-329 nothing. The current row is
// therefore QSO 300+10+5 = 315, QSL 300+5 = 305, with 15 not worked.
TEST(DxccStatistics, GroupsSplitCurrentAndDeletedEntities) {
    std::vector<TDxccRec> recs;
    for (int n = 0; n < 330; ++n) {
        std::string letters(15, '-');
        letters[dc20] = n < 300 ? 'C' : n < 310 ? 'W' : n < 315 ? 'A' : '-';
        recs.push_back(entity("P" + std::to_string(n), letters));
    }
    // The two entities whose names begin with '*' are the ones this test expects in Deleted. All
    // adds both groups column by column.
    recs.push_back(entity("DLEX", "-------C-------", "---------------", "*Old Germany"));
    recs.push_back(entity("Y2", "-------W-------", "---------------", "*German Dem. Rep."));
    const auto s = DxccStatistics::compute(recs, DxccDisplay::Paper);
    EXPECT_EQ(s.entities(DxccGroup::Current), 330);
    EXPECT_EQ(s.entities(DxccGroup::Deleted), 2);
    EXPECT_EQ(s.entities(DxccGroup::All), 332);
    const int twenty = ds160 + 4;
    EXPECT_EQ(row(s.counts(DxccGroup::Current, twenty)), (std::vector<long>{315, 305, 15, 10, 300, 5}));
    EXPECT_EQ(row(s.counts(DxccGroup::Deleted, twenty)), (std::vector<long>{2, 1, 0, 1, 1, 0}));
    EXPECT_EQ(row(s.counts(DxccGroup::All, twenty)), (std::vector<long>{317, 306, 15, 11, 301, 5}));
    EXPECT_EQ(s.list(DxccGroup::Deleted, twenty, StatColumn::Qso), (std::vector<std::string>{"DLEX", "Y2"}));
}

TEST(DxccStatistics, TheBandSumRowAddsTheTenBandsFrom160To6Metres) {
    const auto s = DxccStatistics::compute({entity("K", "WCAWWWWWWWWWCWW"), entity("DL", "---C-------A---")},
                                           DxccDisplay::Paper);
    // K: 160 to 6 m are W x9 and C; DL: 160 C, 10 m A. 2 m and SAT are not in the sum.
    EXPECT_EQ(row(s.counts(DxccGroup::All, dsBands)), (std::vector<long>{12, 3, 8, 9, 2, 1}));
    // The band sum row keeps no entity list.
    EXPECT_TRUE(s.list(DxccGroup::All, dsBands, StatColumn::Qso).empty());
}

TEST(DxccStatistics, LowerCaseLettersCountAsTheirUpperCase) {
    // Lower-case 'c' on CW and 'w' on DI give a mixed best of C.
    const auto s = DxccStatistics::compute({entity("K", "c-w------------")}, DxccDisplay::Paper);
    EXPECT_EQ(row(s.counts(DxccGroup::All, dsMixed)), (std::vector<long>{1, 1, 0, 0, 1, 0}));
}

class IotaStatisticsTest : public ::testing::Test {
protected:
    IotaStatisticsTest() { db.assign(rawRecords()); }
    IotaDatabase db;
    // The last issued number for each continent, EU first; index 2 is AN and index 3 is AS, and
    // tests change these before calling compute.
    std::array<std::int32_t, 7> last = {180, 135, 50, 200, 250, 285, 100};
};

// EU's 180 numbers minus EU-098, EU-154 and the '*'-named EU-013 leave 177 references. X on 12
// falls in no column, so not worked is 177 − 3 − 1 = 173.
TEST_F(IotaStatisticsTest, CountsContinentsUpToTheirLastIssuedNumberWithoutDeletedReferences) {
    db.setStatus(5, 'C');
    db.setStatus(98, 'C');  // always deleted
    db.setStatus(181, 'C'); // beyond EU's last issued number
    db.setStatus(10, 'W');
    db.setStatus(11, 'A');
    db.setStatus(12, 'X'); // counted in # only
    db.setName(13, "*Deleted group");
    db.setStatus(13, 'C');
    const auto s = IotaStatistics::compute(db, last);
    const IotaRowCounts& eu = s.row(isEU);
    EXPECT_EQ(eu.references, 180 - 3); // EU-098 and EU-154 are always deleted, EU-013 is marked so
    EXPECT_EQ(row(eu.counts), (std::vector<long>{3, 2, 173, 1, 1, 1}));
    EXPECT_EQ(s.list(isEU, StatColumn::Qsl), (std::vector<std::string>{"EU-005", "EU-011"}));
    // The total adds each continent's references after its own deletions, and it keeps no list.
    EXPECT_EQ(s.row(isTotal).references, 177 + 132 + 50 + 197 + 250 + 284 + 100);
    EXPECT_EQ(s.row(isTotal).counts.qsl(), 2);
    EXPECT_TRUE(s.list(isTotal, StatColumn::Qsl).empty());
}

// Regional rows are not cut at a continent's last issued number. West Indies holds 671 (C) and 672
// (no status), which gives {1, 1, 1, 0, 1, 0}.
TEST_F(IotaStatisticsTest, RegionalAwardsCountEveryRecordOfTheirLetter) {
    // rawRecords() gives every old EU reference the British Isles letter.
    db.setRegion(671, 'W');
    db.setStatus(671, 'C');
    db.setRegion(672, 'W');
    db.setRegion(200, 'A'); // beyond EU's IotaLast: still counted here
    db.setStatus(200, 'W');
    db.setStatus(181, 'C');
    const auto s = IotaStatistics::compute(db, last);
    EXPECT_EQ(s.row(isBritish).references, 180); // EU-098 and EU-154 have names: they count here
    EXPECT_EQ(s.row(isWestIndies).references, 2);
    EXPECT_EQ(row(s.row(isWestIndies).counts), (std::vector<long>{1, 1, 1, 0, 1, 0}));
    EXPECT_EQ(s.list(isArctic, StatColumn::Worked), (std::vector<std::string>{"EU-200"}));
}

// Returns states in the order of the names, not of the awards. A name matching no award adds
// nothing, so a size mismatch in the comparison exposes it.
std::vector<AwardState> statesOf(const std::vector<IotaAward>& awards,
                                 std::initializer_list<const char*> names) {
    std::vector<AwardState> states;
    for (const char* name : names)
        for (const auto& a : awards)
            if (a.name == name)
                states.push_back(a.state);
    return states;
}

// 99 confirmed plus 5 worked could make 100, but only 99 are confirmed, so IOTA 100 is within
// reach while IOTA 200 is out of reach.
TEST_F(IotaStatisticsTest, IotaHundredIsWithinReachWith99ConfirmedAnd5WorkedAndReachedWith100) {
    for (int i = 671; i < 671 + 99; ++i) // NA-001 .. NA-099
        db.setStatus(i, 'C');
    for (int i = 951; i < 951 + 5; ++i)
        db.setStatus(i, 'W');
    auto awards = IotaAwardStates::compute(IotaStatistics::compute(db, last));
    EXPECT_EQ(statesOf(awards, {"IOTA 100", "IOTA 200"}),
              (std::vector<AwardState>{AwardState::WithinReach, AwardState::OutOfReach}));
    // Setting A on one worked record brings the confirmed count to 100, so A counts as confirmed
    // here.
    db.setStatus(951, 'A');
    awards = IotaAwardStates::compute(IotaStatistics::compute(db, last));
    EXPECT_EQ(statesOf(awards, {"IOTA 100"}), std::vector<AwardState>{AwardState::Reached});
    // The award list has a fixed size, written as 9 + 7 + 3 + 1, and entry 7 carries the printed
    // name checked.
    EXPECT_EQ(awards.size(), 9u + 7u + 3u + 1u);
    EXPECT_EQ(awards[7].printedName, "750 isl. Plate");
}

// AN with 60 references needs 75 % of 60 = 45 confirmed, so 44 with nothing worked is out of
// reach. AS has 197 references, but 75 confirmed also suffice. Its 74 C plus 6 W reach 80 and make
// it within reach, and a 75th C reaches it.
TEST_F(IotaStatisticsTest, AContinentIsReachedWith75PercentOrWith75References) {
    last[2] = 60;  // AN: 60 counted references
    last[3] = 200; // AS: 197, three of its first 200 being always deleted
    for (int i = 381; i < 381 + 44; ++i)
        db.setStatus(i, 'C');
    for (int i = 521; i < 521 + 80; ++i) // AS-081 .. AS-160
        db.setStatus(i, i < 521 + 74 ? 'C' : 'W');
    auto awards = IotaAwardStates::compute(IotaStatistics::compute(db, last));
    EXPECT_EQ(statesOf(awards, {"AN", "AS"}),
              (std::vector<AwardState>{AwardState::OutOfReach, AwardState::WithinReach}));
    db.setStatus(381 + 44, 'C');
    db.setStatus(521 + 74, 'C');
    awards = IotaAwardStates::compute(IotaStatistics::compute(db, last));
    EXPECT_EQ(statesOf(awards, {"AN", "AS"}),
              (std::vector<AwardState>{AwardState::Reached, AwardState::Reached}));
}

// Every block gets its first 50 references confirmed, and AN counts only its first 40. Block 6 has
// 49 C and a W as its 50th, so the World Diploma stays within reach until record 1281 + 49 is
// confirmed. No record here carries the AI or WI region, and such an empty region stays out of
// reach.
TEST_F(IotaStatisticsTest, TheWorldDiplomaNeedsHalfOfEveryContinentAndAnEmptyRegionReachesNothing) {
    last = {100, 100, 40, 100, 100, 100, 100};
    for (int k = 0; k < kIotaBlocks; ++k)
        for (int n = 1; n <= 50; ++n)
            db.setStatus(kIotaBlockTable[k].first - 1 + n, k == 6 && n == 50 ? 'W' : 'C');
    auto awards = IotaAwardStates::compute(IotaStatistics::compute(db, last));
    EXPECT_EQ(
        statesOf(awards, {"World Diploma", "AI", "WI"}),
        (std::vector<AwardState>{AwardState::WithinReach, AwardState::OutOfReach, AwardState::OutOfReach}));
    db.setStatus(1281 + 49, 'C');
    awards = IotaAwardStates::compute(IotaStatistics::compute(db, last));
    EXPECT_EQ(statesOf(awards, {"World Diploma"}), std::vector<AwardState>{AwardState::Reached});
}

} // namespace
