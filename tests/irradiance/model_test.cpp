// SPDX-License-Identifier: GPL-3.0-or-later
// The models one by one, against values worked by hand from their published formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "irradiance/AirMass.h"
#include "irradiance/ClearSky.h"
#include "irradiance/Extraterrestrial.h"
#include "irradiance/GroundReflected.h"
#include "irradiance/Insolation.h"
#include "irradiance/LocalYear.h"
#include "irradiance/PerezSky.h"
#include "irradiance/SkySamples.h"
#include "irradiance/SkyView.h"
#include "irradiance/Surface.h"
#include "tests/irradiance/AccessFixture.h"
#include "tests/irradiance/MinuteSums.h"

namespace {

constexpr double Deg = 3.14159265358979323846 / 180;

THorizonProfile Profile(const std::vector<THorizonPoint>& Points) {
    const THorizonProfileBuild Build = BuildHorizonProfile(Points);
    EXPECT_EQ(Build.Error, "");
    return Build.Profile;
}

TChartClock UtcClock(int Year) {
    return TChartClock(*LookUpZone("UTC").Zone, Year, TClockKind::Standard);
}

TEST(ClearSky, MonthConstantsAtHandWorkedElevations) {
    struct TCase {
        int Month;
        double Elevation, Dni, Dhi, Ghi;
    };
    // A exp(-B / sin h), C DNI, DNI sin h + DHI, worked out from the month's constants.
    for (const TCase& C :
         {TCase{3, 90, 1014.6932, 72.0432, 1086.7364}, TCase{6, 30, 722.0515, 96.7549, 457.7806},
          TCase{1, 10, 542.9537, 31.4913, 125.7742}}) {
        const TIrradiance I = ClearSkyAt(C.Month, C.Elevation);
        EXPECT_NEAR(I.Direct, C.Dni, 1e-3) << C.Month;
        EXPECT_NEAR(I.Diffuse, C.Dhi, 1e-3) << C.Month;
        EXPECT_NEAR(I.Global, C.Ghi, 1e-3) << C.Month;
    }
    for (const double Down : {0.0, -0.1, -30.0}) {
        const TIrradiance I = ClearSkyAt(7, Down);
        EXPECT_EQ(I.Global + I.Direct + I.Diffuse, 0) << Down;
    }
}

TEST(AirMassAndSun, KastenYoungAndExtraterrestrial) {
    EXPECT_NEAR(KastenYoungAirMass(0), 0.99971, 1e-5);
    EXPECT_NEAR(KastenYoungAirMass(60), 1.99429, 1e-5);
    EXPECT_NEAR(KastenYoungAirMass(85), 10.30579, 1e-5);
    EXPECT_NEAR(KastenYoungAirMass(90), 37.9196, 1e-4);
    // Nearest the sun in early January, farthest in early July.
    EXPECT_NEAR(ExtraterrestrialIrradiance(1), 1412.1, 0.1);
    EXPECT_NEAR(ExtraterrestrialIrradiance(183), 1321.9, 0.1);
}

TEST(PerezSky, BrighteningInThreeClearnessBins) {
    struct TCase {
        double Dhi, Dni, Zenith;
        int Day;
        double F1, F2;
    };
    // Delta, epsilon and the bin's coefficients worked out by hand: epsilon 5.31 (bin 7),
    // 1.058 (bin 1, overcast: F2 negative) and 11.8 (bin 8, clear).
    for (const TCase& C :
         {TCase{120, 700, 40, 172, 0.620266, 0.222330}, TCase{300, 50, 70, 15, 0.278739, -0.041974},
          TCase{80, 900, 20, 80, 0.570088, 0.158468}}) {
        const TPerezBrightening B = PerezBrightening(C.Dhi, C.Dni, C.Zenith, C.Day);
        EXPECT_NEAR(B.F1, C.F1, 2e-6) << C.Dhi;
        EXPECT_NEAR(B.F2, C.F2, 2e-6) << C.Dhi;
    }
    // Circumsolar: DHI F1 / max(cos 85, cos z); no sky without diffuse light.
    const TPerezSkyTerms T = PerezSkyTerms(100, {0.5, 0.1}, std::cos(60 * Deg));
    EXPECT_NEAR(T.Isotropic, 50, 1e-9);
    EXPECT_NEAR(T.Circumsolar, 100, 1e-9);
    EXPECT_NEAR(T.HorizonBand, 10, 1e-9);
    EXPECT_NEAR(PerezSkyTerms(100, {0.5, 0.1}, std::cos(89 * Deg)).Circumsolar,
                50 / std::cos(85 * Deg), 1e-9);
    const TPerezSkyTerms None = PerezSkyTerms(0, {0.5, 0.1}, std::cos(30 * Deg));
    EXPECT_EQ(None.Isotropic + None.Circumsolar + None.HorizonBand, 0);
}

TEST(SurfaceGeometry, IncidenceAndGround) {
    // A plane tilted 30 degrees to the south, the sun due south at 60 degrees: head on.
    EXPECT_NEAR(CosIncidence(SurfaceNormal({30, 180, 0}), DirectionOf(60, 180)), 1, 1e-12);
    // The same sun on a wall facing east: grazing.
    EXPECT_NEAR(CosIncidence(SurfaceNormal({90, 90, 0}), DirectionOf(60, 180)), 0, 1e-12);
    // A wall facing north, the sun in the south: from behind.
    EXPECT_NEAR(CosIncidence(SurfaceNormal({90, 0, 0}), DirectionOf(20, 180)), -std::cos(20 * Deg),
                1e-12);
    EXPECT_NEAR(GroundReflected(500, 0.2, 90), 50, 1e-12);
    EXPECT_EQ(GroundReflected(500, 0.2, 0), 0);
}

TEST(SkyViewFraction, WallAllRoundOnAFlatPlaneIsCosineSquared) {
    for (const double H : {0.0, 5.0, 20.0, 45.0, 70.0, 89.0}) {
        const double C = std::cos(H * Deg);
        EXPECT_NEAR(SkyViewFraction(Wall(H), {0, 180, 0.2}), C * C, 1e-4) << H;
    }
    EXPECT_EQ(SkyViewFraction(THorizonProfile(), {40, 200, 0.2}), 1);
    EXPECT_EQ(SkyViewFraction(Wall(-5), {90, 10, 0.2}), 1);
}

TEST(SkyViewFraction, AgreesWithAGridOverTheSky) {
    // A skyline of 48 points, a hill in the south-west and a single tower.
    std::vector<THorizonPoint> Skyline;
    for (int I = 0; I < 48; ++I) {
        const double Az = I * 7.5;
        Skyline.push_back({Az, 8 + 6 * std::sin(3 * Az * Deg) + (Az > 200 && Az < 250 ? 20 : 0)});
    }
    const THorizonProfile Tower = Profile({{0, -2}, {119, -2}, {120, 60}, {130, 60}, {131, -2}});
    struct TCase {
        const THorizonProfile* Horizon;
        TSurface Surface;
    };
    const THorizonProfile City = Profile(Skyline);
    for (const TCase& C : {TCase{&City, {0, 180, 0.2}}, TCase{&City, {35, 180, 0.2}},
                           TCase{&City, {90, 225, 0.2}}, TCase{&City, {60, 10, 0.2}},
                           TCase{&Tower, {90, 125, 0.2}}, TCase{&Tower, {90, 305, 0.2}}}) {
        const double Grid =
            PlainSkyView(*C.Horizon, {C.Surface.Tilt, C.Surface.Facing, C.Surface.Albedo});
        EXPECT_NEAR(SkyViewFraction(*C.Horizon, C.Surface), Grid, 0.001)
            << C.Surface.Tilt << " " << C.Surface.Facing;
    }
}

// The equator on the March equinox: the sun rises due east, crosses the zenith and sets due west,
// its elevation h = 90 - |hour angle|, the hour angle 15 degrees an hour. The beam on a flat plane
// over the day is then the integral of A exp(-B / cos w) cos w over w from -90 to 90 degrees at
// 15 degrees an hour: 7223.6 Wh/m^2 for March's constants (by the midpoint rule in 200000 steps).
TEST(ClearSkyYear, BeamOnAFlatPlaneAtTheEquatorOnTheEquinox) {
    const TChartClock Clock = UtcClock(2025);
    const TLocalYear Year(Clock);
    const TSiteSun Sun({0, 0, 0}, 2025);
    const std::vector<TSkySample> Samples = ClearSkySamples(Sun, Year);
    const int Equinox = 31 + 28 + 20;
    double Beam = 0;
    for (const TSkySample& S : Samples)
        if (S.DayOfYear == Equinox) Beam += ClearSkyAt(S.Month, S.Elevation).Direct * S.Up / 60;
    EXPECT_NEAR(Beam, 7223.6, 7223.6 * 0.002);
}

// A wall facing north at 50 degrees north in December and January: the sun stays in the south,
// so the wall gets what the same year gives with no beam at all.
TEST(ClearSkyYear, WallFacingAwayFromTheSunGetsNoBeam) {
    const TChartClock Clock = UtcClock(2025);
    const TLocalYear Year(Clock);
    const TSiteSun Sun({50, 10, 0}, 2025);
    std::vector<TSkySample> Samples = ClearSkySamples(Sun, Year);
    std::vector<TSkySample> NoBeam = Samples;
    for (TSkySample& S : NoBeam) S.Direct = 0;
    const std::vector<uint8_t> Lit(Samples.size(), 1);
    const TSurface North{90, 0, 0.2};
    const auto With = MonthInsolation(Samples, Lit, North, 1);
    const auto Without = MonthInsolation(NoBeam, Lit, North, 1);
    for (const int M : {0, 11}) {
        EXPECT_GT(With[M].Unshaded, 0);
        EXPECT_NEAR(With[M].Unshaded, Without[M].Unshaded, 1e-9) << M;
    }
    // In June the sun rises and sets north of east and west: the same wall sees some beam.
    EXPECT_GT(With[5].Unshaded, Without[5].Unshaded * 1.05);
}

}  // namespace
