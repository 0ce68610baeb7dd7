// SPDX-License-Identifier: GPL-3.0-or-later
// Where a sun position lands on a chart of either layout: the polar chart (a frame in one of its
// projections) or the rectangular one (compass azimuth across, elevation up), and back.
#pragma once

#include <optional>
#include <string_view>

#include "sky/RectangularSky.h"
#include "sky/SkyProjection.h"

enum class TChartLayout { Polar, Rectangular };

// "polar", "rectangular".
const char* LayoutName(TChartLayout Layout);
std::optional<TChartLayout> LayoutByName(std::string_view Name);

struct TSkyMapping {
    TChartLayout Layout = TChartLayout::Polar;
    // The polar chart's frame; on the rectangular chart a frame whose centre is the plot's, for
    // the rules that ask where the elevated pole stands against the centre.
    TSkyFrame Frame{0, 0, 0};
    TProjection Projection = TProjection::Equidistant;
    TPlotArea Plot{0, 0, 0, 0};  // the rectangular chart's
    double CentreCompass = 180;  // the rectangular chart's middle, compass degrees

    // Elevation (degrees) and azimuth (degrees from south, west positive) to an unrounded point.
    TSkyPoint Place(double Elevation, double Azimuth) const;
    // A point of the chart read back into elevation and azimuth (degrees from south, west
    // positive).
    TSkyReading Read(double X, double Y) const;
};

TSkyMapping PolarMapping(const TSkyFrame& Frame, TProjection Projection);
// The rectangular chart on Plot for a site at Latitude (north positive).
TSkyMapping RectangularMapping(const TPlotArea& Plot, double Latitude);
