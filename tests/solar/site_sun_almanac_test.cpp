// SPDX-License-Identifier: GPL-3.0-or-later
// Sunrise and sunset against an almanac: the U.S. Naval Observatory's tables "Rise and Set for
// the Sun for 2020" (Astronomical Applications Dept.), in Universal Time to the minute, for
// places in both hemispheres, in the tropics and beyond the polar circles. The USNO's sunrise
// is the chart's: the upper limb on the horizon with 34' of refraction, the centre at -0.8333.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "solar/SiteSun.h"
#include "solar/SunApparent.h"
#include "tests/solar/UtcInstant.h"

namespace {

// A place as the tables give it (degrees and minutes, rounded to the minute) and the offset of
// its standard time, which tells which local day an event belongs to.
struct TPlace {
    const char* Name;
    TSite Site;
    int StandardOffsetHours;
};

const TPlace Singapore{"Singapore", {1 + 17 / 60.0, 103 + 50 / 60.0, 0}, 8};
const TPlace Auckland{"Auckland", {-(36 + 50 / 60.0), 174 + 48 / 60.0, 0}, 12};
const TPlace Brasilia{"Brasilia", {-(15 + 48 / 60.0), -(47 + 51 / 60.0), 0}, -3};
const TPlace Longyearbyen{"Longyearbyen", {78 + 13 / 60.0, 15 + 38 / 60.0, 0}, 1};
const TPlace McMurdo{"McMurdo", {-(77 + 51 / 60.0), 166 + 40 / 60.0, 0}, 12};

struct TInstant {
    int Month, Day, Hour, Minute;  // UT, 2020
};

struct TEventCase {
    const TPlace* Place;
    int Month, Day;      // the local date (standard time)
    TInstant Rise, Set;  // as the table lists them, on their UT dates
    double ToleranceSeconds = 32;
};

// The table lists events by UT date; east of Greenwich a local morning falls on the previous UT
// date (Singapore's sunrise of 2 January is the table's 1 January, 23:07).
const TEventCase EventCases[] = {
    {&Singapore, 1, 2, {1, 1, 23, 7}, {1, 2, 11, 10}},
    {&Singapore, 6, 21, {6, 20, 23, 1}, {6, 21, 11, 12}},
    {&Singapore, 9, 22, {9, 21, 22, 54}, {9, 22, 11, 1}},
    {&Singapore, 12, 21, {12, 20, 23, 1}, {12, 21, 11, 4}},
    {&Auckland, 1, 2, {1, 1, 17, 5}, {1, 2, 7, 43}},
    {&Auckland, 6, 21, {6, 20, 19, 34}, {6, 21, 5, 12}},
    {&Auckland, 12, 21, {12, 20, 16, 58}, {12, 21, 7, 40}},
    {&Brasilia, 1, 1, {1, 1, 8, 43}, {1, 1, 21, 46}},
    {&Brasilia, 6, 21, {6, 21, 9, 38}, {6, 21, 20, 49}},
    {&Brasilia, 12, 21, {12, 21, 8, 38}, {12, 21, 21, 42}},
    {&Longyearbyen, 2, 21, {2, 21, 8, 57}, {2, 21, 13, 28}},
    {&Longyearbyen, 3, 1, {3, 1, 7, 23}, {3, 1, 14, 59}},
    {&Longyearbyen, 4, 1, {4, 1, 3, 11}, {4, 1, 18, 57}},
    {&Longyearbyen, 9, 1, {9, 1, 1, 40}, {9, 1, 20, 7}},
    {&Longyearbyen, 10, 21, {10, 21, 8, 36}, {10, 21, 12, 46}},
    {&McMurdo, 3, 2, {3, 1, 16, 21}, {3, 2, 9, 43}},
    {&McMurdo, 9, 2, {9, 1, 21, 13}, {9, 2, 4, 36}},
    {&McMurdo, 10, 2, {10, 1, 17, 19}, {10, 2, 8, 11}},
    // The last night before the midnight sun: the sun sets at 23:34 and rose at 00:57 local
    // time, skimming the horizon near its lowest. There it sinks 0.3 arcseconds a second, so a
    // few arcseconds in how the sun's place is reckoned (its parallax alone is 8.8) move the
    // instant by half a minute on top of the table's rounding.
    {&Longyearbyen, 4, 17, {4, 16, 23, 57}, {4, 17, 22, 34}, 90},
};

TUtcInterval LocalDay(const TPlace& P, int Month, int Day) {
    const auto Start = int64_t(UtcInstant(2020, Month, Day)) - P.StandardOffsetHours * 3600;
    return {Start, Start + 86400};
}

double Instant(const TInstant& I) {
    return UtcInstant(2020, I.Month, I.Day, I.Hour, I.Minute);
}

TEST(SiteSunAlmanac, SunriseAndSunsetWithinTheTablesMinute) {
    for (const TEventCase& C : EventCases) {
        const TSiteSun Sun(C.Place->Site, 2020);
        const TSunDay Day = Sun.Day(LocalDay(*C.Place, C.Month, C.Day));
        const std::string Name = std::string(C.Place->Name) + " " + std::to_string(C.Month) + "-" +
                                 std::to_string(C.Day);
        ASSERT_TRUE(Day.Sunrise && Day.Sunset && Day.Transit) << Name;
        // Rounded to the minute: within 30 s, and 2 s for how the table reckons the sun.
        EXPECT_NEAR(*Day.Sunrise, Instant(C.Rise), C.ToleranceSeconds) << Name;
        EXPECT_NEAR(*Day.Sunset, Instant(C.Set), C.ToleranceSeconds) << Name;
        EXPECT_LT(*Day.Sunrise, *Day.Transit) << Name;
        EXPECT_LT(*Day.Transit, *Day.Sunset) << Name;
        // At the instants found, the full chain puts the centre at the sunrise elevation.
        EXPECT_NEAR(SunPlaceExact(C.Place->Site, *Day.Sunrise).Elevation, SunriseElevation, 1e-5)
            << Name;
        EXPECT_NEAR(SunPlaceExact(C.Place->Site, *Day.Sunset).Elevation, SunriseElevation, 1e-5)
            << Name;
    }
}

// The tables' "****" (continuously above the horizon) and "----" (continuously below).
TEST(SiteSunAlmanac, PolarDayAndPolarNight) {
    struct TPolarCase {
        const TPlace* Place;
        int Month, Day;
        bool Above;
    };
    const TPolarCase Cases[] = {
        {&Longyearbyen, 1, 15, false},  {&Longyearbyen, 6, 21, true}, {&Longyearbyen, 7, 1, true},
        {&Longyearbyen, 12, 21, false}, {&McMurdo, 1, 15, true},      {&McMurdo, 6, 21, false},
        {&McMurdo, 12, 21, true},
    };
    for (const TPolarCase& C : Cases) {
        const TSiteSun Sun(C.Place->Site, 2020);
        const TSunDay Day = Sun.Day(LocalDay(*C.Place, C.Month, C.Day));
        const std::string Name = std::string(C.Place->Name) + " " + std::to_string(C.Month) + "-" +
                                 std::to_string(C.Day);
        EXPECT_FALSE(Day.Sunrise) << Name;
        EXPECT_FALSE(Day.Sunset) << Name;
        EXPECT_EQ(Day.AboveAllDay, C.Above) << Name;
        EXPECT_EQ(Day.BelowAllDay, !C.Above) << Name;
        // The sun still culminates, seen or not.
        EXPECT_TRUE(Day.Transit) << Name;
    }
}

}  // namespace
