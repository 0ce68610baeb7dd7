// SPDX-License-Identifier: GPL-3.0-or-later
// Where a chart lies on its device: the frame or plot of either layout, the scale from chart
// units to device pixels, and what its labels keep clear of. The polar body, the rectangular grid
// and the sky's scales all draw through it.
#pragma once

#include <cstdint>
#include <vector>

#include "chart/Canvas.h"
#include "chart/ChartPlan.h"
#include "chart/TextExtent.h"

// How a chart lies on its device and what it draws beside the sky.
struct TChartPlacement {
    TSkyFrame Frame{0, 0, 0};  // zenith point and horizon radius in chart units
    TProjection Projection = TProjection::Equidistant;
    // The rectangular layout in place of the polar one: its plot in chart units and the site's
    // latitude (north positive), which sets the middle azimuth.
    TChartLayout Layout = TChartLayout::Polar;
    TPlotArea Plot{0, 0, 0, 0};
    double Latitude = 0;
    // Chart units become device integers as Round((Origin + u) * Scale): on the screen the
    // origin is 0 and the scale 1 (plain rounding); on paper the frame's place on the page grid
    // and the print scale.
    double OriginX = 0;
    double OriginY = 0;
    double Scale = 1;
    TColor MonthLabelColor = SunCurveColor;
    int32_t MonthLabelFontSize = 10;  // points
    int32_t HourLabelFontSize = 10;   // points
    // The screen chooses the month label from the rounded sunrise point, paper from the exact
    // one.
    bool MonthLabelFromRoundedSunrise = true;
    // A site chart: the scales drawn (SkyScales.h) and the month labels kept clear of each other
    // and of the hour dots.
    bool Site = false;
    int32_t ScaleLabelFontSize = 8;  // points
    // Chart units a point of type takes, for keeping labels apart: 96 / 72 on the screen, about 1
    // on a landscape A4 or letter page.
    double UnitsPerPoint = 96.0 / 72;
    // What labels must keep clear of besides each other: the titles, the corner text and the
    // compass letters; and the box they must stay in.
    std::vector<TChartBox> Reserved;
    TChartBox Bounds{-1e9, -1e9, 1e9, 1e9};
    // A picture of the sky lies under the chart: the rings and the horizon are outlined, not
    // filled, so that it shows through.
    bool OverPicture = false;
};

// Where sky positions land on the placement: its frame in its projection, or its plot.
TSkyMapping PlacementMapping(const TChartPlacement& Placement);

// A point in chart units to device integers.
TIntPoint ToDevice(const TChartPlacement& Placement, TSkyPoint P);

// The sky below a horizon profile, in either layout.
inline constexpr TColor HorizonFillColor = 0xE0E0E0;  // light grey
inline constexpr TColor HorizonLineColor = clGray;
