// SPDX-License-Identifier: GPL-3.0-or-later
// Solar access over a clear-sky year against the plain minute-by-minute sum of MinuteSums.h, for
// sites in both hemispheres and on the equator, flat, tilted and vertical surfaces, with and
// without a skyline: insolation within 0.1 % of the one-minute sum, months' and the year's solar
// access within 0.2 points, TOF and TSRF within 0.3 points.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "irradiance/AccessCsv.h"
#include "irradiance/SolarAccess.h"
#include "tests/irradiance/AccessFixture.h"
#include "tests/irradiance/MinuteSums.h"

namespace {

const std::vector<TPlainInstant>& PlainYearOf(const TTestSite& Site) {
    static std::map<std::string, std::vector<TPlainInstant>> Years;
    auto Found = Years.find(Site.Name);
    if (Found == Years.end())
        Found =
            Years.emplace(Site.Name, PlainClearSkyMinutes(Site.Site, CivilClock(Site, 2025))).first;
    return Found->second;
}

TPlainSurface Plain(const TSurface& S) {
    return {S.Tilt, S.Facing, S.Albedo};
}

void ExpectAccessNear(const TPeriodAccess& Got, double Unshaded, double Shaded,
                      const std::string& What) {
    EXPECT_NEAR(Got.Insolation.Unshaded, Unshaded, 0.001 * Unshaded) << What;
    EXPECT_NEAR(Got.Insolation.Shaded, Shaded, 0.001 * Shaded + 1e-6) << What;
    if (Unshaded > 0) {
        const std::optional<double> Access = SolarAccessPercent(Got);
        ASSERT_TRUE(Access) << What;
        EXPECT_NEAR(*Access, 100 * Shaded / Unshaded, 0.2) << What;
    }
}

struct TCase {
    const TTestSite* Site;
    TSurface Surface;
    std::string Profile;  // "none", "city", "high"
};

THorizonProfile ProfileNamed(const std::string& Name) {
    if (Name == "city") return CitySkyline();
    if (Name == "high") return Wall(70);  // above Berlin's sun all year
    return {};
}

TEST(SolarAccessClearSky, AgreesWithAPlainMinuteSum) {
    const std::vector<TCase> Cases = {
        {&Berlin, {0, 180, 0.2}, "city"},  {&Berlin, {35, 180, 0.2}, "none"},
        {&Berlin, {35, 170, 0.2}, "city"}, {&Berlin, {90, 90, 0.3}, "city"},
        {&Berlin, {30, 200, 0.2}, "high"}, {&Sydney, {30, 0, 0.2}, "city"},
        {&Sydney, {0, 0, 0.2}, "none"},    {&Sydney, {90, 270, 0.2}, "city"},
        {&Quito, {10, 0, 0.2}, "city"},    {&Quito, {60, 135, 0.2}, "city"},
    };
    for (const TCase& C : Cases) {
        const std::string What = C.Site->Name + " tilt " + std::to_string(C.Surface.Tilt) +
                                 " facing " + std::to_string(C.Surface.Facing) + " " + C.Profile;
        const THorizonProfile Horizon = ProfileNamed(C.Profile);
        TSolarAccessCache Cache;
        Cache.Prepare(C.Site->Site, CivilClock(*C.Site, 2025), nullptr);
        Cache.SetProfile(Horizon);
        const TSolarAccess Got = Cache.Evaluate(C.Surface);

        const std::vector<TPlainInstant>& Year = PlainYearOf(*C.Site);
        const TPlainMonths Want = PlainSums(Year, Horizon, Plain(C.Surface));
        for (int M = 0; M < 12; ++M)
            ExpectAccessNear(Got.Months[M], Want.Unshaded[M], Want.Shaded[M],
                             What + " month " + std::to_string(M + 1));
        ExpectAccessNear(Got.Year, Want.YearUnshaded(), Want.YearShaded(), What + " year");

        ASSERT_TRUE(Got.Best) << What;
        const double Best = PlainBest(Year, *Got.Best, C.Surface.Albedo, What);
        const double Tof = 100 * Want.YearUnshaded() / Best;
        EXPECT_NEAR(*TofPercent(Got), Tof, 0.3) << What;
        EXPECT_NEAR(*TsrfPercent(Got), Tof * Want.YearShaded() / Want.YearUnshaded(), 0.3) << What;
        if (C.Profile == "high") {
            // No beam, no circumsolar: the sky the wall leaves (cos^2 70 of it for a flat
            // plane, less on a tilt) and the ground.
            EXPECT_LT(*SolarAccessPercent(Got.Year), 20) << What;
            EXPECT_EQ(Got.Year.SunHours, 0) << What;
        }
    }
}

// Nothing above the horizon, or a profile below it all round: the shade takes nothing.
TEST(SolarAccessClearSky, NoProfileAndALowProfileGiveFullAccess) {
    for (const THorizonProfile& Horizon : {THorizonProfile(), Wall(-5)}) {
        TSolarAccessCache Cache;
        Cache.Prepare(Sydney.Site, CivilClock(Sydney, 2025), nullptr);
        Cache.SetProfile(Horizon);
        const std::string Table = AccessCsv(Cache.Evaluate({25, 20, 0.2}));
        size_t Lines = 0;
        for (size_t From = Table.find('\n') + 1; From < Table.size(); ++Lines) {
            const size_t End = Table.find('\n', From);
            const std::string Line = Table.substr(From, End - From);
            // period,days,day_length,sun_hours,unshaded,shaded,solar_access,...
            size_t Field = From;
            for (int I = 0; I < 6; ++I) Field = Table.find(',', Field) + 1;
            EXPECT_EQ(Table.substr(Field, 6), "100.00") << Line;
            From = End + 1;
        }
        EXPECT_EQ(Lines, 13u);
    }
}

// North of the polar circle the sun stays down for weeks around midwinter: December has no
// insolation, so no solar access to speak of, and the year still has one.
TEST(SolarAccessClearSky, PolarNightHasNoSolarAccess) {
    const TTestSite Tromso{"Tromso", {69.65, 18.96, 10}, "Europe/Oslo"};
    TSolarAccessCache Cache;
    Cache.Prepare(Tromso.Site, CivilClock(Tromso, 2025), nullptr);
    Cache.SetProfile(CitySkyline());
    const TSolarAccess Got = Cache.Evaluate({60, 180, 0.2});
    EXPECT_EQ(Got.Months[11].Insolation.Unshaded, 0);
    EXPECT_EQ(Got.Months[11].DayLength, 0);
    EXPECT_FALSE(SolarAccessPercent(Got.Months[11]));
    EXPECT_TRUE(SolarAccessPercent(Got.Year));
    EXPECT_NE(AccessCsv(Got).find("\n12,31,0.0000,0.0000,0.000,0.000,,,\n"), std::string::npos);
}

// The months' days and hours are the clock's: at the South Pole on a Central European clock
// October is polar day from its first instant to its last, 31 days and the hour the clock goes
// back, 745 elapsed hours; Samoa's December 2011 has 30 days, the 30th skipped, and its year 364.
TEST(SolarAccessClearSky, MonthsCountTheClocksDaysAndElapsedHours) {
    const TTestSite Pole{"South Pole", {-89.99, 0, 2835}, "Europe/Berlin"};
    TSolarAccessCache Cache;
    Cache.Prepare(Pole.Site, CivilClock(Pole, 2026), nullptr);
    const TSolarAccess Polar = Cache.Evaluate({0, 0, 0.2});
    EXPECT_EQ(Polar.Months[9].Days, 31);
    EXPECT_NEAR(Polar.Months[9].DayLength, 745, 1e-6);
    EXPECT_NEAR(Polar.Months[9].SunHours, 745, 1e-6);

    const TTestSite Apia{"Apia", {-13.83, -171.76, 2}, "Pacific/Apia"};
    Cache.Prepare(Apia.Site, CivilClock(Apia, 2011), nullptr);
    const TSolarAccess Samoa = Cache.Evaluate({0, 0, 0.2});
    EXPECT_EQ(Samoa.Months[11].Days, 30);
    EXPECT_EQ(Samoa.Year.Days, 364);
    EXPECT_NE(AccessCsv(Samoa).find("\n12,30,"), std::string::npos);
}

}  // namespace
