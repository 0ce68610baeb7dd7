// SPDX-License-Identifier: GPL-3.0-or-later
// Days that run across local midnight: a dated curve, its CSV rows and its sun-hours row run from
// the sunrise before the day's transit to the sunset after it, wherever midnight falls; without a
// sunrise (or sunset) from (or to) the local midnight before (or after) the transit.
//
// Expected instants come from a scan of the sun's geometric elevation a second at a time (the
// sun's place, not the event solver): from the day's highest point, found on a one-minute grid,
// each side is walked until the sun is at the sunrise elevation (an event, to the second) or
// stops sinking (no event: the night's lowest point is above it). Local clock times and
// midnights come from the C library's own reading of the zone files (TZ, localtime_r, mktime),
// not from the chart's clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "chart/SiteChartCsv.h"
#include "horizon/HorizonProfile.h"
#include "report/SunHoursTable.h"
#include "tests/chart/SiteChartFixtures.h"
#include "tests/chart/TextLines.h"

namespace {

const TTestPlace Reykjavik{"Reykjav\u00EDk", {64.13548, -21.89541, 0}, "Atlantic/Reykjavik"};
const TTestPlace Nuuk{"Nuuk", {64.18347, -51.72157, 0}, "America/Nuuk"};
const TTestPlace Fairbanks{"Fairbanks", {64.83778, -147.71639, 0}, "America/Anchorage"};
// Reykjavik on a clock three hours behind its own: the June sunrise falls before local midnight.
const TTestPlace ReykjavikLate{"Reykjav\u00EDk", {64.13548, -21.89541, 0}, "UTC-03:00"};

// The C library's name for a zone: an IANA name as it is, a fixed offset in POSIX form.
std::string PosixZone(const char* Zone) {
    if (std::string(Zone) == "UTC-03:00") return "<-03>3";
    return Zone;
}

// Runs with TZ set to Zone and restores it after.
class TZoneScope {
  public:
    explicit TZoneScope(const char* Zone) {
        if (const char* Old = std::getenv("TZ")) Old_ = Old;
        setenv("TZ", PosixZone(Zone).c_str(), 1);
        tzset();
    }
    ~TZoneScope() {
        if (Old_)
            setenv("TZ", Old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> Old_;
};

// The first instant of a local date, in the zone TZ names.
int64_t LocalMidnight(int Year, int Month, int Day) {
    std::tm T{};
    T.tm_year = Year - 1900;
    T.tm_mon = Month - 1;
    T.tm_mday = Day;
    T.tm_isdst = -1;
    return int64_t(std::mktime(&T));
}

// The local date and time of an instant, in the zone TZ names.
std::tm LocalOf(int64_t Utc) {
    const auto T = std::time_t(Utc);
    std::tm Local{};
    localtime_r(&T, &Local);
    return Local;
}

// What the scan found of one day.
struct TScannedDay {
    std::optional<int64_t> Sunrise, Sunset;  // UTC seconds, to the second
    int64_t From = 0, To = 0;                // the curve's ends: the events or the midnights
};

// Walks from Start, near the day's highest point, a second at a time in Direction (+1 or -1) until
// the elevation is at or below the sunrise elevation (the instant returned) or, hours on, rises
// again (none).
std::optional<int64_t> Walk(const TSiteSun& Sun, int64_t Start, int Direction) {
    double Before = Sun.Place(double(Start)).Elevation;
    for (int64_t T = Start + Direction; std::abs(T - Start) < 30 * 3600; T += Direction) {
        const double Now = Sun.Place(double(T)).Elevation;
        if (Now <= SunriseElevation) return T;
        if (Now > Before && std::abs(T - Start) > 3600) return std::nullopt;
        Before = Now;
    }
    return std::nullopt;
}

TScannedDay ScanDay(const TSiteSun& Sun, int Year, int Month, int Day) {
    const int64_t Start = LocalMidnight(Year, Month, Day);
    const int64_t End = LocalMidnight(Year, Month, Day + 1);
    int64_t Top = Start;
    double Highest = -90;
    for (int64_t T = Start; T < End; T += 60) {
        const double E = Sun.Place(double(T)).Elevation;
        if (E > Highest) Highest = E, Top = T;
    }
    TScannedDay Scan;
    if (Highest <= SunriseElevation) return Scan;  // polar night: not a case here
    Scan.Sunrise = Walk(Sun, Top, -1);
    Scan.Sunset = Walk(Sun, Top, +1);
    Scan.From = Scan.Sunrise.value_or(Start);
    Scan.To = Scan.Sunset.value_or(End);
    return Scan;
}

// Seconds from the row date's midnight that an hours-table time names: "HH:MM:SS" on that date,
// with "+1" or "-1" on the next or the previous one.
std::optional<int64_t> TableSeconds(const std::string& Field) {
    static const std::regex Form(R"((\d\d):(\d\d):(\d\d)(\+1|-1)?)");
    std::smatch M;
    if (!std::regex_match(Field, M, Form)) return std::nullopt;
    const int64_t Days = M[4] == "+1" ? 1 : M[4] == "-1" ? -1 : 0;
    return Days * 86400 + std::stoi(M[1]) * 3600 + std::stoi(M[2]) * 60 + std::stoi(M[3]);
}

// The same from an instant, by the C library's local time (a day of DST change aside, which
// none of these dates is).
int64_t ExpectedSeconds(int64_t Utc, int Year, int Month, int Day) {
    const std::tm L = LocalOf(Utc);
    const int64_t DayOffset = (LocalMidnight(L.tm_year + 1900, L.tm_mon + 1, L.tm_mday) -
                               LocalMidnight(Year, Month, Day)) /
                              86400;
    return DayOffset * 86400 + L.tm_hour * 3600 + L.tm_min * 60 + L.tm_sec;
}

std::vector<std::string> Fields(const std::string& Line) {
    std::vector<std::string> Out(1);
    for (const char C : Line) {
        if (C == ',')
            Out.emplace_back();
        else
            Out.back() += C;
    }
    return Out;
}

struct TDayCase {
    const TTestPlace* Place;
    int Month, Day;
    const char* SunriseSuffix;  // the day offset the table writes, "" for none, null: no sunrise
    const char* SunsetSuffix;
};

// 2027. Reykjavik (no daylight saving time, 22 degrees west of its meridian) sees the sun set
// after midnight from 16 to 28 June by the scan, Nuuk and Fairbanks (on Alaska daylight time, 33
// degrees west of its meridian) around midsummer too. Tromsø's midnight sun lasts from 19 May to
// 25 July by the scan: on 17 May the sun sets after midnight, on 18 May not at all, having risen
// that morning; on 26 July it sets again, after midnight, with no sunrise before.
const TDayCase DayCases[] = {
    {&Reykjavik, 6, 21, "", "+1"},      {&Reykjavik, 6, 27, "", "+1"},
    {&Reykjavik, 6, 29, "", ""},        {&Nuuk, 6, 21, "", "+1"},
    {&Fairbanks, 6, 21, "", "+1"},      {&ReykjavikLate, 6, 21, "-1", ""},
    {&Tromso, 6, 21, nullptr, nullptr}, {&Tromso, 5, 16, "", ""},
    {&Tromso, 5, 17, "", "+1"},         {&Tromso, 5, 18, "", nullptr},
    {&Tromso, 5, 19, nullptr, nullptr}, {&Tromso, 7, 25, nullptr, nullptr},
    {&Tromso, 7, 26, nullptr, "+1"},    {&Tromso, 7, 27, "", "+1"},
};

std::string NameOf(const TDayCase& C) {
    return std::string(C.Place->Zone) + " " + std::to_string(C.Month) + "-" + std::to_string(C.Day);
}

// The hours table: sunrise and sunset to the second with their day offsets, and the day length
// (and, with no profile, the sun hours) over the whole span.
TEST(DaysAcrossMidnight, HoursTableRunsFromTheSunriseBeforeTheTransitToTheSunsetAfterIt) {
    for (const TDayCase& C : DayCases) {
        const std::string Name = NameOf(C);
        const std::string Label = SiteDateLabel(C.Month, C.Day);
        const TSiteChart Chart(
            SiteSettings(*C.Place, TClockKind::Civil, {{{2027, C.Month, C.Day}, Label}}));
        const std::vector<std::string> Table =
            Lines(SiteSunHoursCsv(Chart, THorizonProfile{}, false));
        ASSERT_EQ(Table.size(), size_t(2)) << Name;
        const std::vector<std::string> Row = Fields(Table[1]);
        ASSERT_EQ(Row.size(), size_t(8)) << Table[1];

        const TZoneScope Zone(C.Place->Zone);
        const TScannedDay Scan = ScanDay(Chart.Sun(), 2027, C.Month, C.Day);
        const auto CheckEvent = [&](const std::string& Field, const std::optional<int64_t>& Instant,
                                    const char* Suffix) {
            EXPECT_EQ(Instant.has_value(), Suffix != nullptr) << Name << ": the scan disagrees";
            if (!Instant || !Suffix) {
                EXPECT_EQ(Field, "") << Name;
                return;
            }
            const std::optional<int64_t> Seconds = TableSeconds(Field);
            ASSERT_TRUE(Seconds) << Name << ": " << Field;
            EXPECT_NEAR(double(*Seconds), double(ExpectedSeconds(*Instant, 2027, C.Month, C.Day)),
                        1.5)
                << Name << ": " << Field;
            EXPECT_EQ(Field.substr(8), Suffix) << Name << ": " << Field;
        };
        CheckEvent(Row[2], Scan.Sunrise, C.SunriseSuffix);
        CheckEvent(Row[5], Scan.Sunset, C.SunsetSuffix);
        const bool PolarDay = !Scan.Sunrise && !Scan.Sunset;
        const double Hours = PolarDay ? 24 : double(Scan.To - Scan.From) / 3600;
        EXPECT_NEAR(std::stod(Row[6]), Hours, 2.5 / 3600) << Name << ": " << Table[1];
        EXPECT_EQ(Row[6], Row[7]) << Name;  // no profile: the sun shines all the day long
        // No profile: first and last sun are the sunrise and the sunset.
        EXPECT_EQ(Row[3], Row[2]) << Name;
        EXPECT_EQ(Row[4], Row[5]) << Name;
    }
}

// Day lengths of 21 June to a hundredth of an hour: Nuuk 21 h 11 min, Fairbanks 21 h 50 min.
TEST(DaysAcrossMidnight, MidsummerDayLengthsAtNuukAndFairbanks) {
    for (const auto& [Place, Hours] : {std::pair{&Nuuk, 21.18}, std::pair{&Fairbanks, 21.83}}) {
        const TSiteChart Chart(SiteSettings(*Place, TClockKind::Civil, {{{2027, 6, 21}, "jun"}}));
        const std::vector<std::string> Table =
            Lines(SiteSunHoursCsv(Chart, THorizonProfile{}, false));
        ASSERT_EQ(Table.size(), size_t(2));
        EXPECT_NEAR(std::stod(Fields(Table[1])[6]), Hours, 0.01) << Place->Zone;
    }
}

// The curve itself: its ends are the scan's events (or midnights), its path and dots run on past
// midnight, and every dot stands on a whole hour of the clock.
TEST(DaysAcrossMidnight, CurveReachesTheHorizonPastMidnight) {
    for (const TDayCase& C : DayCases) {
        const std::string Name = NameOf(C);
        const TSiteChart Chart(
            SiteSettings(*C.Place, TClockKind::Civil, {{{2027, C.Month, C.Day}, "d"}}));
        const TSiteCurve& Curve = Chart.Curves().front();
        const TZoneScope Zone(C.Place->Zone);
        const TScannedDay Scan = ScanDay(Chart.Sun(), 2027, C.Month, C.Day);
        EXPECT_EQ(Curve.Sunrise.has_value(), Scan.Sunrise.has_value()) << Name;
        EXPECT_EQ(Curve.Sunset.has_value(), Scan.Sunset.has_value()) << Name;
        EXPECT_NEAR(Curve.Rise.Utc, double(Scan.From), 1.5) << Name;
        EXPECT_NEAR(Curve.Set.Utc, double(Scan.To), 1.5) << Name;
        if (Scan.Sunset) {
            EXPECT_NEAR(Curve.Set.Sun.Elevation, SunriseElevation, 1e-3) << Name;
        }
        ASSERT_FALSE(Curve.Path.empty()) << Name;
        EXPECT_LE(Curve.Path.back().Utc, Curve.Set.Utc) << Name;
        EXPECT_GT(Curve.Path.back().Utc, Curve.Set.Utc - 600) << Name;
        // One dot for every whole clock hour in (Rise, Set], named by its clock hour (24 for
        // midnight).
        std::vector<int32_t> Hours;
        for (int64_t T = (int64_t(Curve.Rise.Utc) / 3600 + 1) * 3600; double(T) <= Curve.Set.Utc;
             T += 3600) {
            const std::tm L = LocalOf(T);
            if (L.tm_min == 0 && L.tm_sec == 0) Hours.push_back(L.tm_hour == 0 ? 24 : L.tm_hour);
        }
        std::vector<int32_t> DotHours;
        for (const TSiteCurve::TDot& Dot : Curve.Dots) DotHours.push_back(Dot.Hour);
        EXPECT_EQ(DotHours, Hours) << Name;
    }
}

// In the CSV every row's date and local time together name the row's own instant: a sunset or
// a 24h dot after midnight is dated the next day, in the block of the curve it ends, and the
// midnight hour line is labelled "24h" as its dots are.
TEST(DaysAcrossMidnight, CsvRowsAreDatedByTheirOwnInstant) {
    for (const TTestPlace* Place : {&Reykjavik, &Nuuk, &Tromso}) {
        const TSiteChart Chart(SiteSettings(*Place));
        const std::vector<std::string> Csv = Lines(SiteChartCsv(Chart));
        const TZoneScope Zone(Place->Zone);
        bool NextDaySunset = false, MidnightLine = false;
        for (size_t I = 1; I < Csv.size(); ++I) {
            const std::vector<std::string> R = Fields(Csv[I]);
            int Y, Mo, D, H, Mi, S;
            ASSERT_EQ(
                std::sscanf(R[3].c_str(), "%4d-%2d-%2dT%2d:%2d:%2dZ", &Y, &Mo, &D, &H, &Mi, &S), 6);
            const int64_t Utc = UtcSeconds(Y, Mo, D, H, Mi, S);
            const std::tm L = LocalOf(Utc);
            char Date[40], Time[40];
            std::snprintf(Date, sizeof Date, "%04d-%02d-%02d", L.tm_year + 1900, L.tm_mon + 1,
                          L.tm_mday);
            std::snprintf(Time, sizeof Time, "%02d:%02d:%02d", L.tm_hour, L.tm_min, L.tm_sec);
            EXPECT_EQ(R[0], Date) << Place->Zone << ": " << Csv[I];
            EXPECT_EQ(R[4], Time) << Place->Zone << ": " << Csv[I];
            if (R[1] == "jun" && R[2] == "sunset" && R[0] == "2027-06-22") NextDaySunset = true;
            if (R[2] == "analemma") {
                EXPECT_NE(R[1], "0h") << Csv[I];
                if (R[4] == "00:00:00") {
                    EXPECT_EQ(R[1], "24h") << Csv[I];
                    MidnightLine = true;
                }
            }
        }
        // Tromsø's June is polar day, the others' 21 June sunset comes after midnight; at all three
        // the sun is up at midnight on some days of the year.
        EXPECT_EQ(NextDaySunset, Place != &Tromso) << Place->Zone;
        EXPECT_TRUE(MidnightLine) << Place->Zone;
    }
}

}  // namespace
