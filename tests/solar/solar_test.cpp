// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>
#include <vector>

#include "solar/M_Sonne.h"
#include "solar/U_Mathe.h"

namespace {

TEST(AngleHelpers, SineAndCosineUseTheProgramsPi) {
    EXPECT_EQ(SinD(0), 0.0);
    EXPECT_EQ(CosD(0), 1.0);
    EXPECT_EQ(SinD(90), 1.0);
    EXPECT_NEAR(SinD(30), 0.4999999999870, 1e-13);
    EXPECT_NEAR(CosD(60), 0.5000000000259, 1e-13);
    EXPECT_NEAR(SinD(180), 8.979e-11, 1e-14);
    EXPECT_NEAR(CosD(90), 4.490e-11, 1e-14);
    EXPECT_GT(SinD(180), 0.0);
    EXPECT_GT(CosD(90), 0.0);
}

TEST(AngleHelpers, ArcCosSafe) {
    const std::vector<std::pair<double, double>> Cases = {
        {0.0, 1.57079632675}, {-0.0, 1.57079632675},  {1e-38, 1.57079632675},
        {1.0, 0.0},           {1.0000001, 0.0},       {-1.0, 3.1415926535},
        {-1.5, 3.1415926535}, {0.5, 1.0471975511966}, {-0.5, 2.0943951023034},
    };
    for (const auto& [X, Expected] : Cases) EXPECT_NEAR(ArcCosSafe(X), Expected, 5e-14) << X;
    EXPECT_EQ(ArcCosSafe(0.0), 1.57079632675);
    EXPECT_EQ(ArcCosSafe(-1.0), 3.1415926535);
    // The half turn added for negative arguments is the program's pi, not the true one.
    EXPECT_GT(std::acos(-0.5) - ArcCosSafe(-0.5), 8e-11);
}

TEST(AngleHelpers, MinMax) {
    EXPECT_EQ(MinReal(3, -2), -2);
    EXPECT_EQ(MaxReal(3, -2), 3);
    EXPECT_EQ(MinInt(275, 275), 275);
    EXPECT_EQ(MinInt(-4, 7), -4);
}

TEST(AngleHelpers, RoundIsTiesToEvenAndSaturates) {
    EXPECT_EQ(Round(0.5), 0);
    EXPECT_EQ(Round(1.5), 2);
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(108.33333), 108);
    EXPECT_EQ(Round(1e300), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Round(-1e300), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Round(std::nan("")), 0);
    EXPECT_EQ(Trunc(-2.9), -2);
    EXPECT_EQ(Trunc(23.99), 23);
}

TEST(FormatRealTest, Texts) {
    const std::vector<std::tuple<double, int, int, std::string>> Cases = {
        {51, 5, 1, " 51.0"},
        {-7, 5, 1, " -7.0"},
        {90, 8, 2, "   90.00"},
        {-180, 6, 1, "-180.0"},
        {12, 1, 0, "12"},
        {1.2, 4, 2, "1.20"},
        {-0.04, 6, 1, "  -0.0"},
        {-0.0, 6, 1, "  -0.0"},
        {0.0, 5, 1, "  0.0"},
        // Halves round away from zero, decided on the exact binary value.
        {0.25, 1, 1, "0.3"},
        {-0.25, 1, 1, "-0.3"},
        {2.5, 1, 0, "3"},
        {0.5, 1, 0, "1"},
        {0.125, 1, 2, "0.13"},
        {2.675, 1, 2, "2.67"},
        {9.95, 1, 1, "9.9"},  // 9.95 is stored as 9.9499999...
        {9.75, 1, 1, "9.8"},
        {99.5, 1, 0, "100"},
        {0.96, 1, 1, "1.0"},
        {-0.0001, 1, 0, "-0"},
        // Never more than 22 characters.
        {1e300, 1, 0, "1000000000000000052504"},
        {1.0, 40, 1, "                      "},
        {1.0, 1, 5000, "1.00000000000000000000"},
        {std::numeric_limits<double>::denorm_min(), 1, 1080, "0.00000000000000000000"},
    };
    for (const auto& [Value, Width, Decimals, Expected] : Cases)
        EXPECT_EQ(FormatReal(Value, Width, Decimals), Expected)
            << Value << " width " << Width << " decimals " << Decimals;
}

TEST(FormatRealTest, OddArgumentsGiveShortTexts) {
    EXPECT_EQ(FormatReal(3.7, 0, -5), "4");
    EXPECT_EQ(FormatReal(std::numeric_limits<double>::infinity(), 1, 1), "inf");
    EXPECT_EQ(FormatReal(-std::numeric_limits<double>::infinity(), 1, 1), "-inf");
    EXPECT_EQ(FormatReal(std::nan(""), 4, 1), " nan");
}

// ---- the sun model ----

struct Sample {
    double Latitude;
    int Day;
    double Time;
    double Zenith;
    double Azimuth;  // NAN where not checked
};

double ZenithAt(double Latitude, int Day, double Time) {
    TSunPosition Sun;
    Sun.Init();
    Sun.SetLatitude(Latitude);
    Sun.SetDay(Day);
    Sun.SetTime(Time);
    return Sun.CalcZenith();
}

