// SPDX-License-Identifier: GPL-3.0-or-later
// The solar access of a surface at a site chart's place, on its clock and in its year, behind
// its horizon: as the access table and as the report page's figures.
#pragma once

#include <memory>
#include <string>

#include "chart/ChartView.h"
#include "irradiance/Surface.h"
#include "report/AccessReport.h"

// Towards the equator: 180 (south) on the northern hemisphere and the equator, 0 south of it.
double EquatorFacing(double Latitude);

struct TSiteAccess {
    std::string Csv;       // the access table
    TAccessReport Report;  // the report page's figures
    std::string Best;      // "best surface: tilt 38, facing 180", or why there is none
};

struct TChartSite;
struct TWeatherYear;

// The year of View's site chart (which must be there) for Surface, from Weather (none: the clear
// sky), behind View.Horizon.
TSiteAccess SiteAccessOf(const TChartView& View, const TSurface& Surface,
                         const std::shared_ptr<const TWeatherYear>& Weather);

// "clear sky (ASHRAE)" for none, or the weather file's city and file name: "Berlin (berlin.epw)".
std::string AccessSourceText(const TWeatherYear* Weather);

// Why the year of Site under Weather (none: the clear sky) has no best surface, TOF or TSRF:
// "zeros.epw gives no sunlight in 2026".
std::string NoSunlightText(const TChartSite& Site, const TWeatherYear* Weather);
