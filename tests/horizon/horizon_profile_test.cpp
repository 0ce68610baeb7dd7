// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon profile: interpolation around the circle, and which points make a profile.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "horizon/HorizonProfile.h"

namespace {

// Fails the current test without stopping it when the build reports an error; a refused build then
// hands back its empty profile, as the last test checks.
THorizonProfile Profile(const std::vector<THorizonPoint>& Points) {
    THorizonProfileBuild Build = BuildHorizonProfile(Points);
    EXPECT_EQ(Build.Error, "");
    return Build.Profile;
}

TEST(HorizonProfile, ElevationBetweenPointsAndAcrossNorth) {
    // Points given out of order; between them straight lines, worked by hand.
    const THorizonProfile Square = Profile({{180, 0}, {0, 10}, {270, 30}, {90, 20}});
    const THorizonProfile NoNorth = Profile({{350, 15}, {10, 5}});
    // Holds the profile by reference, so each case names Square or NoNorth above instead of
    // copying their points.
    struct TCase {
        const THorizonProfile& Skyline;
        double Azimuth;
        double Elevation;
    };
    // Each value is a straight line between the two neighbouring points: 45 lies halfway from 10
    // at 0 to 20 at 90, giving 15. An azimuth of -45 is taken as 315, and 765 as 45. For NoNorth,
    // 5 is read as 365: three quarters of the way from 15 at 350 to 5 at 370, giving 7.5.
    const TCase Cases[] = {
        {Square, 0, 10},
        {Square, 45, 15},
        {Square, 90, 20},
        {Square, 135, 10},
        {Square, 315, 20},  // from 30 at 270 to 10 at 360
        {Square, 359, 30 - 20 * 89.0 / 90},
        {Square, 360, 10},
        {Square, -45, 20},  // the same as 315
        {Square, 720 + 45, 15},
        {NoNorth, 0, 10},  // halfway from 15 at 350 to 5 at 370
        {NoNorth, 355, 12.5},
        {NoNorth, 5, 7.5},
        {NoNorth, 180, 10},     // halfway from 5 at 10 to 15 at 350
        {NoNorth, -1e-18, 10},  // a hair west of north
    };
    // A tolerance rather than equality, since fractions such as 89/90 are not exact in binary.
    for (const TCase& Case : Cases)
        EXPECT_NEAR(Case.Skyline.ElevationAt(Case.Azimuth), Case.Elevation, 1e-12) << Case.Azimuth;

    // A single point holds its elevation all round, and an empty profile answers -90 at the
    // azimuth asked.
    const THorizonProfile Level = Profile({{123, 7}});
    for (const double Azimuth : {0.0, 123.0, 300.0}) EXPECT_EQ(Level.ElevationAt(Azimuth), 7);
    EXPECT_TRUE(THorizonProfile{}.IsEmpty());
    EXPECT_EQ(THorizonProfile{}.ElevationAt(100), -90);
}

// Six points fold to three. 360 and 0 are both north with elevation 4, and 90 appears twice with
// elevation 8. Repeats with equal elevations are merged, while the next test shows that differing
// ones are refused.
TEST(HorizonProfile, PointsAreSortedAndRepeatsFolded) {
    const THorizonProfile Skyline =
        Profile({{360, 4}, {90, 8}, {0, 4}, {90, 8}, {45, 6}, {360, 4}});
    const std::vector<THorizonPoint>& Points = Skyline.Points();
    ASSERT_EQ(Points.size(), 3u);
    EXPECT_EQ(Points[0].Azimuth, 0);
    EXPECT_EQ(Points[1].Azimuth, 45);
    EXPECT_EQ(Points[2].Azimuth, 90);
    EXPECT_EQ(Points[0].Elevation, 4);
    // 360 alone is north.
    EXPECT_EQ(Profile({{360, 3}, {180, 1}}).Points().front().Azimuth, 0);
    EXPECT_TRUE(Profile({}).IsEmpty());
}

TEST(HorizonProfile, PointsThatMakeNoProfile) {
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double Inf = std::numeric_limits<double>::infinity();
    struct TCase {
        std::vector<THorizonPoint> Points;
        std::string Error;
        size_t Bad;
        size_t Other;
    };
    // Bad and Other index the given points. For {10 5, 30 1, 10 6}, Bad is 2, the second 10, and
    // Other is 0, the first. A lone bad point gives the same index for both. North clashes whether
    // it is written as 0 or 360.
    const TCase Cases[] = {
        {{{0, 5}, {400.5, 5}}, "azimuth 400.5 is outside 0 to 360", 1, 1},
        {{{-0.25, 5}}, "azimuth -0.25 is outside 0 to 360", 0, 0},
        {{{10, 5}, {20, 90.5}}, "elevation 90.5 is outside -90 to 90", 1, 1},
        {{{10, -91}}, "elevation -91 is outside -90 to 90", 0, 0},
        {{{NaN, 5}}, "azimuth is not a finite number", 0, 0},
        {{{10, Inf}}, "elevation is not a finite number", 0, 0},
        {{{10, 5}, {30, 1}, {10, 6}},
         "compass azimuth 10 is given twice, with elevations 5 and 6",
         2,
         0},
        {{{360, 2}, {90, 1}, {0, 3}}, "north is given twice, with elevations 2 and 3", 2, 0},
        {{{0, 3}, {90, 1}, {360, 2}}, "north is given twice, with elevations 3 and 2", 2, 0},
    };
    for (const TCase& Case : Cases) {
        const THorizonProfileBuild Build = BuildHorizonProfile(Case.Points);
        EXPECT_EQ(Build.Error, Case.Error);
        EXPECT_EQ(Build.BadPoint, Case.Bad) << Case.Error;
        EXPECT_EQ(Build.OtherPoint, Case.Other) << Case.Error;
        EXPECT_TRUE(Build.Profile.IsEmpty());
    }
}

}  // namespace
