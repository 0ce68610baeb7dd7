// SPDX-License-Identifier: GPL-3.0-or-later
// The search for the best surface finds what trying every whole-degree surface finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "irradiance/BestSurface.h"
#include "irradiance/LocalYear.h"
#include "irradiance/SkySamples.h"
#include "irradiance/WeatherFile.h"
#include "tests/irradiance/AccessFixture.h"
#include "tests/irradiance/WeatherFixture.h"

namespace {

TBestSurface BruteForce(const TSearchSky& Sky, double Albedo, double& Best) {
    TBestSurface Where;
    Best = -1;
    for (int Tilt = 0; Tilt <= 90; ++Tilt)
        for (int Facing = 0; Facing < 360; ++Facing) {
            const double V = SearchInsolation(Sky, Tilt, Facing, Albedo);
            if (V > Best) Best = V, Where = {Tilt, Facing};
        }
    return Where;
}

void ExpectFindsTheTop(const TSearchSky& Sky, double Albedo, const std::string& What) {
    double Top = 0;
    const TBestSurface Brute = BruteForce(Sky, Albedo, Top);
    const TBestSurface Found = FindBestSurface(Sky, Albedo);
    EXPECT_DOUBLE_EQ(SearchInsolation(Sky, Found.Tilt, Found.Facing, Albedo), Top)
        << What << ": found tilt " << Found.Tilt << " facing " << Found.Facing
        << ", all tried: " << Brute.Tilt << " " << Brute.Facing;
}

// The sum the search stands for, sample by sample: the beam on the plane wherever the sun is in
// front of it, and the sky and ground of the year.
double SampleBySample(const std::vector<TSkySample>& Samples, double Tilt, double Facing,
                      double Albedo) {
    constexpr double Radian = 3.14159265358979323846 / 180;
    const double NEast = std::sin(Tilt * Radian) * std::sin(Facing * Radian);
    const double NNorth = std::sin(Tilt * Radian) * std::cos(Facing * Radian);
    const double NUp = std::cos(Tilt * Radian);
    double Sum = 0;
    for (const TSkySample& S : Samples) {
        const double Cos = NEast * S.East + NNorth * S.North + NUp * S.Up;
        Sum += S.Direct * std::max(0.0, Cos) + S.Isotropic * (1 + NUp) / 2 +
               S.Band * std::sin(Tilt * Radian) + S.Global * Albedo * (1 - NUp) / 2;
    }
    return Sum;
}

// Summing a patch of sky as one vector errs only where a plane's edge cuts through it: walls and
// steep planes, whose edge crosses the sun's paths, are where it shows.
TEST(BestSurface, PatchesOfSkySumAsTheSamplesDo) {
    for (const TTestSite* Site : {&Berlin, &Sydney}) {
        const TSiteSun Sun(Site->Site, 2025);
        const std::vector<TSkySample> Samples =
            ClearSkySamples(Sun, TLocalYear(CivilClock(*Site, 2025)));
        const TSearchSky Sky = GatherSearchSky(Samples);
        const double Planes[][2] = {{0, 0},  {35, 180}, {35, 0},  {90, 90},
                                    {90, 0}, {90, 180}, {60, 270}};
        for (const auto& P : Planes) {
            const double Want = SampleBySample(Samples, P[0], P[1], 0.2);
            EXPECT_NEAR(SearchInsolation(Sky, P[0], P[1], 0.2), Want, 0.001 * Want)
                << Site->Name << " tilt " << P[0] << " facing " << P[1];
        }
    }
}

TEST(BestSurface, ClearSkyInBothHemispheresAndAtTheEquator) {
    for (const TTestSite* Site : {&Berlin, &Sydney, &Quito}) {
        const TChartClock Clock = CivilClock(*Site, 2025);
        const TSiteSun Sun(Site->Site, 2025);
        const TSearchSky Sky = GatherSearchSky(ClearSkySamples(Sun, TLocalYear(Clock)));
        ExpectFindsTheTop(Sky, 0.2, Site->Name);
    }
}

// Bright ground pulls the best surface steeper; a sky of only diffuse light makes it flat.
TEST(BestSurface, WeatherYearsOfOddShapes) {
    const TChartClock Clock = CivilClock(Berlin, 2025);
    const TSiteSun Sun(Berlin.Site, 2025);
    std::vector<TPlainWeatherHour> Hours = QuietYear();
    for (TPlainWeatherHour& H : Hours) {
        // Mornings bright, afternoons overcast.
        if (H.Hour >= 7 && H.Hour <= 11) H.Dni = 700, H.Dhi = 80, H.Ghi = 400;
        if (H.Hour >= 13 && H.Hour <= 18) H.Dhi = 150, H.Ghi = 150;
    }
    const TWeatherRead Read = ReadWeatherText(EpwText(Hours), "odd.epw");
    ASSERT_TRUE(Read.Weather) << Read.Error;
    const TSearchSky Sky = GatherSearchSky(WeatherSamples(Sun, TLocalYear(Clock), *Read.Weather));
    ExpectFindsTheTop(Sky, 0.2, "mornings");
    ExpectFindsTheTop(Sky, 0.9, "mornings over snow");
    // The facing of the best surface leans east, towards the bright mornings.
    const TBestSurface Found = FindBestSurface(Sky, 0.2);
    EXPECT_GT(Found.Tilt, 0);
    EXPECT_LT(Found.Facing, 180);
}

}  // namespace
