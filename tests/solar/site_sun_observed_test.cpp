// SPDX-License-Identifier: GPL-3.0-or-later
// The observed place from the year's terms by closed forms against ERFA's full chain, over the
// globe and the year, at the horizon and near the zenith.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "solar/SiteSun.h"
#include "solar/UtcScales.h"
#include "tests/solar/UtcInstant.h"

namespace {

// What the chart may be off by, degrees.
constexpr double Limit = 0.005;

double Separation(const TSunPlace& A, const TSunPlace& B) {
    return eraSeps(A.CompassAzimuth * ERFA_DD2R, A.Elevation * ERFA_DD2R,
                   B.CompassAzimuth * ERFA_DD2R, B.Elevation * ERFA_DD2R) *
           ERFA_DR2D;
}

struct TWorst {
    double Separation = 0;
    double Elevation = 0;
};

// Fast against full chain at Utc; the azimuth is compared on its own away from the zenith, where
// it means something, and across the half turn it wraps at. Turned is the sun at Utc turned to
// the site's meridian by another site on it, as a latitude step keeps it: finished for this
// site, it gives the very place.
void Compare(const TSiteSun& Sun, double Utc, const TSunOnMeridian& Turned, TWorst& Worst) {
    const TSunPlace Fast = Sun.Place(Utc);
    const TSunPlace Exact = SunPlaceExact(Sun.Site(), Utc);
    const TSunPlace Finished = Sun.Place(Turned);
    ASSERT_EQ(Finished.Elevation, Fast.Elevation) << Utc;
    ASSERT_EQ(Finished.CompassAzimuth, Fast.CompassAzimuth) << Utc;
    for (const double Elevation :
         {SunriseElevation, Fast.Elevation - 1e-9, Fast.Elevation + 1e-9}) {
        const TElevationLimit Line(Elevation);
        const bool Above = Sun.Above(Utc, Elevation);
        ASSERT_EQ(Sun.Above(Turned, Line), Above);
        const std::optional<TSunPlace> Place = Sun.PlaceAbove(Turned, Line);
        ASSERT_EQ(Place.has_value(), Above);
        if (Place) {
            ASSERT_EQ(Place->ApparentElevation, Fast.ApparentElevation);
        }
    }
    const TSite& S = Sun.Site();
    Worst.Separation = std::max(Worst.Separation, Separation(Fast, Exact));
    Worst.Elevation = std::max(Worst.Elevation, std::fabs(Fast.Elevation - Exact.Elevation));
    ASSERT_NEAR(Fast.Elevation, Exact.Elevation, Limit) << S.Latitude << " " << S.Longitude;
    // Refraction starts at the sunrise elevation, where a sunrise found lies within a hair.
    if ((Fast.Elevation > SunriseElevation) == (Exact.Elevation > SunriseElevation)) {
        ASSERT_NEAR(Fast.ApparentElevation, Exact.ApparentElevation, Limit) << S.Latitude;
    }
    ASSERT_LT(Separation(Fast, Exact), Limit) << S.Latitude << " " << S.Longitude << " " << Utc;
    if (Exact.Elevation < 89) {
        const double Cos = std::cos(Exact.Elevation * ERFA_DD2R);
        EXPECT_NEAR(std::remainder(Fast.Azimuth - Exact.Azimuth, 360.0) * Cos, 0, Limit);
        EXPECT_NEAR(std::remainder(Fast.CompassAzimuth - Exact.CompassAzimuth, 360.0) * Cos, 0,
                    Limit);
    }
}

// Latitudes pole to pole, longitudes around the globe, heights at sea level and on a mountain,
// instants through the year at every phase of the day; and the day's sunrise, transit and sunset
// (the horizon, and the zenith on the tropics at the solstices and the equator at the equinoxes).
TEST(SiteSunObserved, ClosedFormsFollowTheFullChain) {
    const double Latitudes[] = {-90, -89.9, -66.56, -45,   -23.44, -10,  0,
                                10,  23.44, 37.5,   52.52, 70,     89.9, 90};
    const double Longitudes[] = {-180, -105.18, -30, 0, 13.4, 96.7, 151.2, 180};
    const double Heights[] = {0, 2850};
    TWorst Worst;
    for (int Year : {1901, 2027, 2099}) {
        TSiteSun Sun({0, 0, 0}, Year);
        TSiteSun Neighbour({0, 0, 0}, Year);
        const TUtcInterval Span = Sun.Covered();
        const double Days[] = {UtcInstant(Year, 3, 20), UtcInstant(Year, 6, 21),
                               UtcInstant(Year, 9, 22), UtcInstant(Year, 12, 21)};
        int Phase = 0;
        for (const double Latitude : Latitudes)
            for (const double Longitude : Longitudes) {
                const double Height = Heights[Phase++ % 2];
                Sun.Prepare({Latitude, Longitude, Height}, Year);
                Neighbour.Prepare({-Latitude / 2, Longitude, 2850 - Height}, Year);
                // An odd stride, shifted per site, so the instants fall at every hour.
                for (double T = double(Span.Start) + Phase * 1234.5; T < double(Span.End);
                     T += 9.3 * 86400)
                    Compare(Sun, T, Neighbour.OnMeridian(T), Worst);
                for (const double Day : Days) {
                    const double Start = Day - Longitude / 15 * 3600;
                    const TSunDay Events = Sun.Day({int64_t(Start), int64_t(Start) + 86400});
                    for (const auto& At : {Events.Sunrise, Events.Transit, Events.Sunset})
                        if (At) Compare(Sun, *At, Neighbour.OnMeridian(*At), Worst);
                }
                if (HasFatalFailure()) return;
            }
    }
    std::printf("worst separation %.3g deg, worst elevation %.3g deg\n", Worst.Separation,
                Worst.Elevation);
    // All of it the cubic's (near 0.05 arcseconds); a term left out would show: the parallax is up
    // to 8.8 arcseconds, the diurnal aberration 0.3.
    EXPECT_LT(Worst.Separation, 0.15 / 3600);
}

// The rotation angle from the seconds against ERFA's from the two-part Julian date, from 1900 to
// 2100 at odd times of day; 1e-9 radians is 0.2 milliarcseconds.
TEST(SiteSunObserved, EarthRotationAngleAsErfa) {
    for (double Utc = UtcInstant(1900, 1, 1); Utc < UtcInstant(2101, 1, 1); Utc += 987654.321) {
        double Jd1 = 0, Jd2 = 0;
        PosixToJulian(Utc, Jd1, Jd2);
        const double Angle = EarthRotationAngle(Utc);
        ASSERT_GE(Angle, 0);
        ASSERT_LT(Angle, ERFA_D2PI);
        ASSERT_NEAR(std::remainder(Angle - eraEra00(Jd1, Jd2), ERFA_D2PI), 0, 1e-9) << Utc;
    }
}

}  // namespace
