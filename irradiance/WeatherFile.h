// SPDX-License-Identifier: GPL-3.0-or-later
// EnergyPlus weather files (EPW): eight header lines, the first
//   LOCATION,city,region,country,source,WMO,latitude,longitude,time zone (hours),elevation
// then one line per hour: year, month, day, hour (1 to 24), minute, flags, then fields 7 onwards,
// of which field 14 is the global horizontal, 15 the direct normal and 16 the diffuse horizontal
// irradiation, Wh/m^2.
//
// The file's hour H of a day is the hour that ENDS at H:00 in the file's standard time (its time
// zone field, never daylight saving time): hour 1 is 00:00 to 01:00. The reader turns this into
// the middle of the hour, seconds after the date's midnight, so nothing after it sees the
// file's convention.
//
// Every fault is one line "FILE:LINE: what is wrong" (the file's own faults: "FILE: ...").
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "solar/SiteSun.h"

inline constexpr size_t MaxWeatherFileBytes = 20'000'000;

struct TWeatherLocation {
    std::string City, Region, Country, Source, Wmo;
    double Latitude = 0;       // degrees, north positive
    double Longitude = 0;      // degrees, east positive
    double TimeZoneHours = 0;  // the file's standard time: local = UTC + this, hours
    double Elevation = 0;      // metres
};

// One hour of the file.
struct TWeatherHour {
    int Month = 1;  // 1 to 12
    int Day = 1;    // 1 to 31
    // The middle of the hour, seconds after the date's midnight in the file's standard time
    // (1800 for the file's hour 1, 84600 for its hour 24).
    double MiddleSecond = 1800;
    double Global = 0;   // GHI over the hour, Wh/m^2 (the mean W/m^2); missing counts as 0
    double Direct = 0;   // DNI over the hour, Wh/m^2
    double Diffuse = 0;  // DHI over the hour, Wh/m^2
};

struct TWeatherYear {
    std::string Name;  // the file as the user named it
    TWeatherLocation Location;
    std::vector<TWeatherHour> Hours;  // 1 January 00:00 to 31 December 24:00, in order
    bool HasLeapDay = false;          // the file holds 29 February
    int MissingHours = 0;             // hours with a missing value (9999 or blank)
};

struct TWeatherRead {
    std::optional<TWeatherYear> Weather;
    std::string Error;    // one line, when Weather is empty
    std::string Warning;  // one line for standard error (missing values counted as 0), or empty
};

// Reads the text of a weather file; Name is used in the messages.
TWeatherRead ReadWeatherText(std::string_view Text, const std::string& Name);

// Reads a weather file: a regular file of at most MaxWeatherFileBytes. A pipe, a device or a
// folder is refused without reading from it (so it can never hang the caller).
TWeatherRead ReadWeatherFile(const std::string& Path);

// A warning when the file's LOCATION lies more than 1 degree of latitude or longitude from the
// site (weather files often come from the nearest airport), else empty.
std::string WeatherPlaceWarning(const TWeatherYear& Weather, const TSite& Site);
