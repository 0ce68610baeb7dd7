// SPDX-License-Identifier: GPL-3.0-or-later
// A weather file's year on the surface: each hour at the middle of the hour that ends at its
// row's hour, in the local month of that middle on the chart's clock, against the plain sum.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../clock/ClockTestSupport.h"
#include "irradiance/SolarAccess.h"
#include "irradiance/WeatherFile.h"
#include "tests/irradiance/AccessFixture.h"
#include "tests/irradiance/WeatherFixture.h"

namespace {

constexpr double Deg = 3.14159265358979323846 / 180;

std::shared_ptr<const TWeatherYear> Weather(const std::vector<TPlainWeatherHour>& Hours,
                                            double Latitude, double Longitude, double Zone) {
    TWeatherRead Read = ReadWeatherText(EpwText(Hours, Latitude, Longitude, Zone), "test.epw");
    EXPECT_TRUE(Read.Weather) << Read.Error;
    return std::make_shared<const TWeatherYear>(Read.Weather ? *Read.Weather : TWeatherYear{});
}

TSolarAccess Evaluate(const TSite& Site, const TChartClock& Clock,
                      std::shared_ptr<const TWeatherYear> Year, const TSurface& Surface,
                      const THorizonProfile& Profile = {}) {
    TSolarAccessCache Cache;
    Cache.Prepare(Site, Clock, std::move(Year));
    Cache.SetProfile(Profile);
    return Cache.Evaluate(Surface);
}

// Direct light in the hour from 12:00 to 13:00 UTC of every day and nothing else, at the equator
// on Greenwich: the flat plane gets 600 sin h of the sun at 12:30 each day. Taking hour 13 as
// the hour from 13:00 would see the sun at 13:30, some 15 degrees lower.
TEST(WeatherYear, TheRowsHourEndsAtItsHour) {
    std::vector<TPlainWeatherHour> Hours = QuietYear();
    for (TPlainWeatherHour& H : Hours)
        if (H.Hour == 13) H.Dni = 600;
    const TChartClock Clock(*LookUpZone("UTC").Zone, 2025, TClockKind::Standard);
    const TSite Site{0, 0, 0};
    const TSolarAccess Got = Evaluate(Site, Clock, Weather(Hours, 0, 0, 0), {0, 180, 0});

    const TSiteSun Sun(Site, 2025);
    constexpr int MonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int M = 1; M <= 12; ++M) {
        double Want = 0;
        for (int D = 1; D <= MonthDays[M - 1]; ++D)
            Want += 600 *
                    std::sin(Sun.Place(double(Utc(2025, M, D, 12, 30))).ApparentElevation * Deg) /
                    1000;
        EXPECT_NEAR(Got.Months[M - 1].Insolation.Unshaded, Want, Want * 1e-5) << M;
    }
}

// Berlin's clock changes on 30 March and 26 October 2025; the file keeps CET. Its hour 24 of
// 31 March (23:00 to 24:00 CET) is 00:00 to 01:00 CEST on 1 April: April's. Its hour 23 stays
// in March, and hour 24 of 31 October (23:00 CET again on the clock) stays in October.
TEST(WeatherYear, HoursBelongToTheLocalMonthOfTheirMiddle) {
    std::vector<TPlainWeatherHour> Hours = QuietYear();
    const auto Night = [&](int Month, int Day, int Hour) {
        for (TPlainWeatherHour& H : Hours)
            if (H.Month == Month && H.Day == Day && H.Hour == Hour) H.Dhi = H.Ghi = 100;
    };
    Night(3, 31, 23);
    Night(3, 31, 24);
    Night(10, 31, 24);
    const TSolarAccess Got = Evaluate(Berlin.Site, CivilClock(Berlin, 2025),
                                      Weather(Hours, 52.5, 13.4, 1), {0, 180, 0.2});
    // The sun is down: all of the diffuse light on the flat plane, 0.1 kWh/m^2 an hour.
    EXPECT_NEAR(Got.Months[2].Insolation.Unshaded, 0.1, 1e-6);
    EXPECT_NEAR(Got.Months[3].Insolation.Unshaded, 0.1, 1e-6);
    EXPECT_NEAR(Got.Months[9].Insolation.Unshaded, 0.1, 1e-6);
    EXPECT_NEAR(Got.Year.Insolation.Unshaded, 0.3, 1e-6);
}

