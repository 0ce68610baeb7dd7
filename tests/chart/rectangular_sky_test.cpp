// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sky/RectangularSky.h"

namespace {

// A plot 560 wide (1.5556 units a degree of azimuth) and 430 high (4.7778 a degree of
// elevation), from (40, 50).
constexpr TPlotArea Plot{40, 50, 560, 430};

struct TPixelCase {
    double Latitude;
    double Elevation;
    double Azimuth;  // from south, west positive
    double X, Y;     // worked by hand
};

// North of the equator south is in the middle, east at a quarter, north at the left edge;
// south of it north is in the middle, west at a quarter and south at the left edge.
constexpr TPixelCase Pixels[] = {
    {51, 0, 0, 320, 480},           // south on the horizon: the middle of the bottom
    {51, 45, -90, 180, 265},        // east, half way up: 40 + 560 / 4, 50 + 430 / 2
    {51, 90, 180, 40, 50},          // north at the zenith: the top-left corner
    {51, 30, 90, 460, 336.6667},    // west: 40 + 560 * 3 / 4; 50 + 430 * 60 / 90
    {-33, 0, 180, 320, 480},        // north in the middle
    {-33, 10, 90, 180, 432.2222},   // west at a quarter; 50 + 430 * 80 / 90
    {-33, 10, -90, 460, 432.2222},  // east at three quarters
    {-33, 60, 0, 40, 193.3333},     // south at the left edge
};

TEST(RectangularSky, HandWorkedPointsInBothHemispheres) {
    for (const TPixelCase& C : Pixels) {
        const TSkyPoint P =
            RectangularPoint(C.Elevation, C.Azimuth, Plot, PlotCentreAzimuth(C.Latitude));
        EXPECT_NEAR(P.X, C.X, 1e-3) << C.Latitude << " " << C.Azimuth;
        EXPECT_NEAR(P.Y, C.Y, 1e-3) << C.Latitude << " " << C.Azimuth;
        const TSkyReading R = RectangularReading(C.X, C.Y, Plot, PlotCentreAzimuth(C.Latitude));
        EXPECT_TRUE(R.OnSky);
        EXPECT_NEAR(R.Elevation, C.Elevation, 1e-3);
        // North reads as 180, the end of the range.
        EXPECT_NEAR(R.Azimuth, C.Azimuth, 1e-3);
    }
}

TEST(RectangularSky, TheReadingInvertsThePlotWithinATenthOfADegree) {
    for (const double Latitude : {51.0, -33.0}) {
        const double Centre = PlotCentreAzimuth(Latitude);
        for (double Azimuth = -179.5; Azimuth <= 180; Azimuth += 7.3) {
            for (double Elevation = 0; Elevation <= 90; Elevation += 6.1) {
                const TSkyPoint P = RectangularPoint(Elevation, Azimuth, Plot, Centre);
                const TSkyReading R = RectangularReading(P.X, P.Y, Plot, Centre);
                EXPECT_TRUE(R.OnSky);
                EXPECT_NEAR(R.Elevation, Elevation, 0.1);
                EXPECT_NEAR(std::remainder(R.Azimuth - Azimuth, 360.0), 0, 0.1) << Azimuth;
            }
        }
    }
    EXPECT_FALSE(RectangularReading(39, 100, Plot, 180).OnSky);
    EXPECT_FALSE(RectangularReading(300, 481, Plot, 180).OnSky);
    EXPECT_FALSE(RectangularReading(601, 100, Plot, 0).OnSky);
}

double LongestStep(const std::vector<std::vector<TSkyPoint>>& Pieces) {
    double Longest = 0;
    for (const auto& Piece : Pieces)
        for (size_t I = 1; I < Piece.size(); ++I)
            Longest = std::max(Longest, std::fabs(Piece[I].X - Piece[I - 1].X));
    return Longest;
}

// A line across north on a chart centred on south runs out at the left edge and comes back in
// at the right edge, at the same height.
TEST(RectangularSky, LinesBreakAtTheSeam) {
    std::vector<TSkyPoint> Line;
    for (double Azimuth = 150; Azimuth <= 211; Azimuth += 10)  // from NNW round to NNE
        Line.push_back(RectangularPoint(10, Azimuth, Plot, 180));
    const auto Pieces = PlotPieces(Line, Plot);
    ASSERT_EQ(Pieces.size(), 2u);
    EXPECT_LE(LongestStep(Pieces), Plot.Width / 2);
    // From 150 to 210 west positive is through north at 180, where x is both edges.
    EXPECT_DOUBLE_EQ(Pieces[0].back().X, 600);
    EXPECT_DOUBLE_EQ(Pieces[1].front().X, 40);
    EXPECT_NEAR(Pieces[0].back().Y, 432.2222, 1e-3);
    EXPECT_NEAR(Pieces[1].front().Y, 432.2222, 1e-3);
    EXPECT_EQ(Pieces[0].size() + Pieces[1].size(), Line.size() + 2);
}

// Below the horizon nothing is drawn: a line that sets is cut at the bottom edge, and one
// that rises starts there.
TEST(RectangularSky, NothingBelowTheHorizon) {
    const std::vector<TSkyPoint> Line = {
        RectangularPoint(5, -60, Plot, 180), RectangularPoint(-5, -50, Plot, 180),
        RectangularPoint(-7, -40, Plot, 180), RectangularPoint(5, -30, Plot, 180)};
    const auto Pieces = PlotPieces(Line, Plot);
    ASSERT_EQ(Pieces.size(), 2u);
    // Half way from -60 to -50 in azimuth, on the bottom edge.
    EXPECT_NEAR(Pieces[0].back().X, RectangularPoint(0, -55, Plot, 180).X, 1e-9);
    EXPECT_DOUBLE_EQ(Pieces[0].back().Y, 480);
    EXPECT_DOUBLE_EQ(Pieces[1].front().Y, 480);
    for (const auto& Piece : Pieces)
        for (const TSkyPoint& P : Piece) EXPECT_LE(P.Y, 480);
}

}  // namespace
