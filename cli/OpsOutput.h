// The ops text: every drawing call of a chart, one line each.
#pragma once

#include <string>

#include "ChartArguments.h"

// The screen chart's drawing calls for ChartLatitude, in image pixels.
std::string ScreenChartOps();

// The printed chart's drawing calls for ChartLatitude on a printable area of Paper, at the scale
// the Print button would choose for it, in device pixels.
std::string PrintedChartOps(TPaperArea Paper);
