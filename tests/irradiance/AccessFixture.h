// SPDX-License-Identifier: GPL-3.0-or-later
// Sites, clocks and profiles the solar access tests share.
#pragma once

#include <string>
#include <vector>

#include "clock/ChartClock.h"
#include "horizon/HorizonProfile.h"
#include "irradiance/BestSurface.h"
#include "solar/SiteSun.h"
#include "tests/irradiance/MinuteSums.h"

struct TTestSite {
    std::string Name;
    TSite Site;
    std::string Zone;
};

inline const TTestSite Berlin{"Berlin", {52.52, 13.405, 34}, "Europe/Berlin"};
inline const TTestSite Sydney{"Sydney", {-33.87, 151.21, 20}, "Australia/Sydney"};
inline const TTestSite Quito{"Quito", {-0.18, -78.47, 2850}, "America/Guayaquil"};

TChartClock CivilClock(const TTestSite& Site, int Year);

// A city skyline of 48 points: rolling roofs of 5 to 25 degrees, a tall block in one quarter.
THorizonProfile CitySkyline(double BlockFrom = 150, double BlockTo = 200);

// The same elevation all round.
THorizonProfile Wall(double Elevation);

// The plain sum's best surface near the code's: checked to be a top inside the window of
// PlainBestAround (or at an end of the tilt's range); its unshaded year, kWh/m^2.
double PlainBest(const std::vector<TPlainInstant>& Year, const TBestSurface& Best, double Albedo,
                 const std::string& What);
