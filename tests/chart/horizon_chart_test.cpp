// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon profile on the charts and in the sun-hours table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "chart/ChartOps.h"
#include "chart/ChartPlan.h"
#include "horizon/HorizonProfile.h"
#include "report/SunHoursTable.h"
#include "solar/M_Sonne.h"
#include "tests/chart/OpsText.h"
#include "tests/chart/TextLines.h"

namespace {

std::shared_ptr<const THorizonProfile> Profile(const std::vector<THorizonPoint>& Points) {
    THorizonProfileBuild Build = BuildHorizonProfile(Points);
    EXPECT_EQ(Build.Error, "");
    return std::make_shared<const THorizonProfile>(Build.Profile);
}

TEST(HorizonOnTheChart, OnePolygonAfterTheCompassBeforeTheCurvesInsideTheCircle) {
    SunPos.Init();
    ChartLatitude = 51;
    // How far the 20 degree wall stands inside the circle of 250 pixels, worked by hand at a
    // zenith angle of 70 degrees: 250 * 20/90, 250 (1 - tan 35), 250 (1 - sin 35 / sin 45),
    // 250 (1 - sin 70).
    const std::vector<std::pair<TProjection, double>> Cases = {
        {TProjection::Equidistant, 55.56},
        {TProjection::Stereographic, 74.95},
        {TProjection::Equisolid, 47.21},
        {TProjection::Orthographic, 15.08},
    };
    for (const auto& [Projection, WallDepth] : Cases) {
        TChartView View;
        View.Projection = Projection;
        // A wall of 20 degrees from south round to north through west, and a dip below the
        // horizon in the east, which is clipped away.
        View.Horizon = Profile({{0, 5}, {90, -10}, {180, 20}, {270, 20}});
        const std::vector<TOp> Ops = ParseOps(ScreenChartOps(View));
        const std::vector<TOp> Classic = ParseOps(ScreenChartOps());
        ASSERT_EQ(Ops.size(), Classic.size() + 1) << ProjectionName(Projection);
        // Background, three rings, six diameters (12 ops), four titles and four letters.
        const size_t At = 1 + 3 + 12 + 4 + 4;
        const TOp& Horizon = Ops[At];
        ASSERT_TRUE(Horizon.Is(TOpKind::Polygon)) << OpKindName(Horizon.Kind);
        EXPECT_EQ(Horizon.Pen, clGray);
        EXPECT_EQ(Horizon.PenWidth, 1);
        EXPECT_EQ(Horizon.Brush, 0xE0E0E0u);
        EXPECT_TRUE(Ops[At - 1].Is(TOpKind::Text));
        EXPECT_TRUE(Ops[At + 1].Is(TOpKind::Move));  // the first curve
        const size_t Count = Horizon.At.size() / 2;
        double Highest = 0;
        for (size_t I = 0; I < Count; ++I) {
            const int32_t X = Horizon.At[2 * I], Y = Horizon.At[2 * I + 1];
            const double Distance = std::hypot(X - 275.0, Y - 275.0);
            EXPECT_LE(Distance, 250.71) << X << " " << Y;
            Highest = std::max(Highest, 250 - Distance);
        }
        EXPECT_GT(Count, 240u);  // the profile and the circle, three degrees a step at most
        EXPECT_NEAR(Highest, WallDepth, 1) << ProjectionName(Projection);
    }
}

TEST(HorizonOnTheChart, NothingAboveTheHorizonDrawsNothing) {
    SunPos.Init();
    ChartLatitude = 51;
    TChartView View;
    View.Horizon = Profile({{0, -5}, {180, 0}});
    EXPECT_EQ(ScreenChartOps(View), ScreenChartOps());
}

// The classic model on the equator rises at exactly 6 h and sets at 18 h; a wall all round
// at 10 degrees: near the equinox the sun climbs almost vertically, 15 degrees an hour, so it
// clears the wall about 40 minutes after sunrise (90 - 80 degrees of hour angle), and the day's
// sun is about 12 - 2 * 2/3 = 10.67 hours.
TEST(ClassicSunHours, EquatorWithAndWithoutAWall) {
    const std::vector<std::string> Open = Lines(ClassicSunHoursCsv(0, THorizonProfile{}, false));
    ASSERT_EQ(Open.size(), 8u);
    EXPECT_EQ(Open[0], "date,label,sunrise,first_sun,last_sun,sunset,day_length,sun_hours");
    EXPECT_EQ(Open[1], "172,jun,06:00:00,06:00:00,18:00:00,18:00:00,12.0000,12.0000");
    EXPECT_EQ(Open[2].substr(0, 14), "203,\"may, jul\"");

    const std::vector<std::string> Walled =
        Lines(ClassicSunHoursCsv(0, *Profile({{0, 10}}), false));
    const std::string& March = Walled[4];  // day 264
    ASSERT_EQ(March.substr(0, 28), "264,\"mar, sep\",06:00:00,06:4") << March;
    const double SunHours = std::stod(March.substr(March.rfind(',') + 1));
    EXPECT_NEAR(SunHours, 10.667, 0.02) << March;
}

TEST(ClassicSunHours, PolarDayAndNightAndEveryDay) {
    const std::vector<std::string> Pole = Lines(ClassicSunHoursCsv(90, THorizonProfile{}, false));
    EXPECT_EQ(Pole[1], "172,jun,,,,,24.0000,24.0000");
    EXPECT_EQ(Pole[7], "355,dec,,,,,0.0000,0.0000");
    // A wall higher than the polar sun ever climbs (23.4 degrees) leaves no sun at all.
    const std::vector<std::string> Walled =
        Lines(ClassicSunHoursCsv(90, *Profile({{0, 30}}), false));
    EXPECT_EQ(Walled[1], "172,jun,,,,,24.0000,0.0000");

    const std::vector<std::string> Year = Lines(ClassicSunHoursCsv(51, THorizonProfile{}, true));
    ASSERT_EQ(Year.size(), 366u);
    EXPECT_EQ(Year[1].substr(0, 8), "1,jan 1,");
    EXPECT_EQ(Year[365].substr(0, 11), "365,dec 31,");
}

}  // namespace
