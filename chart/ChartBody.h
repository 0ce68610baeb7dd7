// SPDX-License-Identifier: GPL-3.0-or-later
// The one body both sun charts draw, on screen and on paper: the elevation rings, the six
// diameters and the sun curves with their month labels, hour labels and hour dots. What differs
// between screen and paper is data in the placement, not a second copy of the steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chart/Canvas.h"
#include "chart/ChartPlacement.h"
#include "chart/ChartPlan.h"
#include "chart/TextExtent.h"

class THorizonProfile;
class TSiteChart;

inline constexpr TColor HourLineColor = 0x9090E0;  // a pale red, under the curves and dots

// The texts of a chart's title block and its corner.
struct TChartTitles {
    std::string Place;      // "for ..."
    std::string Hours;      // "hours are in ..."
    std::string HoursMore;  // "local solar time", or the zone and year
    TTextEncoding Encoding = TTextEncoding::Latin1;
};

// The classic chart's texts, with its "for" line as each chart writes it.
TChartTitles ClassicChartTitles(std::string Place);
// A site chart's, in UTF-8.
TChartTitles SiteChartTitles(const TSiteChart& Chart);

// The rings at the horizon, 30 and 60 degrees, outermost first, each filled with the brush
// in force, then the six grey diameters 30 degrees apart, the first one east-west. A site chart
// adds the pale rings between and the azimuth ticks.
void DrawSkyGrid(TCanvas& Canvas, const TChartPlacement& Placement);

// The sky below a horizon profile, filled light grey and outlined grey, clipped at the horizon
// circle: one polygon along the profile and back around the circle.
void DrawHorizon(TCanvas& Canvas, const TChartPlacement& Placement, const THorizonProfile& Profile);

// The hour lines of a site chart: each run of points joined in order, in the hour-line colour.
void DrawHourLines(TCanvas& Canvas, const TChartPlacement& Placement,
                   const std::vector<std::vector<TSkyPoint>>& Runs);

// The month label of each curve, or none where it is not drawn. On a site chart a label that
// would meet an earlier one, an hour dot or an hour label moves up or down by whole label heights
// to the nearest place clear of them.
std::vector<std::optional<TMonthLabel>> PlaceMonthLabels(const TChartPlacement& Placement,
                                                         const std::vector<TMonthCurve>& Curves,
                                                         int32_t PoleY);

// Where the label of the hour dot at D goes (top-left, chart units): on the polar chart a tenth
// toward the pole point and five units up and left, on the rectangular chart above the dot.
TSkyPoint HourLabelAt(const TChartPlacement& Placement, TIntPoint D, int32_t PoleY);

// The boxes of every hour dot and every hour label of Curves.
std::vector<TChartBox> DotAndHourLabelBoxes(const TChartPlacement& Placement,
                                            const std::vector<TMonthCurve>& Curves, int32_t PoleY);

// The box a month label covers, in chart units.
TChartBox MonthLabelBox(const TChartPlacement& Placement, const TMonthLabel& Label);

// The curves in the order given: each path from its sunrise point, its month label, then its
// hour labels and dots, every third hour red. PoleY is the elevated pole's y in chart units.
void DrawSunCurves(TCanvas& Canvas, const TChartPlacement& Placement,
                   const std::vector<TMonthCurve>& Curves, int32_t PoleY);
