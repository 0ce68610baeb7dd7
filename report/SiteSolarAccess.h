// SPDX-License-Identifier: GPL-3.0-or-later
// The solar access of a surface at a site chart's place, on its clock and in its year, behind
// its horizon: as the access table and as the report page's figures.
#pragma once

#include <string>

#include "chart/ChartView.h"
#include "irradiance/Surface.h"
#include "report/AccessReport.h"

// Towards the equator: 180 (south) on the northern hemisphere and the equator, 0 south of it.
double EquatorFacing(double Latitude);

struct TSiteAccess {
    std::string Csv;       // the access table
    TAccessReport Report;  // the report page's figures
    std::string Best;      // "best surface: tilt 38, facing 180"
};

// The year of View's site chart (which must be there) for Surface, from View.Weather or the
// clear sky, behind View.Horizon.
TSiteAccess SiteAccessOf(const TChartView& View, const TSurface& Surface);

// "clear sky (ASHRAE)", or the weather file's city and file name: "Berlin (berlin.epw)".
std::string AccessSourceText(const TChartView& View);
