// SPDX-License-Identifier: GPL-3.0-or-later
// The site chart's CSV: its header and number forms, the range ends of the two azimuths, quoting,
// the two clocks of one instant, and which rows a polar day or night and an hour line give.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "chart/SiteChartCsv.h"
#include "tests/chart/SiteChartFixtures.h"

namespace {

using TRow = std::vector<std::string>;

// RFC 4180 records: fields split at commas outside quotes, quotes doubled inside. Fails the test
// on a line end other than "\n" or a record with a field count other than the header's.
std::vector<TRow> ReadCsv(const std::string& Text) {
    std::vector<TRow> Rows(1);
    std::string Field;
    bool Quoted = false;
    for (size_t I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        if (Quoted) {
            if (C == '"' && I + 1 < Text.size() && Text[I + 1] == '"') {
                Field += '"';
                ++I;
            } else if (C == '"') {
                Quoted = false;
            } else {
                Field += C;
            }
        } else if (C == '"') {
            Quoted = true;
        } else if (C == ',') {
            Rows.back().push_back(Field);
            Field.clear();
        } else if (C == '\n') {
            Rows.back().push_back(Field);
            Field.clear();
            Rows.emplace_back();
        } else {
            EXPECT_NE(C, '\r');
            Field += C;
        }
    }
    EXPECT_TRUE(Rows.back().empty() && Field.empty()) << "no line end after the last row";
    Rows.pop_back();
    for (const TRow& Row : Rows) EXPECT_EQ(Row.size(), Rows.front().size());
    return Rows;
}

enum { Date, Label, Event, TimeUtc, LocalTime, Elevation, Apparent, Azimuth, Compass };

// Berlin's offset by the EU rule: CEST from 28 March 01:00 UTC to 31 October 01:00 UTC 2027.
int32_t BerlinOffset(int64_t Utc) {
    return Utc >= UtcSeconds(2027, 3, 28, 1) && Utc < UtcSeconds(2027, 10, 31, 1) ? 7200 : 3600;
}

int64_t ParseUtc(const std::string& Text) {
    int Y, Mo, D, H, Mi, S;
    char Z = 0;
    EXPECT_EQ(std::sscanf(Text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &Y, &Mo, &D, &H, &Mi, &S, &Z),
              7)
        << Text;
    EXPECT_EQ(Z, 'Z') << Text;
    return UtcSeconds(Y, Mo, D, H, Mi, S);
}

std::string Clock(int64_t Seconds) {
    char Text[16];
    const auto S = int32_t(((Seconds % 86400) + 86400) % 86400);
    std::snprintf(Text, sizeof Text, "%02d:%02d:%02d", S / 3600, S / 60 % 60, S % 60);
    return Text;
}

std::string DateOf(int64_t Seconds) {
    using namespace std::chrono;
    const year_month_day Day{floor<days>(sys_seconds{seconds(Seconds)})};
    char Text[16];
    std::snprintf(Text, sizeof Text, "%04d-%02u-%02u", int(Day.year()), unsigned(Day.month()),
                  unsigned(Day.day()));
    return Text;
}

TEST(SiteChartCsv, BerlinRowsHaveTheirFormAndBothClocksOfOneInstant) {
    const std::vector<TRow> Rows = ReadCsv(SiteChartCsv(SiteChartOf(Berlin)));
    ASSERT_GT(Rows.size(), size_t(1000));
    EXPECT_EQ(Rows[0], (TRow{"date", "label", "event", "time_utc", "local_time", "elevation",
                             "apparent_elevation", "azimuth", "compass_azimuth"}));

    const std::regex Number(R"(-?\d+\.\d{4})");
    const std::regex Day(R"(2027-\d\d-\d\d)");
    std::map<std::string, int> Events;
    for (size_t I = 1; I < Rows.size(); ++I) {
        const TRow& R = Rows[I];
        ++Events[R[Event]];
        EXPECT_TRUE(std::regex_match(R[Date], Day)) << R[Date];
        for (const int F : {Elevation, Apparent, Azimuth, Compass}) {
            EXPECT_TRUE(std::regex_match(R[F], Number)) << R[F];
            EXPECT_NE(R[F], "-0.0000");
        }
        const double Az = std::stod(R[Azimuth]), Cmp = std::stod(R[Compass]);
        EXPECT_TRUE(Az > -180 && Az <= 180) << R[Azimuth];
        EXPECT_TRUE(Cmp >= 0 && Cmp < 360) << R[Compass];
        // The two azimuths are one direction: compass = 180 + azimuth, around the circle.
        EXPECT_NEAR(std::fmod(Az + 180 + 360, 360), Cmp, 2e-4) << R[TimeUtc];
        // Refraction lifts the sun above -0.8333 deg and never lowers it.
        EXPECT_GE(std::stod(R[Apparent]), std::stod(R[Elevation])) << R[TimeUtc];

        // One instant on both clocks, to the second; the local date is the row's date.
        const int64_t Utc = ParseUtc(R[TimeUtc]);
        const int64_t Local = Utc + BerlinOffset(Utc);
        EXPECT_EQ(R[LocalTime], Clock(Local)) << R[TimeUtc];
        EXPECT_EQ(R[Date], DateOf(Local)) << R[TimeUtc];
        if (R[Event] == "hour" || R[Event] == "analemma") {
            EXPECT_EQ(R[LocalTime].substr(2), ":00:00") << R[TimeUtc];
        } else {
            EXPECT_EQ(R[Elevation], "-0.8333") << R[TimeUtc];
        }
    }
    EXPECT_EQ(Events["sunrise"], 7);
    EXPECT_EQ(Events["sunset"], 7);
    EXPECT_EQ(Events.size(), size_t(4));

    // The first block is June's: sunrise, the dots from 5h to 21h, sunset (04:43:00 and 21:33:14
    // CEST by hand calculation).
    EXPECT_EQ(Rows[1][Label], "jun");
    EXPECT_EQ(Rows[1][Event], "sunrise");
    EXPECT_EQ(Rows[1][LocalTime].substr(0, 4), "04:4");
    for (int H = 5; H <= 21; ++H) {
        EXPECT_EQ(Rows[size_t(H - 3)][Event], "hour");
        EXPECT_EQ(Rows[size_t(H - 3)][LocalTime], Clock(H * 3600));
    }
    EXPECT_EQ(Rows[19][Event], "sunset");
    EXPECT_EQ(Rows[19][LocalTime].substr(0, 4), "21:3");
}

TEST(SiteChartCsv, AnalemmaRowsAreOnePerDayTheSunIsUpAtThatHour) {
    // label -> its rows' dates, in the order written
    const auto Analemmas = [](const TSiteChart& Chart) {
        std::map<std::string, std::vector<std::string>> Dates;
        std::vector<std::string> Order;
        const std::vector<TRow> Rows = ReadCsv(SiteChartCsv(Chart));
        for (const TRow& R : Rows) {
            if (R[Event] != "analemma") continue;
            if (Dates[R[Label]].empty()) Order.push_back(R[Label]);
            Dates[R[Label]].push_back(R[Date]);
            EXPECT_GT(std::stod(R[Elevation]), SunriseElevation) << R[Label] << " " << R[Date];
        }
        return std::make_pair(Dates, Order);
    };

    // Berlin: 5h to 21h CEST (hand calculation of the year's earliest sunrise and latest
    // sunset), in clock order; noon every day of the year, in date order.
    const auto [Berlin2027, BerlinOrder] = Analemmas(SiteChartOf(Berlin));
    std::vector<std::string> Hours;
    for (int H = 5; H <= 21; ++H) Hours.push_back(std::to_string(H) + "h");
    EXPECT_EQ(BerlinOrder, Hours);
    const std::vector<std::string>& Noon = Berlin2027.at("12h");
    ASSERT_EQ(Noon.size(), size_t(365));
    EXPECT_EQ(Noon.front(), "2027-01-01");
    EXPECT_EQ(Noon.back(), "2027-12-31");
    for (size_t I = 1; I < Noon.size(); ++I)
        EXPECT_EQ(DateOf(ParseUtc(Noon[I - 1] + "T12:00:00Z") + 86400), Noon[I]);
    // 5h is only up around midsummer (sunrise before 05:00 CEST from 23 May to 13 July by hand
    // calculation).
    const std::vector<std::string>& Five = Berlin2027.at("5h");
    EXPECT_TRUE(std::count(Five.begin(), Five.end(), "2027-06-21"));
    EXPECT_FALSE(std::count(Five.begin(), Five.end(), "2027-04-21"));
    EXPECT_FALSE(std::count(Five.begin(), Five.end(), "2027-09-01"));

    // Tromsø: the polar night leaves no noon rows from 27 November to 14 January (hand
    // calculation).
    const auto [Tromso2027, TromsoOrder] = Analemmas(SiteChartOf(Tromso));
    EXPECT_EQ(TromsoOrder.size(), size_t(24));  // the midnight sun reaches every hour
    const std::vector<std::string>& PolarNoon = Tromso2027.at("12h");
    const std::set<std::string> Up(PolarNoon.begin(), PolarNoon.end());
    for (const char* Down : {"2027-01-05", "2027-12-05", "2027-12-21", "2027-12-31"})
        EXPECT_FALSE(Up.count(Down)) << Down;
    for (const char* Day : {"2027-01-22", "2027-06-21", "2027-11-22"})
        EXPECT_TRUE(Up.count(Day)) << Day;
}

TEST(SiteChartCsv, PolarDayHasDotsWithoutSunriseAndPolarNightHasNoRows) {
    const std::vector<TRow> Rows = ReadCsv(SiteChartCsv(SiteChartOf(Tromso)));
    std::map<std::string, std::vector<std::string>> Events;  // label -> events
    for (size_t I = 1; I < Rows.size(); ++I)
        if (Rows[I][Event] != "analemma") Events[Rows[I][Label]].push_back(Rows[I][Event]);
    EXPECT_EQ(Events["jun"], std::vector<std::string>(24, "hour"));
    EXPECT_FALSE(Events.count("dec"));
    // 21 November still has a short day: sunrise 10:04, sunset 12:55 CET (hand calculation).
    ASSERT_FALSE(Events["nov"].empty());
    EXPECT_EQ(Events["nov"].front(), "sunrise");
    EXPECT_EQ(Events["nov"].back(), "sunset");
    // The 24h dot is the midnight that ends 21 June: 00:00:00 on the clock, dated the day it
    // begins, in the 21 June curve's block.
    size_t Last = 0;
    for (size_t I = 1; I < Rows.size(); ++I)
        if (Rows[I][Label] == "jun") Last = I;
    EXPECT_EQ(Rows[Last][LocalTime], "00:00:00");
    EXPECT_EQ(Rows[Last][TimeUtc], "2027-06-21T22:00:00Z");
    EXPECT_EQ(Rows[Last][Date], "2027-06-22");
}

TEST(SiteChartCsv, LabelWithACommaOrAQuoteIsQuoted) {
    const std::vector<TLabelledDate> Dates = {{{2027, 3, 15}, "mar 15, spring"},
                                              {{2027, 6, 21}, "say \"hi\""}};
    const std::string Csv =
        SiteChartCsv(TSiteChart(SiteSettings(Berlin, TClockKind::Civil, Dates)));
    EXPECT_NE(Csv.find("\n2027-03-15,\"mar 15, spring\",sunrise,"), std::string::npos);
    EXPECT_NE(Csv.find("\n2027-06-21,\"say \"\"hi\"\"\",sunrise,"), std::string::npos);
    const std::vector<TRow> Rows = ReadCsv(Csv);
    EXPECT_EQ(Rows[1][Label], "mar 15, spring");
}

// The sun exactly on the meridian at an hour dot: the site's longitude is moved until the
// dot's azimuth crosses the meridian, then set a hair to either side. Each side rounds to the
// same end of the range, which is written at its one allowed value.
struct TMeridianCase {
    const char* Name;
    double Latitude;
    int32_t Hour;         // the dot's hour on the clock UTC+01:00 of 21 June 2027
    bool North;           // the sun stands due north at that hour (the midnight sun)
    const char* Azimuth;  // as written
    const char* Compass;
};

TEST(SiteChartCsv, AzimuthOnARangeEndIsWrittenAtItsAllowedEnd) {
    const TZoneLookup Zone = LookUpZone("UTC+01:00");
    ASSERT_TRUE(Zone.Zone);
    const TMeridianCase Cases[] = {
        {"due south at noon", 48.0, 12, false, "0.0000", "180.0000"},
        {"due north at midnight", 69.65, 24, true, "180.0000", "0.0000"},
    };
    for (const TMeridianCase& C : Cases) {
        const double At = double(UtcSeconds(2027, 6, 21, C.Hour - 1));
        // Degrees of the sun past the meridian it stands on, at the dot's instant: negative
        // before, positive after (at midnight the sun passes north from west to east).
        TSiteSun Sun({C.Latitude, 15, 0}, 2027);
        const auto Past = [&](double Longitude) {
            Sun.Prepare({C.Latitude, Longitude, 0}, 2027);
            const double FromSouth = Sun.Place(At).Azimuth;
            return C.North ? (FromSouth > 0 ? FromSouth - 180 : FromSouth + 180) : FromSouth;
        };
        // A site further east is further on in its day at the same instant.
        double Lo = 5, Hi = 25;
        ASSERT_LT(Past(Lo), 0);
        ASSERT_GT(Past(Hi), 0);
        for (int I = 0; I < 60; ++I) {
            const double Mid = (Lo + Hi) / 2;
            (Past(Mid) < 0 ? Lo : Hi) = Mid;
        }
        for (const double Longitude : {Lo - 1e-7, Hi + 1e-7}) {
            TSiteChartSettings Settings{
                {C.Latitude, Longitude, 0}, "", *Zone.Zone, 2027, TClockKind::Civil,
                {{{2027, 6, 21}, "jun"}}};
            const std::vector<TRow> Rows = ReadCsv(SiteChartCsv(TSiteChart(Settings)));
            bool Found = false;
            for (const TRow& R : Rows) {
                if (R[Event] != "hour" ||
                    R[TimeUtc] != DateOf(int64_t(At)) + 'T' + Clock(int64_t(At)) + 'Z')
                    continue;
                Found = true;
                EXPECT_EQ(R[Azimuth], C.Azimuth) << C.Name << " at " << Longitude;
                EXPECT_EQ(R[Compass], C.Compass) << C.Name << " at " << Longitude;
            }
            EXPECT_TRUE(Found) << C.Name;
        }
    }
}

}  // namespace