double AzimuthAt(double Latitude, int Day, double Time) {
    TSunPosition Sun;
    Sun.Init();
    Sun.SetLatitude(Latitude);
    Sun.SetDay(Day);
    Sun.SetTime(Time);
    Sun.CalcZenith();
    return Sun.CalcAzimuth();
}

TEST(SunModel, AfterInit) {
    TSunPosition Sun{};
    Sun.Init();
    EXPECT_EQ(Sun.Stage, 1);
    EXPECT_EQ(Sun.Tag, 1);
    EXPECT_EQ(Sun.Latitude, 51.0);
    EXPECT_EQ(Sun.SolarTime, 12.0);
    EXPECT_EQ(Sun.Obliquity, 23.45);
    EXPECT_EQ(Sun.Zenith, 0.0);
    EXPECT_NEAR(Sun.CalcZenith(), 74.0071, 5e-5);
    EXPECT_NEAR(90 - Sun.GammaSonnBahnGrd, -23.0071, 5e-5);
    EXPECT_NEAR(Sun.CalcAzimuth(), 0.0, 1e-6);
    double Rise = 0, Set = 0;
    Sun.GetSunriseSunset(Rise, Set);
    EXPECT_NEAR(Rise, 8.1084, 5e-5);
    EXPECT_NEAR(Set, 15.8916, 5e-5);
}

TEST(SunModel, PolarDistanceOfTheSun) {
    const std::vector<std::pair<int, double>> Cases = {
        {1, 113.0071}, {80, 90.5148}, {172, 66.5514}, {264, 90.0245}, {355, 113.4498}};
    for (const auto& [Day, Gamma] : Cases) {
        TSunPosition Sun;
        Sun.Init();
        Sun.SetDay(Day);
        Sun.CalcDeclination();
        EXPECT_NEAR(Sun.GammaSonnBahnGrd, Gamma, 5e-5) << "day " << Day;
        EXPECT_EQ(Sun.Stage, 2);
    }
}

TEST(SunModel, SunriseAndSunset) {
    struct Case {
        double Latitude;
        int Day;
        double Rise;
    };
    const std::vector<Case> Cases = {
        {51, 172, 3.8409}, {51, 355, 8.1593}, {66.5, 355, 11.7355},
        {67, 355, 12},     {67, 172, 0},      {90, 172, 0},
        {90, 355, 12},     {-90, 172, 12},    {-51, 172, 8.1591},
    };
    for (const auto& C : Cases) {
        TSunPosition Sun;
        Sun.Init();
        Sun.SetLatitude(C.Latitude);
        Sun.SetDay(C.Day);
        double Rise = -1, Set = -1;
        Sun.GetSunriseSunset(Rise, Set);
        EXPECT_NEAR(Rise, C.Rise, 5e-5) << C.Latitude << " day " << C.Day;
        EXPECT_EQ(Set, 24 - Rise);
        EXPECT_EQ(Sun.Stage, 2);
    }
}

TEST(SunModel, EquatorSunriseIsExactlySixAndSunsetEighteen) {
    TSunPosition Sun;
    Sun.Init();
    Sun.SetLatitude(0);
    Sun.SetDay(172);
    double Rise = 0, Set = 0;
    Sun.GetSunriseSunset(Rise, Set);
    EXPECT_EQ(Rise, 6.0);
    EXPECT_EQ(Set, 18.0);
}

TEST(SunModel, ZenithAndAzimuth) {
    const double X = NAN;
    const std::vector<Sample> Cases = {
        {0, 172, 6, 90.0000, -113.4486},  {0, 172, 15, 49.5554, 121.5253},
        {0, 172, 12, 23.4486, X},         {0, 172, 0, 156.5514, 180},
        {51, 172, 9, 44.1520, -68.6388},  {51, 172, 12, 27.5514, X},
        {51, 172, 18, 71.9862, 105.2678}, {51, 355, 12, 74.4498, X},
        {66.5, 355, 12, 89.9498, X},      {67, 355, 12, 90.4498, X},
        {67, 172, 0, 89.5514, 180},       {90, 172, 0, 66.5514, 180},
        {90, 172, 6, 66.5514, -90},       {90, 172, 12, 66.5514, 0},
        {90, 172, 18, 66.5514, 90},       {90, 355, 3, 113.4498, X},
        {90, 355, 15, 113.4498, X},       {-90, 172, 0, 113.4486, 0},
        {-90, 172, 6, 113.4486, -90},     {-90, 172, 9, 113.4486, -135},
        {-90, 172, 12, 113.4486, 180},    {-90, 172, 15, 113.4486, 135},
        {-90, 172, 18, 113.4486, 90},     {-51, 172, 12, 74.4486, X},
    };
    for (const auto& S : Cases) {
        EXPECT_NEAR(ZenithAt(S.Latitude, S.Day, S.Time), S.Zenith, 5e-5)
            << S.Latitude << " day " << S.Day << " at " << S.Time;
        if (!std::isnan(S.Azimuth)) {
            EXPECT_NEAR(AzimuthAt(S.Latitude, S.Day, S.Time), S.Azimuth, 5e-5)
                << S.Latitude << " day " << S.Day << " at " << S.Time;
        }
    }
}

