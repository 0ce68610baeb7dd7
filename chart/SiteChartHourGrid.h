// SPDX-License-Identifier: GPL-3.0-or-later
// What a site chart's hour lines are made of that its latitude does not change: the instant of
// each whole clock hour on each day of the year, where the clock changes between them, and the
// sun there turned to the site's meridian. Built once for a clock, a year's sun and a longitude,
// and shared by the charts of a latitude step, which only finish the sun for their latitude.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "ChartClock.h"
#include "SiteSun.h"

class TSiteHourGrid {
  public:
    // Clock's year; Sun's year terms and longitude (its latitude and height do not matter).
    TSiteHourGrid(const TChartClock& Clock, const TSiteSun& Sun);

    struct TInstant {
        size_t Day;          // index into Dates()
        bool ClockChanged;   // the clock's offset changed since the hour's instant before
        TSunOnMeridian Sun;  // at the instant, UTC
    };
    struct THour {
        std::vector<TInstant> Instants;  // every day whose clock has that hour, in date order
        bool SameOffsetAtEnds = false;   // one offset at the first and the last instant
    };

    // 1 January to 31 December of the clock's year.
    const std::vector<TCivilDate>& Dates() const { return Dates_; }
    // Hour: 0 to 23 of the clock.
    const THour& Hour(int32_t Hour) const { return Hours_[size_t(Hour)]; }

  private:
    std::vector<TCivilDate> Dates_;
    std::array<THour, 24> Hours_;
};
