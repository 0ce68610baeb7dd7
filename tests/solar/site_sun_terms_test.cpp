// SPDX-License-Identifier: GPL-3.0-or-later
// The prepared terms of TSiteSun: the interpolated sun against ERFA's full chain, what rebuilds
// the cache, the leap-second warning, the refraction rule and the events of uneven local days.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solar/SiteSun.h"
#include "tests/solar/UtcInstant.h"

namespace {

const TSite Golden{39.742476, -105.1786, 1830.14};
const TSite Tromso{69.6492, 18.9553, 0};
const TSite Sydney{-33.8688, 151.2093, 0};
const TSite Quito{-0.1807, -78.4678, 2850};
const TSite NearPole{89.9, -40, 0};
const TSite Berlin{52.52, 13.405, 34};

// The angle between two of the sun's places, degrees.
double Separation(const TSunPlace& A, const TSunPlace& B) {
    return eraSeps(A.CompassAzimuth * ERFA_DD2R, A.Elevation * ERFA_DD2R,
                   B.CompassAzimuth * ERFA_DD2R, B.Elevation * ERFA_DD2R) *
           ERFA_DR2D;
}

// The nodes three days apart and the site's terms against the full chain: the cubic's error is
// near 0.05 arcseconds (0.048 the worst seen here); 0.15 arcseconds would already mean a wrong
// node, a wrong weight or a term left out (the parallax is up to 8.8, the diurnal aberration
// 0.3 at the equator).
TEST(SiteSunTerms, InterpolatedSunFollowsTheFullChain) {
    for (const TSite& Site : {Golden, Tromso, Sydney, Quito, NearPole}) {
        for (int Year : {1900, 2027, 2100}) {
            const TSiteSun Sun(Site, Year);
            const TUtcInterval Span = Sun.Covered();
            constexpr double Limit = 0.15 / 3600;
            double Worst = 0;
            // An odd stride, so the instants fall at every phase of the nodes and of the day.
            for (double T = double(Span.Start); T <= double(Span.End); T += 104161.3) {
                const TSunPlace Fast = Sun.Place(T);
                const TSunPlace Exact = SunPlaceExact(Site, T);
                Worst = std::max(Worst, Separation(Fast, Exact));
                ASSERT_NEAR(Fast.Elevation, Exact.Elevation, Limit);
            }
            EXPECT_LT(Worst, Limit) << Site.Latitude << " " << Year;
        }
    }
}

TEST(SiteSunTerms, CoversEveryLocalDayOfTheYear) {
    const TSiteSun Sun(Berlin, 2027);
    // 1 January begins at 10:00 UTC the day before at UTC+14, 31 December ends at 12:00 UTC the
    // next day at UTC-12.
    EXPECT_LE(double(Sun.Covered().Start), UtcInstant(2026, 12, 31, 10));
    EXPECT_GE(double(Sun.Covered().End), UtcInstant(2028, 1, 1, 12));
    // Outside, the full chain answers.
    const double Later = UtcInstant(2030, 5, 1, 12);
    EXPECT_EQ(Sun.Place(Later).Elevation, SunPlaceExact(Berlin, Later).Elevation);
}

TEST(SiteSunTerms, PrepareRebuildsWhatChanged) {
    const double T = UtcInstant(2027, 6, 21, 11);
    const TSiteSun Fresh(Tromso, 2027);
    TSiteSun Reused(Golden, 2003);
    TSiteSun Copy = Reused;
    Reused.Prepare(Tromso, 2027);  // new year and site
    EXPECT_EQ(Reused.Site(), Tromso);
    EXPECT_EQ(Reused.Year(), 2027);
    EXPECT_EQ(Reused.Place(T).Elevation, Fresh.Place(T).Elevation);
    EXPECT_EQ(Reused.Place(T).CompassAzimuth, Fresh.Place(T).CompassAzimuth);

    Reused.Prepare(Sydney, 2027);  // the same year, another site
    EXPECT_EQ(Reused.Place(T).Elevation, TSiteSun(Sydney, 2027).Place(T).Elevation);
    // A copy keeps its own site and year.
    EXPECT_EQ(Copy.Site(), Golden);
    EXPECT_EQ(Copy.Year(), 2003);
}

// The sun turned to another meridian, from another year's terms, or outside the terms, is no
// shortcut: its place is the instant's all the same.
TEST(SiteSunTerms, SunTurnedElsewhereGivesTheInstantsPlace) {
    const TSiteSun Sun(Berlin, 2027);
    const double June = UtcInstant(2027, 6, 21, 11);
    const double NewYearsEve = UtcInstant(2027, 12, 31, 14);  // in the terms of 2027 and 2028
    const TSunOnMeridian Elsewhere[] = {
        TSiteSun(Tromso, 2027).OnMeridian(June), TSiteSun(Berlin, 2028).OnMeridian(NewYearsEve),
        Sun.OnMeridian(UtcInstant(2030, 5, 1, 12)), Sun.OnMeridian(std::nan(""))};
    EXPECT_TRUE(Elsewhere[0].Turned && Elsewhere[1].Turned);
    EXPECT_FALSE(Elsewhere[2].Turned || Elsewhere[3].Turned);
    for (const TSunOnMeridian& Turned : Elsewhere) {
        const TSunPlace Place = Sun.Place(Turned), Want = Sun.Place(Turned.Utc);
        EXPECT_TRUE(Place.Elevation == Want.Elevation || std::isnan(Want.Elevation)) << Turned.Utc;
        EXPECT_TRUE(Place.CompassAzimuth == Want.CompassAzimuth || std::isnan(Want.Elevation));
        const TElevationLimit Limit(Want.Elevation - 1e-9);
        EXPECT_EQ(Sun.Above(Turned, Limit), Sun.Above(Turned.Utc, Limit.Degrees));
        EXPECT_EQ(Sun.PlaceAbove(Turned, Limit).has_value(), Sun.Above(Turned.Utc, Limit.Degrees));
    }
}

// ERFA 2.0.0's leap-second table ends with its release: from 2027 on, and before UTC began in
// 1960, it answers "dubious year".
TEST(SiteSunTerms, LeapSecondWarning) {
    const std::pair<int, bool> Cases[] = {{1900, true},  {1959, true}, {1960, false}, {2020, false},
                                          {2026, false}, {2027, true}, {2100, true}};
    for (const auto& [Year, Uncertain] : Cases)
        EXPECT_EQ(TSiteSun(Berlin, Year).LeapSecondsUncertain(), Uncertain) << Year;
}

// Saemundsson's formula by hand: at -0.8333 degrees, 1.02' / tan(-0.8333 + 10.3 / 4.2767) =
// 1.02' / tan(1.5751) = 37.095' = 0.6183 degrees; at 820 hPa and 11 C, times 820/1010 * 283/284.
TEST(SiteSunTerms, RefractionAboveTheSunriseElevationOnly) {
    EXPECT_NEAR(SaemundssonRefraction(SunriseElevation), 0.6183, 0.0005);
    EXPECT_NEAR(SaemundssonRefraction(SunriseElevation, 820, 11), 0.6183 * 0.80903, 0.0005);
    EXPECT_NEAR(SaemundssonRefraction(90), 0, 1e-4);

    const TSiteSun Sun(Berlin, 2027);
    const auto Midnight = int64_t(UtcInstant(2027, 6, 20, 22));
    const TSunDay Day = Sun.Day({Midnight, Midnight + 86400});
    ASSERT_TRUE(Day.Sunrise);
    const TSunPlace Before = Sun.Place(*Day.Sunrise - 30);
    const TSunPlace After = Sun.Place(*Day.Sunrise + 30);
    EXPECT_LT(Before.Elevation, SunriseElevation);
    EXPECT_EQ(Before.ApparentElevation, Before.Elevation);
    EXPECT_GT(After.Elevation, SunriseElevation);
    EXPECT_NEAR(After.ApparentElevation - After.Elevation, 0.618, 0.01);
}

// The local days on which Berlin's clock changes in 2027: 23 hours (28 March) and 25 hours
// (31 October). The events lie inside, in order, at the sunrise elevation by the full chain.
TEST(SiteSunTerms, EventsOfUnevenLocalDays) {
    const TSiteSun Sun(Berlin, 2027);
    // Berlin lies 13.4 degrees east, 54 minutes of time: its solar noon comes at 11:06 UTC less
    // the equation of time, about -5 minutes at the end of March and +16 at the end of October.
    struct TCase {
        TUtcInterval Day;
        double NoonHoursUtc;
    };
    const auto Utc = [](int Month, int Day, int Hour) {
        return int64_t(UtcInstant(2027, Month, Day, Hour));
    };
    const TCase Cases[] = {{{Utc(3, 27, 23), Utc(3, 28, 22)}, 11.18},
                           {{Utc(10, 30, 22), Utc(10, 31, 23)}, 10.83}};
    for (const auto& [D, NoonHoursUtc] : Cases) {
        const TSunDay Day = Sun.Day(D);
        ASSERT_TRUE(Day.Sunrise && Day.Transit && Day.Sunset);
        EXPECT_LT(double(D.Start), *Day.Sunrise);
        EXPECT_LT(*Day.Sunrise, *Day.Transit);
        EXPECT_LT(*Day.Transit, *Day.Sunset);
        EXPECT_LT(*Day.Sunset, double(D.End));
        EXPECT_NEAR(SunPlaceExact(Berlin, *Day.Sunrise).Elevation, SunriseElevation, 1e-5);
        EXPECT_NEAR(SunPlaceExact(Berlin, *Day.Sunset).Elevation, SunriseElevation, 1e-5);
        EXPECT_NEAR(std::fmod(*Day.Transit, 86400) / 3600, NoonHoursUtc, 2 / 60.0);
    }
    // Not days: empty, reversed, far too long. No events, and no flag either.
    for (const TUtcInterval& NotADay :
         {TUtcInterval{10, 10}, TUtcInterval{20, 10}, TUtcInterval{0, 1000000000000}}) {
        const TSunDay None = Sun.Day(NotADay);
        EXPECT_FALSE(None.Sunrise || None.Transit || None.Sunset);
        EXPECT_FALSE(None.AboveAllDay || None.BelowAllDay);
    }
    EXPECT_TRUE(std::isnan(Sun.Place(std::nan("")).Elevation));
    EXPECT_TRUE(std::isnan(Sun.Place(INFINITY).CompassAzimuth));
}

}  // namespace
