// SPDX-License-Identifier: GPL-3.0-or-later
// A second, plain implementation of the solar access sums for the tests: the sun asked every
// minute (or at every weather hour's middle), the formulas written out again from their sources
// in their textbook forms, months read off the clock instant by instant, and V / V0 by a 0.25
// degree grid over the sky. Slow and simple on purpose; nothing of the irradiance layer is used.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "clock/ChartClock.h"
#include "horizon/HorizonProfile.h"
#include "solar/SiteSun.h"

struct TPlainSurface {
    double Tilt = 0;    // degrees
    double Facing = 0;  // compass degrees of the downslope direction
    double Albedo = 0.2;
};

// One instant of the year with the sun up (or, for weather, any hour): the sun and the sky.
struct TPlainInstant {
    int Month = 1;
    double Elevation = 0;              // apparent, degrees
    double Compass = 0;                // degrees from north through east
    double Hours = 0;                  // the stretch the instant stands for
    double Dni = 0, Dhi = 0, Ghi = 0;  // W/m^2
    double F1 = 0, F2 = 0;
};

struct TPlainMonths {
    std::array<double, 12> Unshaded{}, Shaded{};  // kWh/m^2
    double YearUnshaded() const;
    double YearShaded() const;
};

// The clear sky's minutes of the local year of Clock at Site.
std::vector<TPlainInstant> PlainClearSkyMinutes(const TSite& Site, const TChartClock& Clock);

// A weather hour as the test writes it into a file: month, day, hour ending (1 to 24) in the
// file's standard time, and its Wh/m^2.
struct TPlainWeatherHour {
    int Month = 1, Day = 1, Hour = 1;
    double Ghi = 0, Dni = 0, Dhi = 0;
};

// The hours of a weather year (no 29 February) placed in the local year of Clock, whose year is
// a common one.
std::vector<TPlainInstant> PlainWeatherHours(const TSite& Site, const TChartClock& Clock,
                                             double FileZoneHours,
                                             const std::vector<TPlainWeatherHour>& Hours);

// V / V0 by the grid.
double PlainSkyView(const THorizonProfile& Profile, const TPlainSurface& Surface);

TPlainMonths PlainSums(const std::vector<TPlainInstant>& Instants, const THorizonProfile& Profile,
                       const TPlainSurface& Surface);

// The largest unshaded year (kWh/m^2) among whole-degree surfaces within 2 degrees of tilt and
// 4 of facing around Tilt and Facing, and where it lies.
struct TPlainBest {
    double Unshaded = -1;
    int Tilt = 0, Facing = 0;
};
TPlainBest PlainBestAround(const std::vector<TPlainInstant>& Instants, int Tilt, int Facing,
                           double Albedo);
