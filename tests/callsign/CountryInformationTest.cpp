#include "CountryInformation.h"
#include "CountryTable.h"

#include <gtest/gtest.h>

using namespace veluna;

namespace {

const std::filesystem::path kQuirks = std::filesystem::path(VELUNA_FIXTURES) / "callsign/COUNTRY-quirks.DAT";

TEST(CountryInformation, FindsAPrefixOrThePrefixLessItsLastCharacter) {
    CountryTable table(kQuirks);
    TCountryRec current;
    CountryInformation info(table, current);

    ASSERT_TRUE(info.FindCountryByPrefix("KH6"));
    EXPECT_EQ(current, (TCountryRec{"KH6", "Hawaii", 61, 31, 10.0, 21.12, -157.48, ""}));

    ASSERT_TRUE(info.FindCountryByPrefix("YYQ")); // YY
    EXPECT_EQ(current.MainPrefix, "YY");
    EXPECT_DOUBLE_EQ(current.UtcOffset, -3.5);

    // Not found, even shortened: the last entity stays.
    EXPECT_FALSE(info.FindCountryByPrefix("QXZ"));
    EXPECT_FALSE(info.FindCountryByPrefix("LATE")); // beyond the 80 bytes the search reads
    EXPECT_FALSE(info.FindCountryByPrefix("END"));  // listed, but no data line follows
    EXPECT_EQ(current.MainPrefix, "YY");
}

} // namespace
