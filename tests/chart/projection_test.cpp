// SPDX-License-Identifier: GPL-3.0-or-later
// The four sky projections: where rings and known points stand, and the read-out inverting each.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "chart/ChartBody.h"
#include "chart/RecordingCanvas.h"
#include "sky/SkyProjection.h"

namespace {

using P = TProjection;
const TSkyFrame Screen{275, 275, 250};

// Radii worked by hand for R = 250: the rings at 30 and 60 degrees of elevation stand at zenith
// angles 60 and 30. Stereographic: tan 30 = 0.57735, tan 15 = 0.26795. Equisolid: sin 30 / sin 45
// = 0.70711, sin 15 / sin 45 = 0.36603. Orthographic: sin 60 = 0.86603, sin 30 = 0.5.
TEST(SkyProjectionTest, ElevationRingsStandAtThirtyAndSixtyDegrees) {
    const std::vector<std::tuple<P, int32_t, int32_t>> Cases = {
        {P::Equidistant, 167, 83},
        {P::Stereographic, 144, 67},
        {P::Equisolid, 177, 92},
        {P::Orthographic, 217, 125},
    };
    for (const auto& [Projection, Thirty, Sixty] : Cases) {
        EXPECT_EQ(ElevationRingRadius(1, Screen, Projection), 250) << ProjectionName(Projection);
        EXPECT_EQ(ElevationRingRadius(2, Screen, Projection), Thirty) << ProjectionName(Projection);
        EXPECT_EQ(ElevationRingRadius(3, Screen, Projection), Sixty) << ProjectionName(Projection);
    }
}

TEST(SkyProjectionTest, ZenithCentreHorizonCircleAndFortyFiveDegrees) {
    // Fractions of R at a zenith angle of 45: 0.5, tan 22.5 = 0.414214,
    // sin 22.5 / sin 45 = 0.541196, sin 45 = 0.707107.
    const std::vector<std::pair<P, double>> Cases = {
        {P::Equidistant, 0.5},
        {P::Stereographic, 0.414214},
        {P::Equisolid, 0.541196},
        {P::Orthographic, 0.707107},
    };
    for (const auto& [Projection, At45] : Cases) {
        const char* Name = ProjectionName(Projection);
        const TSkyPoint Zenith = SkyProjection(90, 37, Screen, Projection);
        EXPECT_NEAR(Zenith.X, 275, 1e-9) << Name;
        EXPECT_NEAR(Zenith.Y, 275, 1e-9) << Name;
        // Due west on the horizon is the left end of the circle; due south at 45 degrees of
        // elevation straight below the centre.
        const TSkyPoint West = SkyProjection(0, 90, Screen, Projection);
        EXPECT_NEAR(West.X, 25, 1e-6) << Name;
        EXPECT_NEAR(West.Y, 275, 1e-6) << Name;
        const TSkyPoint South = SkyProjection(45, 0, Screen, Projection);
        EXPECT_NEAR(South.X, 275, 1e-9) << Name;
        EXPECT_NEAR(South.Y, 275 + 250 * At45, 1e-3) << Name;
        // Below the horizon stays outside the circle, in every projection.
        const TSkyPoint Below = SkyProjection(-5, 0, Screen, Projection);
        EXPECT_GT(Below.Y, 525) << Name;
    }
}

TEST(SkyProjectionTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (const P Projection : AllProjections)
        EXPECT_EQ(ProjectionByName(ProjectionName(Projection)), Projection);
    EXPECT_FALSE(ProjectionByName("Equidistant"));
    EXPECT_FALSE(ProjectionByName("polar"));
    EXPECT_FALSE(ProjectionByName(""));
}

TEST(SkyReadingTest, InvertsEveryProjection) {
    for (const P Projection : AllProjections) {
        for (double Elevation = 0.5; Elevation <= 89; Elevation += 7.25) {
            for (double Azimuth = -172.5; Azimuth <= 180; Azimuth += 22.5) {
                const TSkyPoint Point = SkyProjection(Elevation, Azimuth, Screen, Projection);
                const TSkyReading Sky = SkyReading(Point.X, Point.Y, Screen, Projection);
                ASSERT_TRUE(Sky.OnSky) << ProjectionName(Projection) << " " << Elevation;
                EXPECT_NEAR(Sky.Elevation, Elevation, 1e-6) << ProjectionName(Projection);
                EXPECT_NEAR(Sky.Azimuth, Azimuth, 1e-6) << ProjectionName(Projection);
            }
        }
    }
}

TEST(SkyReadingTest, ClassicReadOutRulesHoldInEveryProjection) {
    for (const P Projection : AllProjections) {
        const char* Name = ProjectionName(Projection);
        const TSkyReading Centre = SkyReading(275, 275, Screen, Projection);
        EXPECT_TRUE(Centre.OnSky) << Name;
        EXPECT_NEAR(Centre.Elevation, 90, 1e-9) << Name;
        EXPECT_EQ(Centre.Azimuth, 90) << Name;
        const TSkyReading Below = SkyReading(275, 400, Screen, Projection);
        EXPECT_EQ(Below.Azimuth, 0) << Name;
        EXPECT_TRUE(std::signbit(Below.Azimuth)) << Name;  // shown as -0.0, as ever
        EXPECT_EQ(SkyReading(275, 100, Screen, Projection).Azimuth, 180) << Name;
        EXPECT_EQ(SkyReading(400, 275, Screen, Projection).Azimuth, -90) << Name;
        // On the circle is sky, one pixel beyond it is not.
        const TSkyReading Edge = SkyReading(275, 525, Screen, Projection);
        EXPECT_TRUE(Edge.OnSky) << Name;
        EXPECT_NEAR(Edge.Elevation, 0, 1e-6) << Name;
        EXPECT_FALSE(SkyReading(275, 526, Screen, Projection).OnSky) << Name;
        EXPECT_FALSE(SkyReading(600, 275, Screen, Projection).OnSky) << Name;
    }
}

TEST(ChartBodyTest, GridFollowsTheProjectionOnPaperToo) {
    // The printed chart's frame (255, 250, 230) at scale 10 on the page grid (85, 30):
    // stereographic rings at 230 tan 30 = 132.79 -> 133 and 230 tan 15 = 61.63 -> 62 units.
    TChartPlacement Paper;
    Paper.Frame = {255, 250, 230};
    Paper.Projection = P::Stereographic;
    Paper.OriginX = 85;
    Paper.OriginY = 30;
    Paper.Scale = 10;
    TRecordingCanvas Canvas;
    DrawSkyGrid(Canvas, Paper);
    const std::string Ops = Canvas.Ops();
    EXPECT_NE(Ops.find("ellipse 1100 500 5700 5100 "), std::string::npos) << Ops;
    EXPECT_NE(Ops.find("ellipse 2070 1470 4730 4130 "), std::string::npos) << Ops;
    EXPECT_NE(Ops.find("ellipse 2780 2180 4020 3420 "), std::string::npos) << Ops;
}

}  // namespace
