// SPDX-License-Identifier: GPL-3.0-or-later
// Days the clock makes odd. A polar day on the day the clock changes lasts the day's elapsed
// hours: 23 at the South Pole on 27 September 2026, when New Zealand's clocks, which the station
// keeps, go forward an hour; 25 on 25 October 2026 on a Central European clock, which goes back
// an hour while the southern summer keeps the sun up at the pole. A date the clock skips whole
// (Samoa went from 29 to 31 December 2011, Kiribati's Line Islands from 30 December 1994 to
// 1 January 1995, Kwajalein from 20 to 22 August 1993) is no day: no row, no curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "chart/SiteChart.h"
#include "chart/SiteChartCsv.h"
#include "horizon/HorizonProfile.h"
#include "report/SunHoursTable.h"
#include "tests/chart/TextLines.h"

namespace {

std::vector<std::string> Fields(const std::string& Line) {
    std::vector<std::string> Out;
    std::istringstream In(Line);
    for (std::string Field; std::getline(In, Field, ',');) Out.push_back(Field);
    if (!Line.empty() && Line.back() == ',') Out.emplace_back();
    return Out;
}

TSiteChartSettings Settings(TSite Site, const char* Zone, int32_t Year,
                            std::vector<TLabelledDate> Dates) {
    const TZoneLookup Found = LookUpZone(Zone);
    EXPECT_TRUE(Found.Zone) << Zone << ": " << Found.Error;
    return {Site,
            "",
            Found.Zone ? *Found.Zone : *LookUpZone("UTC").Zone,
            Year,
            TClockKind::Civil,
            std::move(Dates)};
}

// A wall of 30 degrees from compass 90 to 180. At the pole the sun's azimuth follows its hour
// angle: behind the wall from solar midnight to 6 in the morning, which at longitude 0 on
// 25 October (the equation of time +16 min) is 24 October 23:44 to 25 October 05:44 UTC, inside
// that local day (22:00 to 23:00 UTC the next day): 6 of its 25 hours.
THorizonProfile EastSouthWall() {
    return BuildHorizonProfile({{0, -5}, {89.99, -5}, {90, 30}, {180, 30}, {180.01, -5}}).Profile;
}

TEST(ClockDays, APolarDayLastsTheElapsedHoursOfItsDay) {
    const TSite Pole{-89.99, 0, 2835};
    const struct {
        const char* Zone;
        TCivilDate Date;
        bool Walled;
        double DayLength, SunHours;
    } Cases[] = {
        {"Antarctica/South_Pole", {2026, 9, 26}, false, 24, 24},
        {"Antarctica/South_Pole", {2026, 9, 27}, false, 23, 23},
        {"Europe/Berlin", {2026, 10, 25}, false, 25, 25},
        {"Europe/Berlin", {2026, 10, 25}, true, 25, 25 - 6},
    };
    for (const auto& C : Cases) {
        const std::string Name = std::string(C.Zone) + " " + std::to_string(C.Date.Month) + "-" +
                                 std::to_string(C.Date.Day) + (C.Walled ? " walled" : "");
        const TSiteChart Chart(Settings(Pole, C.Zone, 2026, {{C.Date, "day"}}));
        const std::vector<std::string> Table =
            Lines(SiteSunHoursCsv(Chart, C.Walled ? EastSouthWall() : THorizonProfile{}, false));
        ASSERT_EQ(Table.size(), size_t(2)) << Name;
        const std::vector<std::string> Row = Fields(Table[1]);
        ASSERT_EQ(Row.size(), size_t(8)) << Table[1];
        EXPECT_EQ(Row[2], "") << Name;  // no sunrise, no sunset
        EXPECT_EQ(Row[5], "") << Name;
        EXPECT_NEAR(std::stod(Row[6]), C.DayLength, 1e-4) << Name;
        EXPECT_NEAR(std::stod(Row[7]), C.SunHours, C.Walled ? 0.05 : 1e-4) << Name;
        EXPECT_NEAR(Chart.Curves()[0].DayLength, C.DayLength, 1e-4) << Name;
    }
}

TEST(ClockDays, ADateTheClockSkipsHasNoRowInTheYearsTable) {
    const struct {
        const char* Zone;
        TSite Site;
        int32_t Year;
        const char *Skipped, *Before, *After;
    } Cases[] = {
        {"Pacific/Apia", {-13.83, -171.76, 0}, 2011, "2011-12-30", "2011-12-29", "2011-12-31"},
        {"Pacific/Kiritimati", {1.87, -157.43, 0}, 1994, "1994-12-31", "1994-12-30", nullptr},
    };
    for (const auto& C : Cases) {
        const TSiteChart Chart(Settings(C.Site, C.Zone, C.Year, DefaultSiteChartDates(C.Year)));
        const std::vector<std::string> Table =
            Lines(SiteSunHoursCsv(Chart, THorizonProfile{}, true));
        ASSERT_EQ(Table.size(), size_t(1 + 364)) << C.Zone;
        std::vector<std::string> Dates;
        for (size_t I = 1; I < Table.size(); ++I) Dates.push_back(Fields(Table[I])[0]);
        EXPECT_EQ(std::count(Dates.begin(), Dates.end(), C.Skipped), 0) << C.Zone;
        const auto Before = std::find(Dates.begin(), Dates.end(), C.Before);
        ASSERT_NE(Before, Dates.end()) << C.Zone;
        if (C.After)
            EXPECT_EQ(*(Before + 1), C.After) << C.Zone;
        else
            EXPECT_EQ(Before + 1, Dates.end()) << C.Zone;
    }
}

// Kwajalein skipped 21 August 1993: the default dates' August curve has no day to stand on.
TEST(ClockDays, ACurveOnADateTheClockSkipsIsLeftOut) {
    const TSiteChart Chart(
        Settings({9.19, 167.42, 0}, "Pacific/Kwajalein", 1993, DefaultSiteChartDates(1993)));
    std::vector<std::string> Labels;
    for (const TSiteCurve& Curve : Chart.Curves()) Labels.push_back(Curve.Label);
    EXPECT_EQ(Labels, (std::vector<std::string>{"jun", "jul", "sep", "oct", "nov", "dec"}));
    const std::string Csv = SiteChartCsv(Chart);
    EXPECT_EQ(Csv.find("\n1993-08-21,"), std::string::npos);  // no row dated on it
    EXPECT_NE(Csv.find("\n1993-08-20,12h,analemma,"), std::string::npos);
    EXPECT_NE(Csv.find("\n1993-08-22,12h,analemma,"), std::string::npos);
    EXPECT_EQ(Lines(SiteSunHoursCsv(Chart, THorizonProfile{}, false)).size(), size_t(1 + 6));
}

}  // namespace
