// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's clock against the zone rules of the IANA time zone database: the EU's changes at
// 01:00 UTC on the last Sundays of March and October, Ireland's winter GMT, India's fixed +05:30,
// South Australia's half-hour zone with its changes on the first Sundays of April and October.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "clock/ChartClock.h"
#include "tests/clock/ClockTestSupport.h"

namespace {

constexpr int Hour = 3600;

TEST(ChartClock, BerlinKeepsItsSummerTimeBeyond2037) {
    // A clock library that ignores the zone file's rule for later years loses it from 2038 on.
    const TChartZone Berlin = MustLoad("Europe/Berlin");
    for (int Year : {2027, 2038, 2050, 2100}) {
        const TChartClock Civil(Berlin, Year, TClockKind::Civil);
        EXPECT_EQ(Civil.OffsetAt(Utc(Year, 7, 15, 12)), 2 * Hour) << Year;
        EXPECT_EQ(Civil.OffsetAt(Utc(Year, 1, 15, 12)), 1 * Hour) << Year;
        EXPECT_EQ(Civil.Abbreviation(), "CET/CEST") << Year;
        EXPECT_EQ(Civil.OffsetChanges().size(), 2u) << Year;
    }
    const TChartClock Standard(Berlin, 2050, TClockKind::Standard);
    EXPECT_EQ(Standard.OffsetAt(Utc(2050, 7, 15, 12)), 1 * Hour);
    EXPECT_EQ(Standard.Abbreviation(), "CET");
    EXPECT_TRUE(Standard.OffsetChanges().empty());
}

TEST(ChartClock, ChangesOnTheRulesDays) {
    const TChartZone Berlin = MustLoad("Europe/Berlin");
    const std::vector<int64_t> Berlin2027 = {Utc(2027, 3, 28, 1), Utc(2027, 10, 31, 1)};
    EXPECT_EQ(TChartClock(Berlin, 2027, TClockKind::Civil).OffsetChanges(), Berlin2027);
    const std::vector<int64_t> Berlin2050 = {Utc(2050, 3, 27, 1), Utc(2050, 10, 30, 1)};
    EXPECT_EQ(TChartClock(Berlin, 2050, TClockKind::Civil).OffsetChanges(), Berlin2050);
    const std::vector<int64_t> Berlin2100 = {Utc(2100, 3, 28, 1), Utc(2100, 10, 31, 1)};
    EXPECT_EQ(TChartClock(Berlin, 2100, TClockKind::Civil).OffsetChanges(), Berlin2100);

    // Adelaide, reversed seasons: back to ACST at 03:00 ACDT on 4 April, on to ACDT at 02:00 ACST
    // on 3 October: 16:30 UTC the day before, both.
    const TChartZone Adelaide = MustLoad("Australia/Adelaide");
    const std::vector<int64_t> Adelaide2027 = {Utc(2027, 4, 3, 16, 30), Utc(2027, 10, 2, 16, 30)};
    EXPECT_EQ(TChartClock(Adelaide, 2027, TClockKind::Civil).OffsetChanges(), Adelaide2027);
}

TEST(ChartClock, OffsetsAndAbbreviationsByZone) {
    struct TCase {
        const char* Zone;
        TClockKind Kind;
        int32_t January, July;  // offsets on 15 January and 15 July 2027, seconds
        const char* Abbreviation;
    };
    const TCase Cases[] = {
        {"Europe/Berlin", TClockKind::Civil, 3600, 7200, "CET/CEST"},
        {"Europe/Berlin", TClockKind::Standard, 3600, 3600, "CET"},
        // Ireland's zone data calls its summer time standard and winter GMT the saving time;
        // standard here is the smaller offset.
        {"Europe/Dublin", TClockKind::Civil, 0, 3600, "GMT/IST"},
        {"Europe/Dublin", TClockKind::Standard, 0, 0, "GMT"},
        {"Asia/Kolkata", TClockKind::Civil, 19800, 19800, "IST"},
        {"Asia/Kolkata", TClockKind::Standard, 19800, 19800, "IST"},
        {"Australia/Adelaide", TClockKind::Civil, 37800, 34200, "ACST/ACDT"},
        {"Australia/Adelaide", TClockKind::Standard, 34200, 34200, "ACST"},
        // Zones whose abbreviations are numbers.
        {"Asia/Singapore", TClockKind::Civil, 28800, 28800, "UTC+08:00"},
        {"America/Sao_Paulo", TClockKind::Civil, -10800, -10800, "UTC-03:00"},
        {"UTC", TClockKind::Civil, 0, 0, "UTC"},
        {"UTC+05:30", TClockKind::Civil, 19800, 19800, "UTC+05:30"},
        {"UTC-03:00", TClockKind::Standard, -10800, -10800, "UTC-03:00"},
    };
    for (const TCase& C : Cases) {
        const TChartClock Clock(MustLoad(C.Zone), 2027, C.Kind);
        EXPECT_EQ(Clock.OffsetAt(Utc(2027, 1, 15, 12)), C.January) << C.Zone;
        EXPECT_EQ(Clock.OffsetAt(Utc(2027, 7, 15, 12)), C.July) << C.Zone;
        EXPECT_EQ(Clock.Abbreviation(), C.Abbreviation) << C.Zone;
    }
    EXPECT_TRUE(
        TChartClock(MustLoad("Asia/Kolkata"), 2027, TClockKind::Civil).OffsetChanges().empty());
}

TEST(ChartClock, SkippedAndRepeatedLocalTimes) {
    const TChartZone Berlin = MustLoad("Europe/Berlin");
    const TChartClock Civil(Berlin, 2027, TClockKind::Civil);
    const TChartClock Standard(Berlin, 2027, TClockKind::Standard);
    const int HalfPastTwo = 2 * Hour + 1800;
    // 02:30 on 28 March does not exist on the wall clock; on standard time it is 01:30 UTC.
    EXPECT_EQ(Civil.ToUtc({2027, 3, 28}, HalfPastTwo), std::nullopt);
    EXPECT_EQ(Standard.ToUtc({2027, 3, 28}, HalfPastTwo), Utc(2027, 3, 28, 1, 30));
    // 02:30 on 31 October happens twice: first in CEST, at 00:30 UTC.
    EXPECT_EQ(Civil.ToUtc({2027, 10, 31}, HalfPastTwo), Utc(2027, 10, 31, 0, 30));
    EXPECT_EQ(Civil.ToUtc({2027, 7, 1}, 12 * Hour), Utc(2027, 7, 1, 10));
    // Not a date, not a time of day.
    EXPECT_EQ(Civil.ToUtc({2027, 2, 29}, 0), std::nullopt);
    EXPECT_EQ(Civil.ToUtc({2027, 7, 1}, 86400), std::nullopt);
    EXPECT_EQ(Civil.ToUtc({2027, 7, 1}, -1), std::nullopt);

    // The days of the changes last 23 and 25 hours on the wall clock, 24 on standard time.
    const TUtcInterval Spring = Civil.LocalDay({2027, 3, 28});
    EXPECT_EQ(Spring.Start, Utc(2027, 3, 27, 23));
    EXPECT_EQ(Spring.End, Utc(2027, 3, 28, 22));
    const TUtcInterval Autumn = Civil.LocalDay({2027, 10, 31});
    EXPECT_EQ(Autumn.Start, Utc(2027, 10, 30, 22));
    EXPECT_EQ(Autumn.End, Utc(2027, 10, 31, 23));
    const TUtcInterval Plain = Standard.LocalDay({2027, 10, 31});
    EXPECT_EQ(Plain.End - Plain.Start, 86400);
    EXPECT_EQ(Plain.Start, Utc(2027, 10, 30, 23));

    // Cuba moved its clocks at midnight: on 8 March 2015 the day began at 01:00 CDT.
    const TChartClock Havana(MustLoad("America/Havana"), 2015, TClockKind::Civil);
    const TUtcInterval NoMidnight = Havana.LocalDay({2015, 3, 8});
    EXPECT_EQ(NoMidnight.Start, Utc(2015, 3, 8, 5));
    EXPECT_EQ(Havana.LocalTime(NoMidnight.Start).SecondOfDay, 1 * Hour);
    EXPECT_EQ(Havana.ToUtc({2015, 3, 8}, 0), std::nullopt);
}

// Dates a clock skips whole are no days: Samoa went from 29 to 31 December 2011, Kiribati's Line
// Islands from 30 December 1994 to 1 January 1995, Kwajalein from 20 to 22 August 1993. A day of
// a daylight saving change is a day like any other, and a standard clock skips nothing.
TEST(ChartClock, DatesSkippedWholeAreNoDays) {
    const struct {
        const char* Zone;
        int Year;
        TClockKind Kind;
        TCivilDate Skipped;  // the year's 1 January when none is
        size_t Days;
    } Cases[] = {
        {"Pacific/Apia", 2011, TClockKind::Civil, {2011, 12, 30}, 364},
        {"Pacific/Apia", 2011, TClockKind::Standard, {2011, 1, 1}, 365},
        {"Pacific/Kiritimati", 1994, TClockKind::Civil, {1994, 12, 31}, 364},
        {"Pacific/Kwajalein", 1993, TClockKind::Civil, {1993, 8, 21}, 364},
        {"Europe/Berlin", 2027, TClockKind::Civil, {2027, 1, 1}, 365},
        {"America/Havana", 2015, TClockKind::Civil, {2015, 1, 1}, 365},  // no midnight on 8 March
        {"Europe/Berlin", 2028, TClockKind::Civil, {2028, 1, 1}, 366},
    };
    for (const auto& C : Cases) {
        const TChartClock Clock(MustLoad(C.Zone), C.Year, C.Kind);
        const std::vector<TCivilDate> Dates = Clock.Dates();
        EXPECT_EQ(Dates.size(), C.Days) << C.Zone << " " << C.Year;
        const bool Skips = C.Days < (IsLeapYear(C.Year) ? 366u : 365u);
        EXPECT_EQ(Clock.HasDate(C.Skipped), !Skips) << C.Zone << " " << C.Year;
        EXPECT_EQ(std::count(Dates.begin(), Dates.end(), C.Skipped), Skips ? 0 : 1) << C.Zone;
        EXPECT_TRUE(std::is_sorted(Dates.begin(), Dates.end())) << C.Zone;
    }
    const TChartClock Berlin(MustLoad("Europe/Berlin"), 2027, TClockKind::Civil);
    EXPECT_TRUE(Berlin.HasDate({2027, 3, 28}));
    EXPECT_FALSE(Berlin.HasDate({2027, 2, 29}));
    EXPECT_FALSE(Berlin.HasDate({2027, 4, 31}));
}

TEST(ChartClock, LocalTimeOnEitherClock) {
    const TChartZone Berlin = MustLoad("Europe/Berlin");
    const int64_t Instant = Utc(2027, 6, 30, 23, 30);
    const TCivilTime Civil = TChartClock(Berlin, 2027, TClockKind::Civil).LocalTime(Instant);
    EXPECT_EQ(Civil.Date, (TCivilDate{2027, 7, 1}));
    EXPECT_EQ(Civil.SecondOfDay, 1 * Hour + 1800);
    const TCivilTime Standard = TChartClock(Berlin, 2027, TClockKind::Standard).LocalTime(Instant);
    EXPECT_EQ(Standard.Date, (TCivilDate{2027, 7, 1}));
    EXPECT_EQ(Standard.SecondOfDay, 1800);
    // West of Greenwich, before 1970.
    const TChartClock Chicago(MustLoad("America/Chicago"), 1950, TClockKind::Standard);
    const TCivilTime Old = Chicago.LocalTime(Utc(1950, 1, 1, 3));
    EXPECT_EQ(Old.Date, (TCivilDate{1949, 12, 31}));
    EXPECT_EQ(Old.SecondOfDay, 21 * Hour);
}

// Every year the options allow has sane offsets: Berlin on CET (since 1893) all through 1900,
// with summer time in 2100; Dublin on Dublin Mean Time (-0:25:21) in 1900.
TEST(ChartClock, TheEdgesOfTheYearsAllowed) {
    const TChartClock Berlin1900(MustLoad("Europe/Berlin"), 1900, TClockKind::Civil);
    EXPECT_EQ(Berlin1900.OffsetAt(Utc(1900, 1, 15)), 3600);
    EXPECT_EQ(Berlin1900.OffsetAt(Utc(1900, 7, 15)), 3600);
    EXPECT_EQ(Berlin1900.Abbreviation(), "CET");
    EXPECT_TRUE(Berlin1900.OffsetChanges().empty());
    EXPECT_EQ(Berlin1900.LocalDay({1900, 1, 1}).Start, Utc(1899, 12, 31, 23));

    const TChartClock Berlin2100(MustLoad("Europe/Berlin"), 2100, TClockKind::Civil);
    EXPECT_EQ(Berlin2100.OffsetAt(Utc(2100, 7, 15)), 7200);
    EXPECT_EQ(Berlin2100.LocalDay({2100, 12, 31}).End, Utc(2100, 12, 31, 23));

    const TChartClock Dublin1900(MustLoad("Europe/Dublin"), 1900, TClockKind::Standard);
    EXPECT_EQ(Dublin1900.OffsetAt(Utc(1900, 7, 15)), -(25 * 60 + 21));
    EXPECT_EQ(Dublin1900.Abbreviation(), "DMT");
}

}  // namespace
