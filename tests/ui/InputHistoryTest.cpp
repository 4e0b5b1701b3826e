/*
 * Checks InputHistory's recall of sent lines: older() and newer() step back and forth through them
 * and give no value past either end; add() keeps only the last twenty non-empty lines and restarts
 * recall.
 */
#include "InputHistory.h"

#include <gtest/gtest.h>

using namespace veluna;

TEST(InputHistoryTest, RecallsOlderAndNewerLines) {
    InputHistory h;
    EXPECT_FALSE(h.older()); // nothing sent yet
    h.add("A");
    h.add("B");
    EXPECT_EQ(h.older(), "B");
    EXPECT_EQ(h.older(), "A");
    EXPECT_FALSE(h.older());
    EXPECT_EQ(h.newer(), "B");
    // Stepping past the newest line gives one empty line, then no value.
    EXPECT_EQ(h.newer(), "");
    EXPECT_FALSE(h.newer());
}

TEST(InputHistoryTest, KeepsTwentyLinesAndSkipsEmptyOnes) {
    InputHistory h;
    for (int i = 1; i <= 25; ++i)
        h.add(std::to_string(i));
    h.add("");
    EXPECT_EQ(h.size(), 20u);
    EXPECT_EQ(h.older(), "25");
    h.add("26"); // sending starts recalling over
    EXPECT_EQ(h.position(), 0u);
    EXPECT_EQ(h.older(), "26");
}
