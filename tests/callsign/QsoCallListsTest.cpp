/*
 * Checks the built-in callsign lists used by the QSO rules, where each row names its list and
 * callsign and may carry an entry number and up to two date ranges. The tests compare list sizes
 * with the counts the rules give, confirm the stored callsigns are already in normalised form,
 * check which rows carry dates and that every range is ordered, verify cross-references between
 * lists, and test date-bounded lookup with containsOn.
 */
#include "QsoCallLists.h"
#include "QsoCallNormalizer.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace veluna;

namespace {

// Every list the rules name, with the number of callsigns the rules give it (the dated lists by entries).
const std::map<std::string, std::size_t> kListSizes = {
    {"1B", 4},      {"1G", 4},    {"1M", 1},       {"7J1", 1},      {"J2/A", 6},    {"CR1O", 2},
    {"KS4-not", 2}, {"KS4", 1},   {"P2/P", 5},     {"P2/G", 9},     {"ST0-not", 1}, {"VQ1", 1},
    {"VQ9A", 6},    {"VQ9D", 3},  {"VQ9F", 3},     {"ZS0", 9},      {"ZS9", 2},     {"4K1", 4},
    {"UA-a", 2},    {"4L", 1},    {"EU", 1},       {"YL", 1},       {"UN", 1},      {"UA-b", 2},
    {"R1F", 1},     {"3D2C", 4},  {"3D2R", 3},     {"3Y5", 5},      {"3Y0", 4},     {"1S-a", 2},
    {"1S-b", 2},    {"1S-c", 2},  {"CE9-VP8S", 5}, {"TO-FR", 4},    {"TO-FM", 5},   {"TO-FP", 3},
    {"TO-FG", 8},   {"TO-FY", 1}, {"FO/C", 3},     {"FO/A-any", 2}, {"HK0M-a", 1},  {"HK0M-b", 1},
    {"HK0R", 1},    {"HK0B", 1},  {"JD1M", 20},    {"KH1", 1},      {"KH5K", 1},    {"KH7K", 2},
    {"KP5-a", 1},   {"KP5-b", 1}, {"LU-VP8W", 1},  {"LU-VP8O", 3},  {"LU-VP8S", 3}, {"SV/A", 1},
    {"VK0H", 4},    {"VK0M", 4},  {"VK0-CE9", 4},  {"VP6D", 1},     {"VP8G", 4},    {"VP8W", 2},
    {"VP8O", 4},    {"VP8S", 6},  {"VP8-CE9", 1},
};
// Dated lists are counted by entries rather than callsigns, since one callsign can stand in more
// than one entry.
const std::map<std::string, std::size_t> kDatedEntries = {{"FO/A", 20}, {"FO/M", 16}, {"E50", 16}};

TEST(QsoCallListsTest, EveryListHasTheSizeItsRuleGivesIt) {
    std::set<std::string> lists;
    for (const auto& row : QsoCallLists::rows())
        lists.insert(std::string(row.list));
    // Every list named here is removed from the set of lists the rows use, so anything left over
    // belongs to no rule.
    for (const auto& [list, size] : kListSizes) {
        EXPECT_EQ(QsoCallLists::callCount(list), size) << list;
        lists.erase(list);
    }
    for (const auto& [list, entries] : kDatedEntries) {
        EXPECT_EQ(QsoCallLists::entryCount(list), entries) << list;
        lists.erase(list);
    }
    // The message, which reads the first leftover list, is only streamed when the expectation
    // fails, so the empty set is never dereferenced.
    EXPECT_TRUE(lists.empty()) << "a list no rule uses: " << *lists.begin();
}

TEST(QsoCallListsTest, CallsignsAreHeldAsTheNormalisedCallsignReads) {
    for (const auto& row : QsoCallLists::rows())
        EXPECT_EQ(QsoCallNormalizer::NormalizeQsoCall(row.call), row.call) << row.list << " " << row.call;
}

TEST(QsoCallListsTest, OnlyDatedListsAndOneTimeOperationsCarryDatesAndEachRowHasARange) {
    for (const auto& row : QsoCallLists::rows()) {
        const bool dated = kDatedEntries.count(std::string(row.list)) > 0;
        // A nonzero entry number marks exactly the rows of the dated lists.
        EXPECT_EQ(row.entry > 0, dated) << row.list << " " << row.call;
        // The one-time operations of the US possessions' special callsigns hold in their year only.
        const bool operation = row.list == "KH1" || row.list == "KH5K" || row.list == "KH7K";
        EXPECT_EQ(row.first.present(), dated || operation) << row.list << " " << row.call;
        if (operation) {
            // Dates are YYYYMMDD integers. From ends in 0101 and until is from + 1130, for example
            // 20020101 to 20021231, so each range is one calendar year.
            EXPECT_EQ(row.first.from % 10000, 101) << row.call;
            EXPECT_EQ(row.first.until, row.first.from + 1130) << row.call;
        }
        if (row.first.present()) {
            EXPECT_LE(row.first.from, row.first.until) << row.call;
        }
        if (row.second.present()) {
            EXPECT_LE(row.second.from, row.second.until) << row.call;
        }
    }
}

TEST(QsoCallListsTest, TheListsHoldTheCrossReferencesTheRulesRelyOn) {
    // List VP8S holds the four calls of list 4K1; one callsign stands in both VK0H and VK0M; in E50 two
    // callsigns stand in two entries; FO/M has one entry with an open start.
    for (const auto& row : QsoCallLists::rows()) {
        // Each callsign of list 4K1 must also stand in list VP8S.
        if (row.list == "4K1") {
            EXPECT_TRUE(QsoCallLists::contains("VP8S", row.call)) << row.call;
        }
    }
    int sharedVk0 = 0;
    for (const auto& row : QsoCallLists::rows())
        if (row.list == "VK0H" && QsoCallLists::contains("VK0M", row.call))
            ++sharedVk0;
    EXPECT_EQ(sharedVk0, 1);
    std::map<std::string, std::set<int>> e50;
    for (const auto& row : QsoCallLists::rows())
        if (row.list == "E50")
            e50[std::string(row.call)].insert(row.entry);
    int twice = 0;
    for (const auto& [call, entries] : e50)
        twice += entries.size() == 2 ? 1 : 0;
    EXPECT_EQ(twice, 2);
    // A from of 0 marks an open start, and it may appear in either of a row's two ranges.
    int openStarts = 0;
    for (const auto& row : QsoCallLists::rows())
        if (row.list == "FO/M" && (row.first.from == 0 || (row.second.present() && row.second.from == 0)))
            ++openStarts;
    EXPECT_EQ(openStarts, 1);
}

TEST(QsoCallListsTest, ADatedListMatchesOnlyInsideTheRangesOfTheCallsignsEntry) {
    // FO0CLA's entry has ranges that take in 7 April and 9 October 2001 but not 1 May, so a date
    // between its ranges is a miss.
    EXPECT_TRUE(QsoCallLists::containsOn("FO/A", "FO0CLA", QsoDate::of(2001, 4, 7)));
    EXPECT_TRUE(QsoCallLists::containsOn("FO/A", "FO0CLA", QsoDate::of(2001, 10, 9)));
    EXPECT_FALSE(QsoCallLists::containsOn("FO/A", "FO0CLA", QsoDate::of(2001, 5, 1)));
    EXPECT_FALSE(QsoCallLists::containsOn("FO/A", "FO0XYZ", QsoDate::of(2001, 4, 7)));
    // ZK1CG's ranges in E50 cover 1982 and 2002 but not 1990.
    EXPECT_TRUE(QsoCallLists::containsOn("E50", "ZK1CG", QsoDate::of(1982, 3, 1)));
    EXPECT_TRUE(QsoCallLists::containsOn("E50", "ZK1CG", QsoDate::of(2002, 10, 20)));
    EXPECT_FALSE(QsoCallLists::containsOn("E50", "ZK1CG", QsoDate::of(1990, 1, 1)));
}

} // namespace
