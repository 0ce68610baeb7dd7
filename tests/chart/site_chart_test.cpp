// SPDX-License-Identifier: GPL-3.0-or-later
// The site chart traced for real places: where the clock's hours fall on the day curves, where
// the hour lines break, polar days and nights, the hemispheres, and the chart's texts.
//
// Expected clock times are hand calculations with the Astronomical Almanac's low-precision
// formulas for the sun (mean longitude and anomaly, good to 0.01 degrees this century; the hour
// angle from sidereal time), each sunrise and sunset iterated at its own instant for the
// centre at -0.8333 degrees: they agree with published sunrise and sunset tables for these places
// to the minute those give. The zones' daylight saving dates are their published rules (EU: last
// Sunday of March and of October; New South Wales: first Sunday of April and of October).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "chart/ChartOps.h"
#include "chart/ChartView.h"
#include "chart/SiteChartCsv.h"
#include "chart/SiteChartCurves.h"
#include "tests/chart/OpsText.h"
#include "tests/chart/SiteChartFixtures.h"

namespace {

constexpr TSkyFrame Frame{275, 275, 250};

// Seconds of the local day on the chart's clock at an instant.
int32_t ClockSeconds(const TSiteChart& Chart, double Utc) {
    return Chart.Clock().LocalTime(int64_t(std::llround(Utc))).SecondOfDay;
}

const TSiteCurve& CurveOf(const TSiteChart& Chart, int32_t Month) {
    for (const TSiteCurve& Curve : Chart.Curves())
        if (Curve.Date.Month == Month) return Curve;
    ADD_FAILURE() << "no curve for month " << Month;
    return Chart.Curves().front();
}

const TSiteCurve::TDot* DotAt(const TSiteCurve& Curve, int32_t Hour) {
    for (const TSiteCurve::TDot& Dot : Curve.Dots)
        if (Dot.Hour == Hour) return &Dot;
    return nullptr;
}

bool EastOfMeridian(const TSunPlace& Sun) {
    return Sun.CompassAzimuth > 0 && Sun.CompassAzimuth < 180;
}

// Degrees from the meridian the sun culminates on, east negative.
double FromMeridian(const TSunPlace& Sun, bool North) {
    if (!North) return Sun.Azimuth;
    const double Wrapped = Sun.CompassAzimuth > 180 ? Sun.CompassAzimuth - 360 : Sun.CompassAzimuth;
    return -Wrapped;
}

// The instant the day's path crosses from the east of the meridian to its west, interpolated
// between the ten-minute samples.
std::optional<double> MeridianCrossing(const TSiteCurve& Curve, bool North) {
    std::vector<TSkySample> Path{Curve.Rise};
    Path.insert(Path.end(), Curve.Path.begin(), Curve.Path.end());
    for (size_t I = 1; I < Path.size(); ++I) {
        if (!EastOfMeridian(Path[I - 1].Sun) || EastOfMeridian(Path[I].Sun)) continue;
        const double A = FromMeridian(Path[I - 1].Sun, North);
        const double B = FromMeridian(Path[I].Sun, North);
        return Path[I - 1].Utc + (Path[I].Utc - Path[I - 1].Utc) * (-A) / (B - A);
    }
    return std::nullopt;
}

// --- the clock's hours along a day ----------------------------------------------------------

struct TNoonCase {
    const TTestPlace* Place;
    TClockKind Clock;
    int32_t Month;       // the curve of the 21st
    bool North;          // the sun culminates north of the zenith
    int32_t HourBefore;  // the last dot east of the meridian; the next one is west of it
    double NoonMinute;   // the clock's minute of the day at culmination, hand calculation
};

void PrintTo(const TNoonCase& C, std::ostream* Os) {
    *Os << C.Place->Name << (C.Clock == TClockKind::Civil ? " civil " : " standard ") << C.Month;
}

class SiteChartNoon : public testing::TestWithParam<TNoonCase> {};

TEST_P(SiteChartNoon, CulminationFallsBetweenTheClockHoursDots) {
    const TNoonCase& C = GetParam();
    const TSiteChart& Chart = SiteChartOf(*C.Place, C.Clock);
    const TSiteCurve& Curve = CurveOf(Chart, C.Month);

    const TSiteCurve::TDot* Before = DotAt(Curve, C.HourBefore);
    const TSiteCurve::TDot* After = DotAt(Curve, C.HourBefore + 1);
    ASSERT_TRUE(Before && After);
    EXPECT_TRUE(EastOfMeridian(Before->Sample.Sun)) << Before->Sample.Sun.CompassAzimuth;
    EXPECT_FALSE(EastOfMeridian(After->Sample.Sun)) << After->Sample.Sun.CompassAzimuth;
    for (const TSiteCurve::TDot* Dot : {Before, After})
        EXPECT_EQ(ClockSeconds(Chart, Dot->Sample.Utc), Dot->Hour * 3600);

    const std::optional<double> Noon = MeridianCrossing(Curve, C.North);
    ASSERT_TRUE(Noon) << "the path never crosses the meridian";
    EXPECT_NEAR(ClockSeconds(Chart, *Noon) / 60.0, C.NoonMinute, 2.0);

    // On the chart the same: the dot before stands east (right) of the meridian through the
    // centre, the one after west of it, and the meridian is crossed on the culmination's side.
    std::vector<TMonthCurve> Projected;
    ProjectSiteCurves(Chart, Frame, TProjection::Equidistant, Projected);
    const TMonthCurve& OnChart = Projected[size_t(&Curve - Chart.Curves().data())];
    const auto DotX = [&](int32_t Hour) {
        for (const TSunSample& Dot : OnChart.HourDots)
            if (int32_t(Dot.Time) == Hour) return Dot.Point.X;
        ADD_FAILURE() << "no projected dot " << Hour;
        return 0.0;
    };
    EXPECT_GT(DotX(C.HourBefore), Frame.Cx);
    EXPECT_LT(DotX(C.HourBefore + 1), Frame.Cx);
}

// Berlin 13.41 E on CET (15 E): culmination 6.4 min late on mean time; the equation of time
// (-1.7 min on 21 June, +2.0 min on 21 December) moves it to 12:08 CET (13:08 CEST) in June and
// 12:04 CET in December. Sydney (151.21 E on 150 E) 4.8 min
// early; Kolkata (88.36 E on 82.5 E) 23.4 min early; Singapore (103.85 E on 120 E) 64.6 min late.
INSTANTIATE_TEST_SUITE_P(
    Places, SiteChartNoon,
    testing::Values(TNoonCase{&Berlin, TClockKind::Civil, 6, false, 13, 13 * 60 + 8.1},
                    TNoonCase{&Berlin, TClockKind::Standard, 6, false, 12, 12 * 60 + 8.1},
                    TNoonCase{&Berlin, TClockKind::Civil, 12, false, 12, 12 * 60 + 4.3},
                    // south of the equator the sun culminates north; daylight time in December
                    TNoonCase{&Sydney, TClockKind::Civil, 12, true, 12, 12 * 60 + 52.9},
                    TNoonCase{&Sydney, TClockKind::Civil, 6, true, 11, 11 * 60 + 56.9},
                    TNoonCase{&Kolkata, TClockKind::Civil, 12, false, 11, 11 * 60 + 34.4},
                    // the tropics: north of the zenith in June, south of it in December
                    TNoonCase{&Singapore, TClockKind::Civil, 6, true, 13, 13 * 60 + 6.3},
                    TNoonCase{&Singapore, TClockKind::Civil, 12, false, 13, 13 * 60 + 2.4}));

struct TDotsCase {
    const TTestPlace* Place;
    TClockKind Clock;
    int32_t Month;
    double SunriseMinute;  // minutes of the day on the chart's clock, hand calculation
    double SunsetMinute;
};

void PrintTo(const TDotsCase& C, std::ostream* Os) {
    *Os << C.Place->Name << (C.Clock == TClockKind::Civil ? " civil " : " standard ") << C.Month;
}

class SiteChartDots : public testing::TestWithParam<TDotsCase> {};

TEST_P(SiteChartDots, StandAtEveryWholeClockHourBetweenSunriseAndSunset) {
    const TDotsCase& C = GetParam();
    const TSiteChart& Chart = SiteChartOf(*C.Place, C.Clock);
    const TSiteCurve& Curve = CurveOf(Chart, C.Month);
    ASSERT_TRUE(Curve.Sunrise && Curve.Sunset);
    EXPECT_NEAR(ClockSeconds(Chart, *Curve.Sunrise) / 60.0, C.SunriseMinute, 1.0);
    EXPECT_NEAR(ClockSeconds(Chart, *Curve.Sunset) / 60.0, C.SunsetMinute, 1.0);
    EXPECT_NEAR(Curve.DayLength, (C.SunsetMinute - C.SunriseMinute) / 60.0, 2 / 60.0);

    std::vector<int32_t> Hours, Want;
    for (int32_t H = int32_t(C.SunriseMinute / 60) + 1; H * 60 < C.SunsetMinute; ++H)
        Want.push_back(H);
    for (const TSiteCurve::TDot& Dot : Curve.Dots) {
        Hours.push_back(Dot.Hour);
        EXPECT_EQ(ClockSeconds(Chart, Dot.Sample.Utc), Dot.Hour * 3600) << Dot.Hour;
        EXPECT_GT(Dot.Sample.Sun.Elevation, SunriseElevation) << Dot.Hour;
    }
    EXPECT_EQ(Hours, Want);
}

INSTANTIATE_TEST_SUITE_P(
    Places, SiteChartDots,
    testing::Values(TDotsCase{&Berlin, TClockKind::Civil, 6, 4 * 60 + 43.0, 21 * 60 + 33.2},
                    TDotsCase{&Berlin, TClockKind::Standard, 6, 3 * 60 + 43.0, 20 * 60 + 33.2},
                    TDotsCase{&Berlin, TClockKind::Civil, 12, 8 * 60 + 14.7, 15 * 60 + 53.8},
                    TDotsCase{&Sydney, TClockKind::Civil, 12, 5 * 60 + 40.5, 20 * 60 + 5.3},
                    TDotsCase{&Tromso, TClockKind::Civil, 8, 4 * 60 + 12.2, 21 * 60 + 19.2},
                    // half an hour off UTC: the dots still stand on the clock's whole hours
                    TDotsCase{&Kolkata, TClockKind::Civil, 6, 4 * 60 + 52.7, 18 * 60 + 23.8},
                    TDotsCase{&Kolkata, TClockKind::Civil, 12, 6 * 60 + 11.8, 16 * 60 + 57.0}));

// Tromsø (69.65 N) has the midnight sun from about 20 May to 22 July and the polar night from
// about 27 November to 15 January.
TEST(SiteChart, PolarDayRunsAllDayWithTwentyFourDotsAndPolarNightHasNone) {
    const TSiteChart& Chart = SiteChartOf(Tromso);
    const TSiteCurve& June = CurveOf(Chart, 6);
    EXPECT_FALSE(June.Sunrise);
    EXPECT_FALSE(June.Sunset);
    EXPECT_EQ(June.DayLength, 24);
    EXPECT_EQ(June.Rise.Utc, double(June.LocalDay.Start));
    EXPECT_EQ(June.Set.Utc, double(June.LocalDay.End));
    // CEST: the local day of 21 June runs from 20 June 22:00 UTC to 21 June 22:00 UTC.
    EXPECT_EQ(June.LocalDay.Start, UtcSeconds(2027, 6, 20, 22));
    EXPECT_EQ(June.LocalDay.End, UtcSeconds(2027, 6, 21, 22));
    std::vector<int32_t> Hours;
    for (const TSiteCurve::TDot& Dot : June.Dots) {
        Hours.push_back(Dot.Hour);
        EXPECT_GT(Dot.Sample.Sun.Elevation, 0) << Dot.Hour;  // the sun stays well up at 69.6 N
    }
    std::vector<int32_t> AllDay(24);
    for (int32_t H = 0; H < 24; ++H) AllDay[size_t(H)] = H + 1;
    EXPECT_EQ(Hours, AllDay);
    EXPECT_EQ(June.Path.size(), size_t(24 * 6));  // every ten minutes through the day

    const TSiteCurve& December = CurveOf(Chart, 12);
    EXPECT_FALSE(December.Sunrise);
    EXPECT_FALSE(December.Sunset);
    EXPECT_EQ(December.DayLength, 0);
    EXPECT_TRUE(December.Path.empty());
    EXPECT_TRUE(December.Dots.empty());

    // On the chart: no path and no dots for the polar night, a closed ring for the polar day.
    std::vector<TMonthCurve> Projected;
    ProjectSiteCurves(Chart, Frame, TProjection::Equidistant, Projected);
    EXPECT_TRUE(Projected[6].Path.empty());
    EXPECT_TRUE(Projected[6].HourDots.empty());
    EXPECT_EQ(Projected[0].HourDots.size(), size_t(24));
    EXPECT_NEAR(Projected[0].Path.back().X, Projected[0].Sunrise.Point.X, 0.5);
    EXPECT_NEAR(Projected[0].Path.back().Y, Projected[0].Sunrise.Point.Y, 0.5);
}

// --- the hour lines -------------------------------------------------------------------------

const THourLine* LineAt(const TSiteChart& Chart, int32_t Hour) {
    for (const THourLine& Line : Chart.HourLines())
        if (Line.Hour == Hour) return &Line;
    return nullptr;
}

struct TBreakCase {
    const TTestPlace* Place;
    TClockKind Clock;
    std::vector<std::string> Breaks;  // the days whose noon is not joined to the day before
    int32_t FirstHour;                // the clock hours the sun reaches on some day of the year
    int32_t LastHour;
};

void PrintTo(const TBreakCase& C, std::ostream* Os) {
    *Os << C.Place->Name << (C.Clock == TClockKind::Civil ? " civil" : " standard");
}

class SiteChartHourLines : public testing::TestWithParam<TBreakCase> {};

TEST_P(SiteChartHourLines, BreakAtTheClockChangesOnlyAndCloseAcrossTheNewYear) {
    const TBreakCase& C = GetParam();
    const TSiteChart& Chart = SiteChartOf(*C.Place, C.Clock);

    std::vector<int32_t> Hours, Want;
    for (const THourLine& Line : Chart.HourLines()) Hours.push_back(Line.Hour);
    for (int32_t H = C.FirstHour; H <= C.LastHour; ++H) Want.push_back(H);
    EXPECT_EQ(Hours, Want);

    // Noon is up every day at these places: a break only where the clock changes.
    const THourLine* Noon = LineAt(Chart, 12);
    ASSERT_TRUE(Noon);
    ASSERT_EQ(Noon->Days.size(), size_t(365));
    std::vector<std::string> Breaks;
    for (size_t I = 0; I < Noon->Days.size(); ++I) {
        const THourLine::TDay& Day = Noon->Days[I];
        EXPECT_TRUE(Day.Up);
        EXPECT_EQ(ClockSeconds(Chart, Day.Sample.Utc), 12 * 3600);
        if (I > 0 && !Day.Joined)
            Breaks.push_back(std::to_string(Day.Date.Month) + "-" + std::to_string(Day.Date.Day));
    }
    EXPECT_EQ(Breaks, C.Breaks);
    // 31 December and 1 January are on the same offset in both hemispheres.
    EXPECT_TRUE(Noon->Closed);

    // On the chart each up-all-year line is as many runs as it has breaks (one when none), and
    // a line without breaks is a closed loop.
    const std::vector<std::vector<TSkyPoint>> Runs =
        ProjectHourLines(Chart, Frame, TProjection::Equidistant);
    size_t Loops = 0;
    for (const std::vector<TSkyPoint>& Run : Runs)
        if (Run.size() > 300 && Run.front().X == Run.back().X && Run.front().Y == Run.back().Y)
            ++Loops;
    if (C.Breaks.empty()) {
        EXPECT_GE(Loops, size_t(1));
    } else {
        EXPECT_EQ(Loops, size_t(0));
    }
}

// Earliest sunrise and latest sunset of 2027 by hand calculation: Berlin 04:43 and 21:34 CEST;
// Sydney 05:32 AEST and 20:10 AEDT; Kolkata 04:51 and 18:25 IST; Singapore 06:46 and 19:21; Tromsø
// has the midnight sun, so every hour.
INSTANTIATE_TEST_SUITE_P(
    Places, SiteChartHourLines,
    testing::Values(TBreakCase{&Berlin, TClockKind::Civil, {"3-28", "10-31"}, 5, 21},
                    TBreakCase{&Berlin, TClockKind::Standard, {}, 4, 20},
                    TBreakCase{&Sydney, TClockKind::Civil, {"4-4", "10-3"}, 6, 20},
                    TBreakCase{&Sydney, TClockKind::Standard, {}, 5, 19},
                    TBreakCase{&Kolkata, TClockKind::Civil, {}, 5, 18},
                    TBreakCase{&Singapore, TClockKind::Civil, {}, 7, 19}));

TEST(SiteChart, KolkataHasOneClosedLoopForEveryHourTheSunIsUpAllYear) {
    // Latest sunrise 06:19 and earliest sunset 16:51 (hand calculation): 7h to 16h up all year.
    const TSiteChart& Chart = SiteChartOf(Kolkata);
    for (int32_t Hour = 7; Hour <= 16; ++Hour) {
        const THourLine* Line = LineAt(Chart, Hour);
        ASSERT_TRUE(Line) << Hour;
        EXPECT_TRUE(Line->Closed) << Hour;
        EXPECT_TRUE(std::all_of(Line->Days.begin() + 1, Line->Days.end(),
                                [](const THourLine::TDay& D) { return D.Joined; }))
            << Hour;
    }
    size_t Loops = 0;
    for (const std::vector<TSkyPoint>& Run :
         ProjectHourLines(Chart, Frame, TProjection::Equidistant)) {
        if (Run.front().X == Run.back().X && Run.front().Y == Run.back().Y) {
            ++Loops;
            EXPECT_EQ(Run.size(), size_t(366));  // 365 days and back to the first
        }
    }
    EXPECT_EQ(Loops, size_t(10));
}

TEST(SiteChart, HourLineLeavesOutTheDaysTheSunIsDownAtThatHour) {
    // Tromsø at 12:00 CET: the sun is down from 27 November to 14 January (hand
    // calculation), so the noon line is one run from mid January to late November.
    const THourLine* Noon = LineAt(SiteChartOf(Tromso), 12);
    ASSERT_TRUE(Noon);
    EXPECT_FALSE(Noon->Closed);
    std::set<int> UpDays;  // month * 100 + day
    for (const THourLine::TDay& Day : Noon->Days)
        if (Day.Up) UpDays.insert(Day.Date.Month * 100 + Day.Date.Day);
    EXPECT_FALSE(UpDays.count(1210) || UpDays.count(1221) || UpDays.count(101) ||
                 UpDays.count(110));
    EXPECT_TRUE(UpDays.count(120) && UpDays.count(621) && UpDays.count(1124));
    size_t Runs = 0;
    for (size_t I = 0; I < Noon->Days.size(); ++I)
        if (Noon->Days[I].Up && !Noon->Days[I].Joined) ++Runs;
    EXPECT_EQ(Runs, size_t(3));  // mid January to late March, to late October, to late November
}

// The hour lines' places come from the sun turned to the meridian once for the year; they are
// the places of their instants all the same, and a day left out is one whose sun is down.
TEST(SiteChart, HourLinePlacesAreThoseOfTheirInstants) {
    for (const TTestPlace* Place : {&Berlin, &Tromso, &Sydney}) {
        const TSiteChart& Chart = SiteChartOf(*Place);
        size_t Up = 0, Down = 0;
        for (const THourLine& Line : Chart.HourLines())
            for (const THourLine::TDay& Day : Line.Days) {
                const TSunPlace Want = Chart.Sun().Place(Day.Sample.Utc);
                ASSERT_EQ(Day.Up, Want.Elevation > SunriseElevation) << Day.Sample.Utc;
                if (!Day.Up) {
                    ++Down;
                    continue;
                }
                ++Up;
                ASSERT_EQ(Day.Sample.Sun.Elevation, Want.Elevation) << Day.Sample.Utc;
                ASSERT_EQ(Day.Sample.Sun.ApparentElevation, Want.ApparentElevation);
                ASSERT_EQ(Day.Sample.Sun.Azimuth, Want.Azimuth);
                ASSERT_EQ(Day.Sample.Sun.CompassAzimuth, Want.CompassAzimuth);
            }
        EXPECT_GT(Up, size_t(3000)) << Place->Name;
        EXPECT_GT(Down, size_t(300)) << Place->Name;
    }
}

// --- labels and texts -----------------------------------------------------------------------

TEST(SiteChart, HourLabelsGoOnTheJuneCurveNorthAndTheDecemberCurveSouth) {
    for (const TTestPlace* Place : {&Berlin, &Singapore, &Sydney}) {
        std::vector<TMonthCurve> Curves;
        ProjectSiteCurves(SiteChartOf(*Place), Frame, TProjection::Equidistant, Curves);
        std::vector<int32_t> Labelled;
        for (const TMonthCurve& Curve : Curves)
            if (Curve.HourLabels) Labelled.push_back(Curve.Month);
        EXPECT_EQ(Labelled, std::vector<int32_t>{Place->Site.Latitude > 0 ? 6 : 12}) << Place->Name;
    }
}

TEST(SiteChart, TitlesNameThePlaceAndTheClock) {
    struct TCase {
        const TTestPlace* Place;
        TClockKind Clock;
        const char* Title;
        const char* Hours;
        const char* ZoneYear;
    };
    const TCase Cases[] = {
        {&Berlin, TClockKind::Civil, "for Berlin", "hours are in CET/CEST", "Europe/Berlin 2027"},
        {&Berlin, TClockKind::Standard, "for Berlin", "hours are in CET", "Europe/Berlin 2027"},
        {&Sydney, TClockKind::Civil, "for Sydney", "hours are in AEST/AEDT",
         "Australia/Sydney 2027"},
        {&Kolkata, TClockKind::Civil, "for Kolkata", "hours are in IST", "Asia/Kolkata 2027"},
        // the zone data's abbreviation for Singapore is a number, "+08"
        {&Singapore, TClockKind::Civil, "for Singapore", "hours are in UTC+08:00",
         "Asia/Singapore 2027"},
        {&Tromso, TClockKind::Civil, "for Troms\u00F8", "hours are in CET/CEST",
         "Europe/Oslo 2027"},
    };
    for (const TCase& C : Cases) {
        const TSiteChart& Chart = SiteChartOf(*C.Place, C.Clock);
        EXPECT_EQ(Chart.TitleText(), C.Title);
        EXPECT_EQ(Chart.HoursText(), C.Hours) << C.Title;
        EXPECT_EQ(Chart.ZoneYearText(), C.ZoneYear) << C.Title;
    }
    // Another latitude is no longer the place: the title gives the coordinates.
    EXPECT_EQ(SiteChartOf(Sydney).WithLatitude(-30.5).TitleText(),
              "for 30.50\u00B0S 151.21\u00B0E");
}

// Steps in a row keep what the latitude does not change, over latitudes that reach other hours
// (the midnight sun at 71 N) and across the equator: each draws and lists what a chart made there
// at once does, to the last digit.
TEST(SiteChart, LatitudeStepDrawsWhatANewChartThereDraws) {
    for (const TTestPlace* Place : {&Berlin, &Sydney}) {
        TSiteChart Stepped = SiteChartOf(*Place);
        for (const double Latitude : {48.25, 71.0, -10.0}) {
            Stepped = Stepped.WithLatitude(Latitude);
            TSiteChartSettings Settings = SiteSettings(*Place);
            Settings.Site.Latitude = Latitude;
            Settings.PlaceName.clear();
            const TSiteChart Fresh(Settings);

            TChartView A, B;
            A.Site = std::make_shared<const TSiteChart>(Stepped);
            B.Site = std::make_shared<const TSiteChart>(Fresh);
            EXPECT_EQ(ScreenChartOps(A), ScreenChartOps(B)) << Place->Name << " " << Latitude;
            EXPECT_EQ(SiteChartCsv(Stepped), SiteChartCsv(Fresh)) << Place->Name << " " << Latitude;
        }
    }
    // and it did move: not the Berlin chart
    TChartView Original, Moved;
    Original.Site = std::make_shared<const TSiteChart>(SiteChartOf(Berlin));
    Moved.Site = std::make_shared<const TSiteChart>(SiteChartOf(Berlin).WithLatitude(48.25));
    EXPECT_NE(ScreenChartOps(Moved), ScreenChartOps(Original));
}

TEST(SiteChart, ChosenDatesAreCurvesInTheirOrderWithTheirLabels) {
    const std::vector<TLabelledDate> Dates = {{{2027, 3, 15}, SiteDateLabel(3, 15)},
                                              {{2027, 1, 2}, SiteDateLabel(1, 2)},
                                              {{2027, 12, 21}, SiteDateLabel(12, 21)}};
    EXPECT_EQ(Dates[0].Label, "mar 15");
    EXPECT_EQ(Dates[1].Label, "jan 2");
    const TSiteChart Chart(SiteSettings(Berlin, TClockKind::Civil, Dates));
    ASSERT_EQ(Chart.Curves().size(), size_t(3));
    for (size_t I = 0; I < Dates.size(); ++I) {
        EXPECT_EQ(Chart.Curves()[I].Date, Dates[I].Date);
        EXPECT_EQ(Chart.Curves()[I].Label, Dates[I].Label);
    }

    // Berlin, 15 March: sunrise 06:21.5, sunset 18:10.2 CET (hand calculation).
    const TSiteCurve& March = Chart.Curves()[0];
    ASSERT_TRUE(March.Sunrise && March.Sunset);
    EXPECT_NEAR(ClockSeconds(Chart, *March.Sunrise) / 60.0, 6 * 60 + 21.5, 1.0);
    EXPECT_NEAR(ClockSeconds(Chart, *March.Sunset) / 60.0, 18 * 60 + 10.2, 1.0);

    // The month labels on the screen chart, in drawing order.
    TChartView View;
    View.Site = std::make_shared<const TSiteChart>(Chart);
    std::vector<std::string> Labels;
    for (const TOp& Op : ParseOps(ScreenChartOps(View)))
        if (Op.Is(TOpKind::Text) && Op.FontColor == SunCurveColor) Labels.push_back(Op.Text);
    EXPECT_EQ(Labels, (std::vector<std::string>{" mar 15 ", " jan 2 ", " dec 21 "}));
}

// Settings made for 2027 and then given 2030 draw the 2030 days: Berlin's local 21st begins at
// 22:00 UTC on the 20th under summer time (to 27 October 2030), at 23:00 after it.
TEST(SiteChart, CurvesAreOnTheDatesOfTheChartsOwnYear) {
    TSiteChartSettings Settings = SiteSettings(Berlin);
    Settings.Year = 2030;
    const TSiteChart Chart(Settings);
    ASSERT_EQ(Chart.Curves().size(), 7u);
    for (size_t I = 0; I < Chart.Curves().size(); ++I) {
        const TSiteCurve& Curve = Chart.Curves()[I];
        const int32_t Month = int32_t(I) + 6;
        EXPECT_EQ(Curve.Date, (TCivilDate{2030, Month, 21}));
        EXPECT_EQ(Chart.Settings().Dates[I].Date, Curve.Date);
        EXPECT_EQ(Curve.LocalDay.Start, UtcSeconds(2030, Month, 20, Month <= 10 ? 22 : 23));
    }
}

}  // namespace
