// SPDX-License-Identifier: GPL-3.0-or-later
// Site charts of a few real places for the tests, traced once per place and clock. Coordinates are
// GeoNames' city positions; the zones are those places' IANA zones.
#pragma once

#include <string>
#include <vector>

#include "chart/SiteChart.h"

struct TTestPlace {
    const char* Name;
    TSite Site;
    const char* Zone;
};

inline const TTestPlace Berlin{"Berlin", {52.52437, 13.41053, 0}, "Europe/Berlin"};
inline const TTestPlace Sydney{"Sydney", {-33.86785, 151.20732, 0}, "Australia/Sydney"};
inline const TTestPlace Tromso{"Troms\u00F8", {69.6489, 18.95508, 0}, "Europe/Oslo"};
inline const TTestPlace Kolkata{"Kolkata", {22.56263, 88.36304, 0}, "Asia/Kolkata"};
inline const TTestPlace Singapore{"Singapore", {1.28967, 103.85007, 0}, "Asia/Singapore"};

// The settings of a 2027 chart of Place; fails the calling test when the zone is unknown.
TSiteChartSettings SiteSettings(const TTestPlace& Place, TClockKind Clock = TClockKind::Civil,
                                std::vector<TLabelledDate> Dates = DefaultSiteChartDates(2027));

// The 2027 chart of Place on Clock with the default dates, traced on first use.
const TSiteChart& SiteChartOf(const TTestPlace& Place, TClockKind Clock = TClockKind::Civil);

// Seconds since 1970 of a UTC date and time.
int64_t UtcSeconds(int Year, int Month, int Day, int Hour = 0, int Minute = 0, int Second = 0);
