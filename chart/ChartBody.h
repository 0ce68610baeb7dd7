// SPDX-License-Identifier: GPL-3.0-or-later
// The one body both sun charts draw, on screen and on paper: the elevation rings, the six
// diameters and the sun curves with their month labels, hour labels and hour dots. What differs
// between screen and paper is data in the placement, not a second copy of the steps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "ChartPlan.h"
#include "TextExtent.h"

class THorizonProfile;
class TSiteChart;

inline constexpr TColor HourLineColor = 0x9090E0;  // a pale red, under the curves and dots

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

// The texts of a chart's title block and its corner.
struct TChartTitles {
    std::string Place;      // "for ..."
    std::string Hours;      // "hours are in ..."
    std::string HoursMore;  // "local solar time", or the zone and year
    std::string Horizon;    // a site chart's "horizon: skyline.txt", for the other corner
    TTextEncoding Encoding = TTextEncoding::Latin1;
};

// The classic chart's texts, with its "for" line as each chart writes it.
TChartTitles ClassicChartTitles(std::string Place);
// A site chart's, in UTF-8, with where Horizon came from when it is given and says.
TChartTitles SiteChartTitles(const TSiteChart& Chart, const THorizonProfile* Horizon = nullptr);

// Where sky positions land on the placement: its frame in its projection, or its plot.
TSkyMapping PlacementMapping(const TChartPlacement& Placement);

// A point in chart units to device integers.
TIntPoint ToDevice(const TChartPlacement& Placement, TSkyPoint P);

// The rings at the horizon, 30 and 60 degrees, outermost first, each filled with the brush
// in force, then the six grey diameters 30 degrees apart, the first one east-west. A site chart
// adds the pale rings between and the azimuth ticks.
void DrawSkyGrid(TCanvas& Canvas, const TChartPlacement& Placement);

inline constexpr TColor HorizonFillColor = 0xE0E0E0;  // light grey
inline constexpr TColor HorizonLineColor = clGray;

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
