// SPDX-License-Identifier: GPL-3.0-or-later
// Solar access of a surface at a site: month by month, the insolation a horizon profile leaves
// the surface against the same surface with no profile, with the tilt and orientation factor
// (TOF) and the total solar resource fraction (TSRF), on the chart's clock.
//
// TSolarAccessCache keeps what a new surface or a new profile does not change, each part with
// the key that invalidates it:
//   the sky       the year's sun and its interpolated path (SunPath.h), the source's stretches
//                 (SkySamples.h), the search's patches of sky for TOF and every local day's
//                 sunrise and sunset: rebuilt when the site, the clock (zone, year, civil or
//                 standard) or the source (clear sky or another weather year) changes;
//   the profile   for every stretch whether the sun stands above the profile, and every local
//                 day's sun hours: rebuilt when the profile's points change or the sky is
//                 rebuilt;
//   the best      the whole-degree surface of most unshaded insolation: found again when the
//                 albedo changes or the sky is rebuilt.
// A new tilt or facing rebuilds none of them.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "clock/ChartClock.h"
#include "horizon/HorizonProfile.h"
#include "irradiance/BestSurface.h"
#include "irradiance/Insolation.h"
#include "irradiance/LocalYear.h"
#include "irradiance/Surface.h"
#include "irradiance/WeatherFile.h"
#include "solar/SiteSun.h"

// One period: a local month or the year.
struct TPeriodAccess {
    int Days = 0;            // the days the clock has: a date it skips is none
    double DayLength = 0;    // hours the sun is up, summed over the days
    double SunHours = 0;     // hours the sun shines past the profile, summed over the days
    TInsolation Insolation;  // kWh/m^2 on the surface
};

struct TSolarAccess {
    std::array<TPeriodAccess, 12> Months;  // index 0 is January
    TPeriodAccess Year;
    // The surface TOF is measured against; none when no surface gets any sunlight in the year
    // (a weather file of zeros), where every surface is as good as any other.
    std::optional<TBestSurface> Best;
    double BestUnshaded = 0;  // its unshaded insolation of the year, kWh/m^2
};

// Shaded / unshaded insolation in %, empty when the period has no unshaded insolation.
std::optional<double> SolarAccessPercent(const TPeriodAccess& Period);
// The surface's unshaded insolation of the year / the best surface's, in %; empty without a
// best surface.
std::optional<double> TofPercent(const TSolarAccess& Access);
// TOF times the year's solar access / 100, in %; empty when the year has no insolation.
std::optional<double> TsrfPercent(const TSolarAccess& Access);

class TSolarAccessCache {
  public:
    TSolarAccessCache();
    ~TSolarAccessCache();

    // The site, the chart's clock and the source (no weather year: the clear sky). Weather is
    // told apart by its address: a year read again is another source.
    void Prepare(const TSite& Site, const TChartClock& Clock,
                 std::shared_ptr<const TWeatherYear> Weather);
    void SetProfile(const THorizonProfile& Profile);

    // The surface's year, from what is kept; Prepare must have been called.
    TSolarAccess Evaluate(const TSurface& Surface);

  private:
    struct TState;
    std::unique_ptr<TState> S_;
};
