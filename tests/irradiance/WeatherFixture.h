// SPDX-License-Identifier: GPL-3.0-or-later
// Weather files for the tests: EPW text made from a list of hours, and files in a folder of
// their own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/irradiance/MinuteSums.h"

// The 8760 hours of a common year, all irradiation 0.
std::vector<TPlainWeatherHour> QuietYear();

// EPW text: LOCATION with the given place and zone, seven more header lines, then the hours
// (year field 2019, minute 60 as many files have it, 35 fields a line; a NaN is a blank field).
std::string EpwText(const std::vector<TPlainWeatherHour>& Hours, double Latitude = 52.5,
                    double Longitude = 13.4, double ZoneHours = 1);

// A temporary folder removed with its contents at the end of the test.
class TTempFolder {
  public:
    TTempFolder();
    ~TTempFolder();
    const std::filesystem::path& Path() const { return Path_; }
    // Writes Text to Name in the folder; the full path.
    std::string Write(const std::string& Name, const std::string& Text) const;

  private:
    std::filesystem::path Path_;
};