// Every sunrise and sunset row gives the sun's centre one apparent elevation: the sunrise
// elevation lifted by Saemundsson's refraction there, by hand -0.8333 + 1.02' / tan(-0.8333 +
// 10.3 / 4.2767) = -0.8333 + 0.6182 = -0.2151, whichever side of -0.8333 the instant found lies.
TEST(SiteChartCsv, EveryEventRowHasTheOneApparentElevationOfTheSunrise) {
    std::vector<TLabelledDate> Dates;
    for (int32_t Month = 1; Month <= 12; ++Month)
        for (const int32_t Day : {1, 11, 21}) Dates.push_back({{2027, Month, Day}, "d"});
    size_t Events = 0;
    for (const TTestPlace* Place : {&Berlin, &Sydney, &Kolkata, &Singapore}) {
        const TSiteChart Chart(SiteSettings(*Place, TClockKind::Civil, Dates));
        for (const TRow& R : ReadCsv(SiteChartCsv(Chart))) {
            if (R[Event] != "sunrise" && R[Event] != "sunset") continue;
            ++Events;
            EXPECT_EQ(R[Elevation], "-0.8333") << Place->Name << " " << R[TimeUtc];
            EXPECT_EQ(R[Apparent], "-0.2151") << Place->Name << " " << R[TimeUtc];
        }
    }
    EXPECT_EQ(Events, size_t(4 * 36 * 2));
}
