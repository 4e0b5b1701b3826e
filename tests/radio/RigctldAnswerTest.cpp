/*
 * Checks the helpers that read rigctld replies. rigctldReportCode accepts only an exact "RPRT"
 * line with one whole number and at most one trailing carriage return. rigctldErrorMeaning gives
 * text for a few negative codes and an empty string for all others. printableAnswer shortens and
 * masks a reply before it is quoted in messages.
 */
#include "RigctldAnswer.h"

#include <gtest/gtest.h>
#include <optional>

using namespace veluna;

// Lower case, leading blanks, an extra field, a second '\r' and a number too large for int all
// yield nullopt.
TEST(RigctldAnswer, OnlyAnRprtLineWithAWholeNumberIsAReport) {
    const struct {
        const char* line;
        std::optional<int> code;
    } cases[] = {
        {"RPRT 0", 0},
        {"RPRT -9", -9},
        {"RPRT -9\r", -9},
        {"RPRT 0\r\r", std::nullopt},
        {"RPRT", std::nullopt},
        {"RPRT ", std::nullopt},
        {"RPRT x", std::nullopt},
        {"RPRT 0 1", std::nullopt},
        {"rprt 0", std::nullopt},
        {" RPRT 0", std::nullopt},
        {"14025000", std::nullopt},
        {"RPRT 99999999999", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rigctldReportCode(c.line), c.code) << c.line;
}

TEST(RigctldAnswer, ErrorNumbersHaveTheirMeaningAndOthersNone) {
    EXPECT_EQ(rigctldErrorMeaning(-1), "a parameter is not valid");
    EXPECT_EQ(rigctldErrorMeaning(-9), "the radio rejected the command");
    EXPECT_EQ(rigctldErrorMeaning(-20), "the radio is switched off");
    for (int code : {0, 1, 9, -21, -1000})
        EXPECT_EQ(rigctldErrorMeaning(code), "") << code;
}

// Bytes outside printable ASCII, tab included, become '?'. A 41-character answer is cut to 40
// characters followed by "...".
TEST(RigctldAnswer, AnAnswerIsShownShortAndPrintable) {
    EXPECT_EQ(printableAnswer("CW"), "CW");
    EXPECT_EQ(printableAnswer(std::string("a\x01\xFFz\t", 5)), "a??z?");
    EXPECT_EQ(printableAnswer(std::string(41, 'A')), std::string(40, 'A') + "...");
}
