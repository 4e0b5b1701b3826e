/*
 * Checks the conversion between a station position and its text form. Numbers become unsigned
 * texts with south and west flags, and typed texts become a Maidenhead locator. A six-character
 * locator becomes the centre of its square. A text that cannot be converted gives no locator
 * instead of a wrong one.
 */
#include "StationPositionText.h"

#include <gtest/gtest.h>

using namespace veluna;

namespace {

TEST(StationPositionText, StoredPositionInGeneralNumberForm) {
    const struct {
        double lat, lon;
        const char* latText;
        bool south;
        const char* lonText;
        bool west;
    } cases[] = {
        {46.2, 6.1, "46.2", false, "6.1", false},
        {-33.865143, -151.209900, "33.865143", true, "151.2099", true},
        {0, 0, "0", false, "0", false},
        {90, -180, "90", false, "180", true},
        {1.0 / 3, 2.0 / 3, "0.333333333333333", false, "0.666666666666667", false},
        {0.00001, -1e-7, "0.00001", false, "0.0000001", true},
    };
    // The magnitude goes into the text and the sign into the flag. Up to 15 significant digits are
    // kept, as 1/3 gives 0.333333333333333. No exponent is used even for 1e-7, and trailing zeros
    // are dropped, so 151.209900 becomes 151.2099.
    for (const auto& c : cases) {
        const StationPositionText t = StationPositionText::fromPosition(c.lat, c.lon);
        EXPECT_EQ(t.latitude, c.latText) << c.lat;
        EXPECT_EQ(t.south, c.south) << c.lat;
        EXPECT_EQ(t.longitude, c.lonText) << c.lon;
        EXPECT_EQ(t.west, c.west) << c.lon;
    }
}

TEST(StationPositionText, LocatorOfTheTypedPosition) {
    EXPECT_EQ(StationPositionText({"46.2", false, "6.1", false}).locator(), "JN36BE");
    // Worked: 74 west is -74, and adding 180 gives 106, which is field F, square 3 and remainder
    // 0; 40 north plus 90 gives 130, which is field N and square 0, so both subsquares are A.
    EXPECT_EQ(StationPositionText({"40", false, "74", true}).locator(), "FN30AA");
    EXPECT_EQ(StationPositionText({"33.9", true, "151.2", false}).locator(), "QF56OC");
    EXPECT_EQ(StationPositionText({"46.", false, ".5", true}).locator(), "IN96SA");
    // Nothing to convert: the locator field keeps what it holds.
    const StationPositionText none[] = {
        {"", false, "6.1", false},      {"46.2", false, "", false},   {"46.2.1", false, "6.1", false},
        {".", false, "6.1", false},     {"4a", false, "6.1", false},  {"91", false, "6.1", false},
        {"46.2", false, "180.5", true}, {"-46", false, "6.1", false},
    };
    // A minus sign is refused because the sign lives in the flag, and a latitude above 90 or a
    // longitude above 180 is refused as well.
    for (const auto& t : none)
        EXPECT_FALSE(t.locator()) << t.latitude << " / " << t.longitude;
}

TEST(StationPositionText, LocatorGivesTheCentreOfItsSquare) {
    const auto t = StationPositionText::fromLocator("JN36BE");
    ASSERT_TRUE(t);
    // Worked: J and N put the corner at 0 east, 40 north, and 3 and 6 add 6 degrees each. B adds
    // 1/12 degree and E adds 4/24 degree. Half a subsquare, 1/24 by 1/48, then gives 6.1250 and
    // 46.1875.
    EXPECT_EQ(t->latitude, "46.1875");
    EXPECT_FALSE(t->south);
    EXPECT_EQ(t->longitude, "6.1250");
    EXPECT_FALSE(t->west);

    const auto southWest = StationPositionText::fromLocator("GF15VA");
    ASSERT_TRUE(southWest);
    EXPECT_EQ(southWest->latitude, "34.9792");
    EXPECT_TRUE(southWest->south);
    EXPECT_EQ(southWest->longitude, "56.2083");
    EXPECT_TRUE(southWest->west);

    // Subsquare letters run only to X, so Y is refused, as are locators of any other length.
    for (const char* bad : {"JN36B", "JN36BEX", "JN36YE", ""})
        EXPECT_FALSE(StationPositionText::fromLocator(bad)) << bad;
}

} // namespace
