#include "LanguageText.h"
#include "NumberFormat.h"

#include <gtest/gtest.h>

using veluna::LanguageText;

TEST(LanguageText, StartsEmptyExceptTheErrorCaption) {
    LanguageText t;
    EXPECT_EQ(t[34], "Error");
    EXPECT_EQ(t[1], "");
    EXPECT_EQ(t[340], "");
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[341], "");
}

TEST(LanguageText, EntriesAreCutToTheirCapacity) {
    LanguageText t;
    t.set(58, "Date and time!");
    EXPECT_EQ(t[58], "Date and ");
    t.set(258, "North");
    EXPECT_EQ(t[258], "N");
    EXPECT_EQ(LanguageText::capacity(115), 80u);
    EXPECT_EQ(LanguageText::capacity(182), 13u);
    EXPECT_EQ(LanguageText::capacity(265), 6u);
}

TEST(LanguageText, SearchTitlesReplaceTheFirstDx) {
    LanguageText t;
    t.set(71, "Search the dx archive (DX)");
    t.deriveTexts();
    EXPECT_EQ(t.annSearchTitle(), "Search the ANN archive (DX)");
    EXPECT_EQ(t.chatSearchTitle(), "Search the CHAT archive (DX)");
    EXPECT_EQ(t.talkSearchTitle(), "Search the TALK archive (DX)");
}

TEST(LanguageText, LotwCountUsesTheEntryOrTheBuiltInFormat) {
    struct Case {
        const char* entry;
        const char* expected;
    };
    const Case cases[] = {
        {"(%.0n known calls)", "(123,456 known calls)"},
        {"%s users", "(123,456 known callsigns)"},      // text placeholder: built-in format
        {"%d users", "(123,456 known callsigns)"},      // integer placeholder: built-in format
        {"%.0n and %.0n", "(123,456 known callsigns)"}, // a second number is not there
        {"users", "users"},                             // no placeholder: shown unchanged
        {"%.0n (100%%)", "123,456 (100%)"},
        {"%10.0n|", "   123,456|"},
        {"%0:.1n", "123,456.0"},
    };
    for (const auto& c : cases) {
        LanguageText t;
        t.set(171, c.entry);
        EXPECT_EQ(t.lotwCountText(123456), c.expected) << c.entry;
    }
}

TEST(LanguageText, LotwCountFallsBackOnOversizedNumbersInTheFormat) {
    // Language files come from other users: a width, precision or index too large to be meant gives the
    // built-in text instead of a huge text or an error.
    const char* const entries[] = {
        "%99999999999n",        // past the range of an int
        "%1999999999n",         // two thousand million blanks
        "%.99999999999n",       // precision past the range of an int
        "%.200n",               // a precision no count needs
        "%-65.0n",              // left-aligned, one past the limit
        "%99999999999:.0n",     // argument index past the range of an int
        "%0000000000000065.0n", // leading zeros do not hide the value
    };
    for (const char* entry : entries) {
        LanguageText t;
        t.set(171, entry);
        std::string text;
        EXPECT_NO_THROW(text = t.lotwCountText(123456)) << entry;
        EXPECT_EQ(text, "(123,456 known callsigns)") << entry;
    }
}

TEST(FormatWithNumber, WidthAndPrecisionUpToTheLimitStillWork) {
    EXPECT_EQ(veluna::formatWithNumber("%64.0n|", 5).value(), std::string(63, ' ') + "5|");
    EXPECT_EQ(veluna::formatWithNumber("%-64.0n|", 5).value(), "5" + std::string(63, ' ') + "|");
    const std::string wide = veluna::formatWithNumber("%.64f", 1e300).value();
    EXPECT_EQ(wide.size(), 301u + 1u + 64u); // all 301 digits, the point and 64 decimals: nothing cut
    EXPECT_EQ(wide.substr(0, 5), "10000");
}

TEST(FormatWithNumber, ThousandsSeparatorAndNegativeNumbers) {
    EXPECT_EQ(veluna::formatWithNumber("%.0n", 999, ".").value(), "999");
    EXPECT_EQ(veluna::formatWithNumber("%.0n", 1000, ".").value(), "1.000");
    EXPECT_EQ(veluna::formatWithNumber("%.2n", -1234567.891, ",").value(), "-1,234,567.89");
    EXPECT_FALSE(veluna::formatWithNumber("100%", 1).has_value());
}
