// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers: a zone that must load, and UTC instants from calendar dates.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "clock/ChartClock.h"

inline TChartZone MustLoad(const std::string& Name) {
    TZoneLookup Found = LookUpZone(Name);
    if (!Found.Zone) ADD_FAILURE() << Name << ": " << Found.Error;
    return Found.Zone ? *Found.Zone : *LookUpZone("UTC").Zone;
}

// Seconds since 1970 of a UTC date and time (proleptic Gregorian; days from civil by the usual
// era arithmetic).
inline int64_t Utc(int Year, int Month, int Day, int Hour = 0, int Minute = 0, int Second = 0) {
    const int Y = Month <= 2 ? Year - 1 : Year;
    const int Era = (Y >= 0 ? Y : Y - 399) / 400;
    const int YearOfEra = Y - Era * 400;
    const int DayOfYear = (153 * (Month + (Month > 2 ? -3 : 9)) + 2) / 5 + Day - 1;
    const int DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
    const int64_t Days = static_cast<int64_t>(Era) * 146097 + DayOfEra - 719468;
    return Days * 86400 + Hour * 3600 + Minute * 60 + Second;
}
