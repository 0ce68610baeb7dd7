// SPDX-License-Identifier: GPL-3.0-or-later
// The sun chart on the main window's image.
#pragma once

#include <cstdint>

#include "chart/ChartBody.h"
#include "chart/ChartView.h"
#include "chart/Image.h"

inline constexpr int32_t ChartImageWidth = 620;
inline constexpr int32_t ChartImageHeight = 550;
inline constexpr int32_t ChartMargin = 25;  // horizon circle to the top, left and bottom edges

// The frame of the chart on the screen, in image pixels: the zenith point and the horizon
// radius (275, 275 and 250). Written by every DrawSunChart, read by the pointer read-out.
extern int32_t ChartCenterX;
extern int32_t ChartCenterY;
extern int32_t ChartRadius;

// The rectangular chart's plot in image pixels: 360 degrees over 560, 90 over 430, with room for
// the titles above, the elevation labels left and the azimuth labels and corner text below.
inline constexpr TPlotArea ScreenPlot{40, 50, 560, 430};

// Places the image, publishes the frame and paints the whole chart for ChartLatitude, driving
// SunPos.
void DrawSunChart(TImage& Image);
void DrawSunChart(TImage& Image, const TChartView& View);

// How the screen chart last drawn for View maps the sky, for reading the pointer back.
TSkyMapping ScreenMapping(const TChartView& View);

// The screen chart's placement of the chart body on a frame: plain rounding, orange month labels.
TChartPlacement ScreenPlacement(const TSkyFrame& Frame, TProjection Projection);
