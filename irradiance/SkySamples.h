// SPDX-License-Identifier: GPL-3.0-or-later
// The year of a source as stretches of time with the sun and sky of each: what every surface and
// every horizon profile at the site is summed over.
//
// Clear sky: one stretch per minute of the year's local days (its middle the sample instant) while
// the sun's apparent elevation is above 0; the sun's place is interpolated (SunPath.h) instead of
// asked per minute.
// Weather file: one stretch per hour of the file at the middle of its hour, placed in the year by
// month, day and hour (29 February dropped in a common year, and repeated from 28 February in a
// leap year when the file has none); hours whose middle lies outside the year's local days are
// left out.
#pragma once

#include <cstdint>
#include <vector>

#include "irradiance/LocalYear.h"
#include "irradiance/SunPath.h"
#include "irradiance/WeatherFile.h"
#include "solar/SiteSun.h"

// One stretch. The irradiation terms are what the sky gives over the stretch, Wh/m^2, before
// any plane: a plane of tilt b receives
//   Direct max(0, cos incidence)                 (beam and circumsolar; both shaded by the profile)
//   + Isotropic (1 + cos b) / 2 + Band sin b     (the sky, times the profile's V / V0)
//   + Global albedo (1 - cos b) / 2              (the ground, never shaded)
// and a negative sum counts as 0.
struct TSkySample {
    float East = 0, North = 0, Up = 0;  // the sun's apparent direction, a unit vector
    float Elevation = 0;                // the sun's apparent elevation, degrees
    float Compass = 0;                  // the sun's compass azimuth, degrees from north via east
    uint8_t Month = 1;                  // the local month (1 to 12) of the stretch's middle
    uint16_t DayOfYear = 1;             // and its local day of the year, 1 to 366
    float Direct = 0;                   // (DNI + DHI F1 / b) times the stretch's hours
    float Isotropic = 0;  // DHI (1 - F1) times hours (all of DHI when the sun is down)
    float Band = 0;       // DHI F2 times hours
    float Global = 0;     // GHI times hours
};

// The sun's path over the local year and the day on either side of it, for the sun of Sun
// (prepared for the year).
TSunPath YearPath(const TSiteSun& Sun, const TLocalYear& Year);

// The clear sky of ClearSky.h over the local year, on the sun's path of the year (YearPath), or
// for the sun of Sun.
std::vector<TSkySample> ClearSkySamples(const TSunPath& Path, const TLocalYear& Year);
std::vector<TSkySample> ClearSkySamples(const TSiteSun& Sun, const TLocalYear& Year);

// The hours of a weather file over the local year, for the sun of Sun.
std::vector<TSkySample> WeatherSamples(const TSiteSun& Sun, const TLocalYear& Year,
                                       const TWeatherYear& Weather);
