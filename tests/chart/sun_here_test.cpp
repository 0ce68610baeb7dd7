// SPDX-License-Identifier: GPL-3.0-or-later
// The times under the pointer on a site chart: the sky points of the chart's own CSV read back
// to the instants the CSV gives them for, and the text the status line shows.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "chart/SiteChart.h"
#include "chart/SiteChartCsv.h"
#include "chart/SunHere.h"
#include "clock/ChartClock.h"

namespace {

TSiteChart Berlin2027() {
    TSiteChartSettings Settings{{52.52437, 13.41053, 0},
                                "Berlin",
                                *LookUpZone("Europe/Berlin").Zone,
                                2027,
                                TClockKind::Civil,
                                DefaultSiteChartDates(2027)};
    return TSiteChart(Settings);
}

struct TCsvPoint {
    double ApparentElevation;
    double Azimuth;
};

// The apparent elevation and azimuth of the analemma row for Date at Clock ("09:00:00").
TCsvPoint AnalemmaPoint(const std::string& Csv, const std::string& Date, const std::string& Clock) {
    std::istringstream Lines(Csv);
    std::string Line;
    while (std::getline(Lines, Line)) {
        std::vector<std::string> Cells;
        std::istringstream Row(Line);
        for (std::string Cell; std::getline(Row, Cell, ',');) Cells.push_back(Cell);
        if (Cells.size() == 9 && Cells[0] == Date && Cells[2] == "analemma" && Cells[4] == Clock)
            return {std::stod(Cells[6]), std::stod(Cells[7])};
    }
    ADD_FAILURE() << "no analemma row for " << Date << " " << Clock;
    return {0, 0};
}

TEST(SunHere, ThePointsOfTheChartsCsvReadBackToTheirInstants) {
    const TSiteChart Chart = Berlin2027();
    const std::string Csv = SiteChartCsv(Chart);
    const TSunHereFinder Finder(Chart);
    const struct {
        const char* Date;
        TCivilDate Civil;
        int Hour;
        const char* TextStart;   // the known date and time
        const char* TextMiddle;  // the other date's month and hour
        const char* TextEnd;
    } Cases[] = {
        {"2027-04-21", {2027, 4, 21}, 9, "sun here 21 Apr 09:00, ", " Aug 09:", "CEST"},
        {"2027-03-10", {2027, 3, 10}, 12, "sun here 10 Mar 12:00 CET, ", " Oct 1", "CEST"},
        {"2027-06-01", {2027, 6, 1}, 16, "sun here 1 Jun 16:00, ", " Jul 16:", "CEST"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Date);
        char Clock[16];
        std::snprintf(Clock, sizeof Clock, "%02d:00:00", C.Hour);
        const TCsvPoint Point = AnalemmaPoint(Csv, C.Date, Clock);
        const std::vector<double> Found = Finder.Find(Point.ApparentElevation, Point.Azimuth);
        ASSERT_EQ(Found.size(), 2u);
        const double Known = double(*Chart.Clock().ToUtc(C.Civil, C.Hour * 3600));
        // The CSV's four decimals of a degree are about a second of the sun's motion.
        EXPECT_NEAR(Found[0], Known, 5);
        // At the other instant the sun's disc (0.27° in radius) covers the point, by the sun
        // model itself: the sun passes a point of the sky once a day at most, on the day its
        // declination passes the point's.
        const TSunPlace Other = Chart.Sun().Place(Found[1]);
        const double Across =
            (Other.Azimuth - Point.Azimuth) * std::cos(Point.ApparentElevation * M_PI / 180);
        EXPECT_LT(std::hypot(Other.ApparentElevation - Point.ApparentElevation, Across), 0.27);
        EXPECT_GT(Found[1] - Found[0], 30 * 86400.0);

        const std::string Text = Finder.Text(Found);
        EXPECT_TRUE(Text.starts_with(C.TextStart)) << Text;
        EXPECT_NE(Text.find(C.TextMiddle), std::string::npos) << Text;
        EXPECT_TRUE(Text.ends_with(C.TextEnd)) << Text;
    }
}

TEST(SunHere, ThePointsTheSunNeverReachesReadNever) {
    const TSiteChart Chart = Berlin2027();
    const TSunHereFinder Finder(Chart);
    // The zenith is at declination 52.5°; due north at 10° above the horizon is at 47.5°
    // (90 - 52.5 + 10); due south on the horizon at -37.5°: all beyond the sun's 23.44°.
    const TCsvPoint Never[] = {{90, 0}, {10, 180}, {0.5, 0}};
    for (const TCsvPoint& P : Never) {
        EXPECT_TRUE(Finder.Find(P.ApparentElevation, P.Azimuth).empty())
            << P.ApparentElevation << " " << P.Azimuth;
    }
    EXPECT_EQ(Finder.Text({}), "sun here never");
}

TEST(SunHere, EquatorialCoordinatesOfKnownPoints) {
    // Hand values: at latitude 50 the zenith has declination 50 and hour angle 0; due south at
    // elevation 40 is declination 0 on the meridian; due west on the horizon is declination 0 at
    // hour angle 90 (the equator meets the horizon due west, six hours after the transit).
    const struct {
        double Latitude, Elevation, Azimuth, Declination, HourAngle;
    } Cases[] = {
        {50, 90, 0, 50, 0},   {50, 40, 0, 0, 0},    {50, 0, 90, 0, 90},
        {50, 0, -90, 0, -90}, {-30, 60, 180, 0, 0},
    };
    for (const auto& C : Cases) {
        const TEquatorial E = EquatorialOf(C.Latitude, C.Elevation, C.Azimuth);
        EXPECT_NEAR(E.Declination, C.Declination, 1e-9);
        EXPECT_NEAR(E.HourAngle, C.HourAngle, 1e-9);
    }
}

}  // namespace
