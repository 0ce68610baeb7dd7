// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "solar/CompassAzimuth.h"

namespace {

// The eight points of the compass, each in both conventions, worked out by hand; the ends of
// both ranges are where a conversion goes wrong.
struct TAzimuthPair {
    double FromSouth;  // west positive, (-180, 180]
    double Compass;    // from north through east, [0, 360)
};

constexpr TAzimuthPair CompassPoints[] = {
    {180, 0}, {-135, 45}, {-90, 90}, {-45, 135}, {0, 180}, {45, 225}, {90, 270}, {135, 315},
};

TEST(CompassAzimuth, TheCompassPointsBothWays) {
    for (const TAzimuthPair& P : CompassPoints) {
        EXPECT_EQ(CompassFromSouthAzimuth(P.FromSouth), P.Compass) << P.FromSouth;
        EXPECT_EQ(SouthFromCompassAzimuth(P.Compass), P.FromSouth) << P.Compass;
    }
}

TEST(CompassAzimuth, ValuesOutsideTheRangesComeBackIntoThem) {
    EXPECT_EQ(CompassFromSouthAzimuth(-180), 0);  // north from either end
    EXPECT_EQ(CompassFromSouthAzimuth(540), 0);
    EXPECT_EQ(CompassFromSouthAzimuth(-270), 270);  // west
    EXPECT_EQ(SouthFromCompassAzimuth(360), 180);
    EXPECT_EQ(SouthFromCompassAzimuth(-90), 90);  // west
    EXPECT_EQ(SouthFromCompassAzimuth(720 + 90), -90);
    // Just west of north, whose sum with 180 rounds to 360: north, never 360 itself.
    const double NearNorth = CompassFromSouthAzimuth(std::nextafter(180.0, 0.0));
    EXPECT_GE(NearNorth, 0);
    EXPECT_LT(NearNorth, 360);
}

}  // namespace
