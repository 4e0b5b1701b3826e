/*
 * Checks the conversion between a longitude/latitude pair and a six-character Maidenhead locator
 * in both directions. The encoder takes longitude first and returns an empty string for
 * out-of-range or NaN input, while the decoder returns an optional holding the centre of the
 * subsquare.
 */
#include "Locator.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace veluna;

namespace {

TEST(Locator, FromLatitudeAndLongitude) {
    // Traced: 6.1 + 180 = 186.1 gives field J and square 3, and the remaining 0.1 × 12 gives B.
    // For latitude, 46.2 + 90 = 136.2 gives N and 6, and 0.2 × 24 = 4.8 gives E.
    EXPECT_EQ(LatLongToLocator(6.1, 46.2), "JN36BE");
    EXPECT_EQ(LatLongToLocator(-74.0, 40.0), "FN30AA");
    EXPECT_EQ(LatLongToLocator(-180, -90), "AA00AA");
    EXPECT_EQ(LatLongToLocator(151.2, -33.9), "QF56OC");
    EXPECT_EQ(LatLongToLocator(200, 0), "");
    EXPECT_EQ(LatLongToLocator(0, std::nan("")), "");
}

TEST(Locator, ToTheCentreOfTheSquare) {
    const auto p = LocatorToLatLong("JN36BE");
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->Latitude, 46.1875, 1e-9);
    EXPECT_NEAR(p->Longitude, 6.1250, 1e-9);
    EXPECT_TRUE(LocatorToLatLong("jn36be"));
    for (const char* bad : {"JN36B", "JN36BEX", "SN36BE", "JNA6BE", "JN36YE", "JN36B1"})
        EXPECT_FALSE(LocatorToLatLong(bad)) << bad;
}

TEST(Locator, BackAndForthStaysInTheSquare) {
    for (double lat = -89.9; lat < 90; lat += 7.3) {
        for (double lon = -179.9; lon < 180; lon += 11.7) {
            const std::string loc = LatLongToLocator(lon, lat);
            const auto centre = LocatorToLatLong(loc);
            ASSERT_TRUE(centre) << loc;
            // The centre lies within half a subsquare of the input, which is 1/48 degree of
            // latitude and 1/24 of longitude, with 1e-9 allowed for rounding.
            EXPECT_LE(std::fabs(centre->Latitude - lat), 1 / 48.0 + 1e-9) << loc;
            EXPECT_LE(std::fabs(centre->Longitude - lon), 1 / 24.0 + 1e-9) << loc;
            EXPECT_EQ(LatLongToLocator(centre->Longitude, centre->Latitude), loc);
        }
    }
}

} // namespace
