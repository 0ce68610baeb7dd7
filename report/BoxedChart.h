// SPDX-License-Identifier: GPL-3.0-or-later
// The printed chart's body drawn small in a box on a page of another layout: the same rings,
// horizon, hour lines and curves, through the printed chart's placement with the box's origin
// and scale, and the compass letters round it.
#pragma once

#include "chart/Canvas.h"
#include "chart/ChartView.h"
#include "report/PageGrid.h"

// The box's height in grid units for a width.
double BoxedChartHeight(double Width);

// Draws the chart of View (its latitude from the site, or ChartLatitude for the classic chart)
// in the box of Width grid units whose top-left corner is (Left, Top), outline included.
void DrawBoxedChart(TCanvas& Canvas, const TPageGrid& Grid, const TChartView& View, double Left,
                    double Top, double Width);
