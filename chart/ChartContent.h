// SPDX-License-Identifier: GPL-3.0-or-later
// What both charts draw inside their frame once the titles stand: the horizon, then the site
// chart's hour lines and curves, or the classic chart's curves for ChartLatitude.
#pragma once

#include <vector>

#include "chart/ChartBody.h"
#include "chart/ChartView.h"

// What View asks of Placement beyond its frame: the rectangular layout on Plot; and on a site chart
// or a rectangular one the boxes labels keep clear of (Reserved) and the box they stay in (Page on
// the polar chart, the plot on the rectangular one).
// The latitude View is drawn for: the site's, or the classic chart's ChartLatitude.
double DrawnLatitude(const TChartView& View);

void FitPlacementToView(TChartPlacement& Placement, const TChartView& View, const TPlotArea& Plot,
                        const TChartBox& Page, std::vector<TChartBox> Reserved);

void DrawChartContent(TCanvas& Canvas, const TChartPlacement& Placement, const TChartView& View);
