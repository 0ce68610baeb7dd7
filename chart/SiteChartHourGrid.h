// SPDX-License-Identifier: GPL-3.0-or-later
// What a site chart's hour lines are made of that its latitude does not change: the instant of
// each whole clock hour on each day of the year, where the clock changes between them, and the
// sun there turned to the site's meridian. Built once for a clock, a year's sun and a longitude,
// and shared by the charts of a latitude step, which only finish the sun for their latitude. An
// hour's sun is turned on every fifth day at once (enough to tell whether the sun reaches it) and
// on the other days when a chart first draws that hour.
#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <vector>

#include "clock/ChartClock.h"
#include "solar/SiteSun.h"

class TSiteHourGrid {
  public:
    // Clock's year; Sun's year terms and longitude (its latitude and height do not matter).
    TSiteHourGrid(const TChartClock& Clock, const TSiteSun& Sun);

    // One hour on one day, kept small: the year and longitude are the grid's, the instant is
    // counted from its Start().
    struct TInstant {
        double Position[3];  // au: TSunOnMeridian::Position, once turned
        int32_t Utc;         // UTC seconds after Start()
        uint16_t Day;        // index into Dates()
        bool ClockChanged;   // the clock's offset changed since the hour's instant before
        bool Turned;         // TSunOnMeridian::Turned
    };
    struct THour {
        std::vector<TInstant> Instants;  // every day whose clock has that hour, in date order
        bool SameOffsetAtEnds = false;   // one offset at the first and the last instant
    };

    // 1 January to 31 December of the clock's year.
    const std::vector<TCivilDate>& Dates() const { return Dates_; }
    // Days whose sun is turned from the start: those with Day % 5 == 0.
    static bool FifthDay(const TInstant& Instant) { return Instant.Day % 5 == 0; }
    // Hour: 0 to 23 of the clock. Only the fifth days' suns are sure to be turned; Whole turns
    // the others too (once for the grid; safe from several threads).
    const THour& Hour(int32_t Hour, bool Whole) const;
    // UTC seconds since 1970 the instants are counted from: a day before the year's first local
    // midnight.
    int64_t Start() const { return Start_; }
    // Instant's UTC seconds since 1970, and its sun as TSiteSun finishes it.
    double Utc(const TInstant& Instant) const { return double(Start_ + Instant.Utc); }
    TSunOnMeridian Sun(const TInstant& Instant) const;

  private:
    // Turns Instant's sun, its Utc and Day set.
    void Turn(TInstant& Instant) const;
    std::vector<TCivilDate> Dates_;
    int64_t Start_ = 0;
    int Year_ = 0;          // of the sun's terms
    double Longitude_ = 0;  // degrees, east positive: the meridian turned to
    TSiteSun Sun_;          // the year's terms and the longitude, for turning the rest later
    // Filled in by Hour(Whole) past the fifth days; one flag per hour guards it.
    mutable std::array<THour, 24> Hours_;
    mutable std::array<std::once_flag, 24> Turned_;
};
