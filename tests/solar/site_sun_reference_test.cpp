// SPDX-License-Identifier: GPL-3.0-or-later
// The accurate sun against published reference values: the NREL Solar Position Algorithm
// report's worked example and a table of the year's equinoxes and solstices.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "solar/SiteSun.h"
#include "solar/SunApparent.h"
#include "tests/solar/UtcInstant.h"

namespace {

// Reda and Andreas, "Solar Position Algorithm for Solar Radiation Applications", NREL/TP-560-34302
// (revised January 2008), the example of its appendix: 17 October 2003, 12:30:30 at UTC-7, Golden,
// Colorado.
const TSite Golden{39.742476, -105.1786, 1830.14};
const double GoldenInstant = UtcInstant(2003, 10, 17, 19, 30, 30);
constexpr double ReportPressure = 820;       // hPa
constexpr double ReportTemperature = 11;     // degrees C
constexpr double ReportZenith = 50.11162;    // topocentric, refracted
constexpr double ReportAzimuth = 194.34024;  // from north through east

// The report refracts by its equation 42, which is Saemundsson's formula scaled for pressure and
// temperature: the very formula family of the chart, here with the report's atmosphere.
double ReportZenithOf(const TSunPlace& P) {
    return 90 -
           (P.Elevation + SaemundssonRefraction(P.Elevation, ReportPressure, ReportTemperature));
}

TEST(SiteSunReference, NrelWorkedExamplePosition) {
    const TSunPlace Exact = SunPlaceExact(Golden, GoldenInstant);
    const TSunPlace Fast = TSiteSun(Golden, 2003).Place(GoldenInstant);
    for (const TSunPlace& P : {Exact, Fast}) {
        EXPECT_NEAR(ReportZenithOf(P), ReportZenith, 0.002);
        EXPECT_NEAR(P.CompassAzimuth, ReportAzimuth, 0.002);
        // The same direction from south, west positive.
        EXPECT_NEAR(P.Azimuth, ReportAzimuth - 180, 0.002);
    }
}

// The report's sunrise 06:12:43, transit 11:46:04 and sunset 17:20:19 local time (UTC-7). Its
// events are those of the UT day (17 October, 0h to 24h UT): the sunset it gives, 00:20:19 UT on
// the 17th, is the evening of 16 October local time. Its sunrise and sunset are the instants at
// which the geocentric elevation is -0.8333 degrees; ours are topocentric, so they lie about a
// second later (the sun's parallax is 8.8 arcseconds, and it climbs some 10 arcseconds a second
// here).
TEST(SiteSunReference, NrelWorkedExampleEvents) {
    const TSiteSun Sun(Golden, 2003);
    const auto LocalMidnight17 = int64_t(UtcInstant(2003, 10, 17, 7));
    const TSunDay Day17 = Sun.Day({LocalMidnight17, LocalMidnight17 + 86400});
    const TSunDay Day16 = Sun.Day({LocalMidnight17 - 86400, LocalMidnight17});
    ASSERT_TRUE(Day17.Sunrise && Day17.Transit && Day16.Sunset);
    EXPECT_NEAR(*Day17.Sunrise, UtcInstant(2003, 10, 17, 13, 12, 43), 5);
    EXPECT_NEAR(*Day17.Transit, UtcInstant(2003, 10, 17, 18, 46, 4), 5);
    EXPECT_NEAR(*Day16.Sunset, UtcInstant(2003, 10, 17, 0, 20, 19), 5);
    EXPECT_FALSE(Day17.AboveAllDay || Day17.BelowAllDay);
}

// The sun's apparent geocentric ecliptic longitude of date, degrees in [0, 360): its GCRS
// direction to the mean ecliptic and equinox of date (IAU 2006), plus the nutation in longitude.
double ApparentLongitude(double Utc) {
    const TGeocentricSun Sun = GeocentricSun(Utc);
    double Ra = 0, Dec = 0;
    eraC2s(const_cast<double*>(Sun.Gcrs), &Ra, &Dec);
    double Longitude = 0, Latitude = 0;
    eraEqec06(Sun.Tt1, Sun.Tt2, Ra, Dec, &Longitude, &Latitude);
    double Dpsi = 0, Deps = 0;
    eraNut06a(Sun.Tt1, Sun.Tt2, &Dpsi, &Deps);
    return eraAnp(Longitude + Dpsi) * ERFA_DR2D;
}

// The instant in [Low, High] at which the longitude passes Target, by bisection.
double LongitudeCrossing(double Target, double Low, double High) {
    auto Past = [Target](double T) {
        return std::remainder(ApparentLongitude(T) - Target, 360.0) >= 0;
    };
    while (High - Low > 0.5) {
        const double Middle = 0.5 * (Low + High);
        (Past(Middle) ? High : Low) = Middle;
    }
    return 0.5 * (Low + High);
}

// The equinoxes and solstices of 2020 as timeanddate.com's seasons table gives them, to the
// minute (https://www.timeanddate.com/calendar/seasons.html, shown there at UTC-4: 19 March
// 11:49 pm, 20 June 5:43 pm, 22 September 9:30 am, 21 December 6:02 am). The table's minute may
// be cut or rounded, so the instant may lie from 30 s before it to 60 s after.
TEST(SiteSunReference, EquinoxesAndSolsticesOf2020) {
    struct TCase {
        double Longitude;
        double Published;
    };
    const TCase Cases[] = {
        {0, UtcInstant(2020, 3, 20, 3, 49)},
        {90, UtcInstant(2020, 6, 20, 21, 43)},
        {180, UtcInstant(2020, 9, 22, 13, 30)},
        {270, UtcInstant(2020, 12, 21, 10, 2)},
    };
    for (const TCase& C : Cases) {
        const double Found =
            LongitudeCrossing(C.Longitude, C.Published - 86400, C.Published + 86400);
        EXPECT_GE(Found - C.Published, -30) << C.Longitude;
        EXPECT_LT(Found - C.Published, 60) << C.Longitude;
    }
}

}  // namespace
