// SPDX-License-Identifier: GPL-3.0-or-later
// What the solar access takes from a site chart: the place, its clock and the report's texts.
// Kept apart from the chart so that the irradiance layer's sky samples and the chart's never
// meet in one file.
#pragma once

#include <cstdint>
#include <string>

#include "clock/ChartClock.h"
#include "solar/SiteSun.h"

class TSiteChart;

struct TChartSite {
    TSite Site;
    TChartClock Clock;
    std::string Place;        // empty for bare coordinates
    std::string Coordinates;  // "52.52°N 13.41°E"
    std::string Zone;         // "Europe/Berlin, civil time"
    int32_t Year = 0;
};

TChartSite ChartSiteOf(const TSiteChart& Chart);
