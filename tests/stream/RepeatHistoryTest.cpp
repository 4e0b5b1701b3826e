/*
 * Checks two bounded histories: RepeatHistory, where a repeat must match grade, call and reason,
 * and LineHistory, keyed by a line's first sixty bytes in upper case.
 */
#include "RepeatHistory.h"
#include "LineHistory.h"

#include <gtest/gtest.h>

using namespace veluna;

TEST(RepeatHistory, AFullHistoryDropsItsTenOldest) {
    RepeatHistory h;
    for (int i = 0; i < 100; ++i)
        h.record(3, "CALL" + std::to_string(i), "14", 1000.0);
    EXPECT_EQ(h.size(), 100u);
    h.record(3, "NEW", "14", 1000.0);
    // The 101st record drops the ten oldest: 100 + 1 − 10 = 91, so CALL0 to CALL9 are gone.
    EXPECT_EQ(h.size(), 91u);
    EXPECT_FALSE(h.isRepeat(3, "CALL9", "14", 1000.0, 5));
    EXPECT_TRUE(h.isRepeat(3, "CALL10", "14", 1000.0, 5));
    EXPECT_FALSE(h.isRepeat(2, "CALL10", "14", 1000.0, 5)); // another grade
    EXPECT_FALSE(h.isRepeat(3, "CALL10", "7", 1000.0, 5));  // another reason
}

TEST(LineHistory, KeysAreTheFirstSixtyBytesInUpperCaseAndTwentyAreKept) {
    EXPECT_EQ(LineHistory::keyOf(std::string(70, 'a')), std::string(60, 'A'));
    LineHistory h;
    for (int i = 0; i < 21; ++i)
        h.push("K" + std::to_string(i));
    EXPECT_FALSE(h.contains("K0"));
    EXPECT_TRUE(h.contains("K1"));
    EXPECT_TRUE(h.contains("K20"));
}
