// SPDX-License-Identifier: GPL-3.0-or-later
// The local days of a year on the chart's clock, as UTC spans: which month an instant belongs to
// (a day of a daylight saving change belongs to its local month like any other) and which day of
// the year it is.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "clock/ChartClock.h"

struct TLocalDay {
    TCivilDate Date;
    int64_t Start = 0;  // UTC seconds since 1970, the day's first instant
    int64_t End = 0;    // UTC, the next day's first instant
};

// Where an instant lies in the local year.
struct TLocalPlace {
    int Month = 1;      // 1 to 12
    int DayOfYear = 1;  // 1 to 366
};

class TLocalYear {
  public:
    // The days of the clock's year, 1 January to 31 December, but a date the clock skips.
    explicit TLocalYear(const TChartClock& Clock);

    int Year() const { return Year_; }
    const std::vector<TLocalDay>& Days() const { return Days_; }
    bool IsLeap() const { return IsLeapYear(Year_); }
    // The days of Month (1 to 12) on the clock: one fewer where it skips a date.
    int DaysIn(int Month) const;

    int64_t Start() const { return Days_.front().Start; }
    int64_t End() const { return Days_.back().End; }

    // The month and day of the year of a UTC instant (seconds since 1970); empty outside the
    // year's local days.
    std::optional<TLocalPlace> PlaceOf(double Utc) const;

  private:
    int Year_;
    std::vector<TLocalDay> Days_;
};
