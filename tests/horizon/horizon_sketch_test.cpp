// SPDX-License-Identifier: GPL-3.0-or-later
// A horizon drawn point by point: points added to the profile shown, a second click at an azimuth
// correcting it, taking back last first down to the start, and bad points refused.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "horizon/HorizonSketch.h"
#include "tests/horizon/ProfilePoints.h"

namespace {

TEST(HorizonSketch, AddsToTheStartCorrectsByAzimuthAndTakesBackLastFirst) {
    const THorizonProfile Start = BuildHorizonProfile({{90, 10}, {270, 10}}).Profile;
    THorizonSketch Sketch(Start);
    EXPECT_EQ(PointsOf(Sketch.Profile()), (TPoints{{90, 10}, {270, 10}}));

    EXPECT_TRUE(Sketch.Add({180, 30}));
    EXPECT_TRUE(Sketch.Add({90, 25}));  // the start's point at 90, corrected
    EXPECT_TRUE(Sketch.Add({360, 5}));  // north, kept as 0
    EXPECT_EQ(PointsOf(Sketch.Profile()), (TPoints{{0, 5}, {90, 25}, {180, 30}, {270, 10}}));
    EXPECT_DOUBLE_EQ(Sketch.Profile().ElevationAt(135), 27.5);
    EXPECT_EQ(Sketch.AddedCount(), 3u);

    EXPECT_TRUE(Sketch.TakeBack());
    EXPECT_TRUE(Sketch.TakeBack());  // the start's 90 10 comes back
    EXPECT_EQ(PointsOf(Sketch.Profile()), (TPoints{{90, 10}, {180, 30}, {270, 10}}));
    EXPECT_TRUE(Sketch.TakeBack());
    EXPECT_FALSE(Sketch.TakeBack());  // the start itself is not taken back
    EXPECT_EQ(PointsOf(Sketch.Profile()), PointsOf(Start));
    EXPECT_EQ(PointsOf(Sketch.Start()), PointsOf(Start));
}

TEST(HorizonSketch, RefusesPointsNoProfileCanHold) {
    THorizonSketch Sketch;
    EXPECT_TRUE(Sketch.Profile().IsEmpty());
    const THorizonPoint Bad[] = {
        {-1, 10}, {361, 10}, {90, 91}, {90, -91}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const THorizonPoint& P : Bad)
        EXPECT_FALSE(Sketch.Add(P)) << P.Azimuth << " " << P.Elevation;
    EXPECT_EQ(Sketch.AddedCount(), 0u);
    EXPECT_TRUE(Sketch.Profile().IsEmpty());
    EXPECT_TRUE(Sketch.Add({45, 12}));
    EXPECT_DOUBLE_EQ(Sketch.Profile().ElevationAt(300), 12);  // one point: the same all round
}

}  // namespace
