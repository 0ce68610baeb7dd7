// SPDX-License-Identifier: GPL-3.0-or-later
// The solar access report: one landscape page for a client, laid out on the printed chart's
// grid. Title and site at the top; the site chart with its horizon in a box, TOF and TSRF in
// large type and the best orientation on the left; the months' solar access as bars and the
// table of the months and the year on the right; the printed chart's footer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "chart/Canvas.h"
#include "chart/ChartView.h"
#include "report/PageGrid.h"

// One row of the table: a local month or the year.
struct TReportPeriod {
    int32_t Days = 0;
    double DayLength = 0;  // hours the sun is up, summed over the days
    double SunHours = 0;   // hours the sun shines past the profile, summed over the days
    double Unshaded = 0;   // kWh/m² on the surface with no profile
    double Shaded = 0;     // kWh/m² on the surface behind the profile
    std::optional<double> SolarAccess;  // %, none when the period has no unshaded insolation
};

// What the page shows, as plain numbers and ready texts (UTF-8).
struct TAccessReport {
    std::string Place;        // the title's "Solar access for ...", cut when too long
    std::string Coordinates;  // "52.52°N 13.41°E"
    std::string Zone;         // "Europe/Berlin, civil time"
    int32_t Year = 0;
    double Tilt = 0;    // degrees from horizontal
    double Facing = 0;  // compass degrees of the downslope direction; not shown at tilt 0
    double Albedo = 0;
    std::string Source;  // "clear sky (ASHRAE)", or the weather file's place and name
    std::array<TReportPeriod, 12> Months;  // index 0 is January
    TReportPeriod Total;                   // the year
    double Tof = 0;                        // %
    std::optional<double> Tsrf;            // %, none when the year has no insolation
    int32_t BestTilt = 0;                  // the surface TOF is measured against
    int32_t BestFacing = 0;
};

// "tilt 30°, facing 180°", or "horizontal" at tilt 0.
std::string OrientationText(double Tilt, double Facing);

// "Jan" ... "Dec" for 1 to 12.
std::string ReportMonthName(int32_t Month);

// Draws the report on the current page of Canvas; View is the site chart and its horizon.
void DrawAccessReport(TCanvas& Canvas, const TReportPage& Page, const TAccessReport& Report,
                      const TChartView& View);
