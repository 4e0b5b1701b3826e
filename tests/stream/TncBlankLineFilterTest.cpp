/*
 * Checks the filter that blots out blank lines in a TNC stream by setting the last LF of each CR
 * LF CR LF to a zero byte. afterLine scans a whole buffer from a given offset and records in
 * TnCrLfPending and TnCrLfCount how a blank line may have begun at its end. beforeChunk uses that
 * record to finish such a blank line in the next chunk, then clears it.
 */
#include "TncBlankLineFilter.h"

#include <gtest/gtest.h>

using veluna::TncBlankLineFilter;

TEST(TncBlankLineFilter, BlankLinesWaitingInTheBufferAreBlottedOut) {
    TncBlankLineFilter f;
    std::string buffer = "a\r\n\r\n\r\nb\r\n\r\nc";
    // The blot at byte 4 breaks the CR LF CR LF that would otherwise start at byte 3, so only one
    // byte per blank line is zeroed.
    f.afterLine(buffer, 0);
    EXPECT_EQ(buffer, std::string("a\r\n\r\0\r\nb\r\n\r\0c", 13));
    EXPECT_TRUE(f.TnCrLfPending);
    EXPECT_EQ(f.TnCrLfCount, 1) << "one CR among the last three bytes";

    // Bytes already fed are left alone; an occurrence reaching into the unfed part is not.
    std::string partly = "\r\n\r\n\r\n\r\n";
    f.afterLine(partly, 6);
    EXPECT_EQ(partly, std::string("\r\n\r\n\r\n\r\0", 8));

    std::string ended = std::string("x\r\n\r\0", 5);
    TncBlankLineFilter g;
    g.afterLine(ended, 0);
    EXPECT_FALSE(g.TnCrLfPending) << "the buffer ends in a blotted byte: nothing left to finish";
}

TEST(TncBlankLineFilter, BlankLineSplitOverTwoChunks) {
    struct Case {
        const char* before;
        const char* chunk;
        int count;
        std::size_t blotted; // 0: none, else the 1-based byte of the chunk
    };
    // In every row with a blot, the blotted byte is 4 minus the count: "line\r\n" gives 2, and
    // "\r\nnext" then loses its 2nd byte. "next\r\n" and the one-byte "\r" expect nothing.
    const Case cases[] = {
        {"line\r\npartial", "\r\n\r\nnext", 0, 4},
        {"line\r\nxy\n", "\n\r\nnext", 1, 3},
        {"line\r\n", "\r\nnext", 2, 2},
        {"line\n\r\n", "\nnext", 3, 1},
        {"line\r\n", "next\r\n", 2, 0},
        {"line\r\n", "\r", 2, 0}, // the chunk is too short
    };
    for (const Case& c : cases) {
        TncBlankLineFilter f;
        std::string previous = c.before;
        f.afterLine(previous, 0);
        ASSERT_TRUE(f.TnCrLfPending) << c.before;
        EXPECT_EQ(f.TnCrLfCount, c.count) << c.before;
        std::string buffer = std::string(c.chunk) + "more bytes after the chunk";
        const std::string original = buffer;
        f.beforeChunk(buffer, std::string(c.chunk).size());
        std::string expected = original;
        if (c.blotted)
            expected[c.blotted - 1] = 0;
        EXPECT_EQ(buffer, expected) << c.before;
        EXPECT_FALSE(f.TnCrLfPending);
    }
}
