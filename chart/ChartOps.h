// SPDX-License-Identifier: GPL-3.0-or-later
// The ops text of a whole chart: every drawing call, one line each, as helivar-chart's ops
// format, the tests and the benchmarks read it.
#pragma once

#include <string>

#include "chart/ChartView.h"

// The screen chart for ChartLatitude and View, in image pixels.
std::string ScreenChartOps(const TChartView& View = {});

// The printed chart for ChartLatitude and View on a printable area of PageWidth x PageHeight
// device pixels, at the scale the Print button chooses for it.
std::string PrintedChartOps(double PageWidth, double PageHeight, const TChartView& View = {});
