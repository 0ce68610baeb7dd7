// SPDX-License-Identifier: GPL-3.0-or-later
// The interpolated sun against TSiteSun's own place, and a year of sun hours summed on it
// against the same sums on TSiteSun::Place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "irradiance/LocalYear.h"
#include "irradiance/SiteDayHours.h"
#include "irradiance/SkySamples.h"
#include "irradiance/SunPath.h"
#include "tests/irradiance/AccessFixture.h"

namespace {

constexpr double Radian = 3.14159265358979323846 / 180;

// At instants all over the year, at no fixed phase to the nodes, in every hemisphere and under
// a sun that passes near the zenith: the direction within a fraction of an arcsecond, the
// elevation too, down to the horizon where refraction changes fastest.
TEST(SunPath, FollowsTheSunsPlace) {
    for (const TTestSite* Site : {&Berlin, &Sydney, &Quito}) {
        const TSiteSun Sun(Site->Site, 2025);
        const TLocalYear Year(CivilClock(*Site, 2025));
        const TSunPath Path = YearPath(Sun, Year);
        double WorstAngle = 0, WorstElevation = 0;
        for (double T = double(Year.Start()) + 17; T < double(Year.End()); T += 437) {
            const TSunPlace Want = Sun.Place(T);
            const TPathPlace Got = Path.Place(T);
            const double CosH = std::cos(Want.ApparentElevation * Radian);
            const double Dot = Got.East * CosH * std::sin(Want.CompassAzimuth * Radian) +
                               Got.North * CosH * std::cos(Want.CompassAzimuth * Radian) +
                               Got.Up * std::sin(Want.ApparentElevation * Radian);
            // The angle between unit vectors from their chord, exact for small angles.
            const double Chord = std::sqrt(std::max(0.0, 2 - 2 * Dot));
            WorstAngle = std::max(WorstAngle, 2 * std::asin(Chord / 2) / Radian * 3600);
            WorstElevation =
                std::max(WorstElevation, std::fabs(Got.Elevation - Want.ApparentElevation) * 3600);
            if (Want.ApparentElevation > -1) {
                EXPECT_TRUE(Path.MayBeUp(T)) << Site->Name << T;
            }
        }
        EXPECT_LT(WorstAngle, 0.5) << Site->Name << ", arcseconds";
        EXPECT_LT(WorstElevation, 0.5) << Site->Name << ", arcseconds";
    }
}

// Before the year's first node and after its last, and for a NaN, the sun's own place.
TEST(SunPath, OutsideItsSpanAsksTheSun) {
    const TSiteSun Sun(Berlin.Site, 2025);
    const TSunPath Path(Sun, 1.75e9, 1.75e9 + 86400);
    for (const double T : {1.75e9 - 86400, 1.75e9 + 3 * 86400}) {
        const TSunPlace Want = Sun.Place(T);
        EXPECT_DOUBLE_EQ(Path.Place(T).Elevation, Want.ApparentElevation);
        EXPECT_DOUBLE_EQ(Path.Place(T).Compass, Want.CompassAzimuth);
    }
    EXPECT_TRUE(std::isnan(Path.Place(std::nan("")).Elevation));
}

// Each day's sun hours behind a skyline, on the path and on the sun's place, within a second.
TEST(SunPath, GivesEveryDaysSunHours) {
    for (const TTestSite* Site : {&Berlin, &Quito}) {
        const TSiteSun Sun(Site->Site, 2025);
        const TLocalYear Year(CivilClock(*Site, 2025));
        const TSunPath Path = YearPath(Sun, Year);
        const THorizonProfile Skyline = CitySkyline();
        const TSunTrack Track = Path.Track();
        double Worst = 0;
        for (const TLocalDay& Day : Year.Days()) {
            const TUtcInterval Span{Day.Start, Day.End};
            const TSiteDayHours Want = SolveSiteDayHours(Sun, Span, Skyline);
            const TSiteDayHours Got = SiteDayHoursWith(Track, Span, Want.Span.Events, Skyline);
            ASSERT_EQ(Got.Sunshine.Intervals.size(), Want.Sunshine.Intervals.size())
                << Site->Name << " day " << Day.Date.Month << "-" << Day.Date.Day;
            Worst = std::max(Worst, std::fabs(Got.Sunshine.SunSeconds - Want.Sunshine.SunSeconds));
        }
        EXPECT_LT(Worst, 1) << Site->Name << ", seconds";
    }
}

}  // namespace