TEST(SunModel, SunriseAzimuthAt51North) {
    TSunPosition Sun;
    Sun.Init();
    Sun.SetLatitude(51);
    Sun.SetDay(172);
    double Rise = 0, Set = 0;
    Sun.GetSunriseSunset(Rise, Set);
    Sun.SetTime(Rise);
    EXPECT_NEAR(Sun.CalcZenith(), 90.0, 5e-5);
    EXPECT_NEAR(Sun.CalcAzimuth(), -129.2208, 5e-5);
}

TEST(SunModel, NoonAzimuths) {
    // Due south at 51 N; due north, a hair above -180, on the equator and at 51 S in June.
    EXPECT_NEAR(AzimuthAt(51, 172, 12), 0, 1e-6);
    for (double Latitude : {0.0, -51.0}) {
        const double Az = AzimuthAt(Latitude, 172, 12);
        EXPECT_GT(Az, -180) << Latitude;
        EXPECT_NEAR(Az, -180, 1e-7) << Latitude;
    }
}

TEST(SunModel, PoleRuleThreshold) {
    EXPECT_EQ(AzimuthAt(89.995, 172, 6), -90.0);
    EXPECT_NEAR(AzimuthAt(89.99, 172, 6), -90.0043, 5e-5);
}

TEST(SunModel, SunOverheadHasAFiniteAzimuth) {
    TSunPosition Sun;
    Sun.Init();
    Sun.SetLatitude(51);
    Sun.SetDay(172);
    Sun.CalcDeclination();
    // Put the sun exactly in the zenith of this latitude.
    Sun.Latitude = 90 - Sun.GammaSonnBahnGrd;
    for (double Time : {0.0, 12.0}) {
        Sun.SetTime(Time);
        Sun.CalcZenith();
        Sun.Zenith = 0;  // as the model reports it when MueSonne is 1
        Sun.Stage = 3;
        EXPECT_TRUE(std::isfinite(Sun.CalcAzimuth()));
    }
}

TEST(SunModel, StageCounter) {
    TSunPosition Sun;
    Sun.Init();
    Sun.SetLatitude(40);
    EXPECT_EQ(Sun.Stage, 0);
    Sun.SetTime(9);
    EXPECT_EQ(Sun.Stage, 0);
    Sun.SetDay(100);
    EXPECT_EQ(Sun.Stage, 1);
    Sun.SetTime(10);
    EXPECT_EQ(Sun.Stage, 1);
    Sun.CalcZenith();
    EXPECT_EQ(Sun.Stage, 3);
    Sun.CalcAzimuth();
    EXPECT_EQ(Sun.Stage, 4);
    Sun.SetTime(11);
    EXPECT_EQ(Sun.Stage, 2);
    Sun.CalcAzimuth();
    EXPECT_EQ(Sun.Stage, 4);
}

// Over the whole domain: finite results in range, and the cached path agrees with a fresh
// computation whatever the calling order.
TEST(SunModel, SweepHoldsRangesAndCachingNeverChangesAResult) {
    TSunPosition Cached;
    Cached.Init();
    for (double Latitude = -90; Latitude <= 90; Latitude += 2.75) {
        Cached.SetLatitude(Latitude);
        for (int Day = 1; Day <= 366; ++Day) {
            Cached.SetDay(Day);
            double Rise = 0, Set = 0;
            Cached.GetSunriseSunset(Rise, Set);
            ASSERT_TRUE(Rise >= 0 && Rise <= 12) << Latitude << " " << Day;
            ASSERT_EQ(Set, 24 - Rise);
            for (double Time = 0; Time <= 24; Time += 1.7) {
                Cached.SetTime(Time);
                double Zenith, Azimuth;
                if (Day % 2 == 0) {
                    Zenith = Cached.CalcZenith();
                    Azimuth = Cached.CalcAzimuth();
                } else {  // azimuth first, then zenith: each brings its prerequisites along
                    Azimuth = Cached.CalcAzimuth();
                    Zenith = Cached.CalcZenith();
                }
                ASSERT_TRUE(std::isfinite(Zenith) && std::isfinite(Azimuth));
                ASSERT_TRUE(Zenith >= 0 && Zenith <= 180) << Zenith;
                ASSERT_TRUE(Azimuth > -180 && Azimuth <= 180) << Azimuth;
                TSunPosition Fresh;
                Fresh.Init();
                Fresh.SetLatitude(Latitude);
                Fresh.SetDay(Day);
                Fresh.SetTime(Time);
                ASSERT_EQ(Fresh.CalcAzimuth(), Azimuth);
                ASSERT_EQ(Fresh.Zenith, Zenith);
            }
        }
    }
}

TEST(SunModel, TheProgramHasOneZeroInitialisedInstance) {
    // Before the window initialises it, the instance holds zeros.
    EXPECT_EQ(SunPos.Obliquity, 0.0);
    EXPECT_EQ(SunPos.Stage, 0);
}

}  // namespace