// A common file in a leap year gives 29 February 28 February's hours; a leap file in a common
// year loses its 29 February.
TEST(WeatherYear, TwentyNinthOfFebruary) {
    std::vector<TPlainWeatherHour> Common = QuietYear();
    for (TPlainWeatherHour& H : Common)
        if (H.Month == 2 && H.Day == 28 && H.Hour <= 3) H.Dhi = 50;
    const TSolarAccess Leap = Evaluate(Berlin.Site, CivilClock(Berlin, 2024),
                                       Weather(Common, 52.5, 13.4, 1), {0, 180, 0.2});
    EXPECT_EQ(Leap.Months[1].Days, 29);
    EXPECT_NEAR(Leap.Months[1].Insolation.Unshaded, 2 * 3 * 0.05, 1e-6);

    std::vector<TPlainWeatherHour> WithLeapDay(Common.begin(), Common.begin() + 24 * 59);
    for (int H = 1; H <= 24; ++H) WithLeapDay.push_back({2, 29, H, 0, 0, H <= 3 ? 70.0 : 0.0});
    WithLeapDay.insert(WithLeapDay.end(), Common.begin() + 24 * 59, Common.end());
    const TSolarAccess Plain = Evaluate(Berlin.Site, CivilClock(Berlin, 2025),
                                        Weather(WithLeapDay, 52.5, 13.4, 1), {0, 180, 0.2});
    EXPECT_EQ(Plain.Months[1].Days, 28);
    EXPECT_NEAR(Plain.Months[1].Insolation.Unshaded, 3 * 0.05, 1e-6);
    EXPECT_NEAR(Plain.Months[2].Insolation.Unshaded, 0, 1e-9);
}

// A year of changing weather made from the sun at each hour's middle: bright and dull days, light
// in the hours around sunrise and sunset with the sun already down at the middle.
std::vector<TPlainWeatherHour> ChangingWeather(const TSite& Site, double Zone) {
    std::vector<TPlainWeatherHour> Hours = QuietYear();
    const TSiteSun Sun(Site, 2025);
    uint32_t Seed = 12345;
    for (TPlainWeatherHour& H : Hours) {
        Seed = Seed * 1664525u + 1013904223u;
        const double Cloud = double(Seed >> 8) / double(1u << 24);
        const double Middle =
            double(Utc(2025, H.Month, H.Day)) + (H.Hour - 0.5) * 3600 - Zone * 3600;
        const double Elevation = Sun.Place(Middle).ApparentElevation;
        if (Elevation > -3)
            H.Dhi = 5 + 150 * Cloud * std::max(0.1, std::sin(std::max(0.0, Elevation) * Deg));
        if (Elevation > 0) {
            H.Dni = 900 * (1 - Cloud) * std::exp(-0.2 / std::sin(Elevation * Deg));
            H.Dhi += 20;
        }
        H.Ghi = H.Dni * std::sin(std::max(0.0, Elevation) * Deg) + H.Dhi;
    }
    return Hours;
}

TEST(WeatherYear, AgreesWithThePlainSum) {
    struct TCase {
        const TTestSite* Site;
        double Zone;
        TSurface Surface;
        bool City;
    };
    for (const TCase& C :
         {TCase{&Berlin, 1, {0, 180, 0.2}, true}, TCase{&Berlin, 1, {35, 180, 0.2}, false},
          TCase{&Berlin, 1, {90, 260, 0.25}, true}, TCase{&Sydney, 10, {30, 10, 0.2}, true},
          TCase{&Sydney, 10, {0, 0, 0.2}, false}}) {
        const std::string What = C.Site->Name + " tilt " + std::to_string(C.Surface.Tilt);
        const std::vector<TPlainWeatherHour> Hours = ChangingWeather(C.Site->Site, C.Zone);
        const TChartClock Clock = CivilClock(*C.Site, 2025);
        const THorizonProfile Profile = C.City ? CitySkyline() : THorizonProfile();
        const TSolarAccess Got =
            Evaluate(C.Site->Site, Clock,
                     Weather(Hours, C.Site->Site.Latitude, C.Site->Site.Longitude, C.Zone),
                     C.Surface, Profile);

        const std::vector<TPlainInstant> Year =
            PlainWeatherHours(C.Site->Site, Clock, C.Zone, Hours);
        const TPlainSurface Surface{C.Surface.Tilt, C.Surface.Facing, C.Surface.Albedo};
        const TPlainMonths Want = PlainSums(Year, Profile, Surface);
        for (int M = 0; M < 12; ++M) {
            const double U = Want.Unshaded[M], S = Want.Shaded[M];
            EXPECT_NEAR(Got.Months[M].Insolation.Unshaded, U, 0.005 * U) << What << " " << M;
            EXPECT_NEAR(Got.Months[M].Insolation.Shaded, S, 0.005 * S) << What << " " << M;
            EXPECT_NEAR(*SolarAccessPercent(Got.Months[M]), 100 * S / U, 0.2) << What << " " << M;
        }
        const double Best = PlainBest(Year, Got.Best, C.Surface.Albedo, What);
        const double Tof = 100 * Want.YearUnshaded() / Best;
        EXPECT_NEAR(TofPercent(Got), Tof, 0.3) << What;
        EXPECT_NEAR(*TsrfPercent(Got), Tof * Want.YearShaded() / Want.YearUnshaded(), 0.3) << What;
    }
}

}  // namespace
