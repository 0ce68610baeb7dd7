// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/irradiance/AccessFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>

TChartClock CivilClock(const TTestSite& Site, int Year) {
    const TZoneLookup Found = LookUpZone(Site.Zone);
    EXPECT_TRUE(Found.Zone) << Found.Error;
    return TChartClock(Found.Zone ? *Found.Zone : *LookUpZone("UTC").Zone, Year, TClockKind::Civil);
}

THorizonProfile CitySkyline(double BlockFrom, double BlockTo) {
    std::vector<THorizonPoint> Points;
    for (int I = 0; I < 48; ++I) {
        const double Az = I * 7.5 + 1;
        const double Roofs = 15 + 8 * std::sin(4 * Az * 3.14159265358979 / 180) +
                             2 * std::cos(11 * Az * 3.14159265358979 / 180);
        Points.push_back({Az, Az >= BlockFrom && Az <= BlockTo ? 32 : Roofs});
    }
    const THorizonProfileBuild Build = BuildHorizonProfile(Points);
    EXPECT_EQ(Build.Error, "");
    return Build.Profile;
}

THorizonProfile Wall(double Elevation) {
    return BuildHorizonProfile({{0, Elevation}}).Profile;
}

// The plain sum's best surface near the code's: a top inside the window (or at an end of the
// tilt's range), whose year TOF is measured against.
double PlainBest(const std::vector<TPlainInstant>& Year, const TBestSurface& Best, double Albedo,
                 const std::string& What) {
    // Several cases share a year and its best surface.
    static std::map<std::tuple<const void*, int, int, double>, TPlainBest> Known;
    const auto Key =
        std::make_tuple(static_cast<const void*>(&Year), Best.Tilt, Best.Facing, Albedo);
    auto Found = Known.find(Key);
    if (Found == Known.end())
        Found = Known.emplace(Key, PlainBestAround(Year, Best.Tilt, Best.Facing, Albedo)).first;
    const TPlainBest& Plain = Found->second;
    if (Plain.Tilt != 0 && Plain.Tilt != 90) {
        EXPECT_LT(std::abs(Plain.Tilt - Best.Tilt), 2) << What;
    }
    if (Plain.Tilt != 0) {
        EXPECT_LT(std::abs(Plain.Facing - Best.Facing), 4) << What;
    }
    return Plain.Unshaded;
}
