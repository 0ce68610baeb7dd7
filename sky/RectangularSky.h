// SPDX-License-Identifier: GPL-3.0-or-later
// The rectangular chart's sky: compass azimuth across 360 degrees growing to the right, centred on
// south for latitudes >= 0 (E, S, W as a person facing south sees the sky) and on north below
// (W, N, E), elevation from 0 at the bottom to 90 at the top, both linear.
#pragma once

#include <vector>

#include "sky/SkyProjection.h"

// The plot area in chart units: the top-left corner, the width (360 degrees of azimuth) and the
// height (90 degrees of elevation).
struct TPlotArea {
    double Left;
    double Top;
    double Width;
    double Height;
};

// The compass azimuth in the middle of the plot: 180 (south) for Latitude >= 0, else 0 (north).
double PlotCentreAzimuth(double Latitude);

// Degrees east of the plot's centre azimuth of a compass azimuth, in [-180, 180).
double EastOfPlotCentre(double Compass, double CentreCompass);

// Elevation (degrees) and azimuth (degrees from south, west positive) to an unrounded point;
// x in [Left, Left + Width), the bottom edge at elevation 0 (points below it lie below the plot).
TSkyPoint RectangularPoint(double Elevation, double Azimuth, const TPlotArea& Plot,
                           double CentreCompass);

// Reads a point of the plot back: OnSky inside the plot (its edges included), the elevation from
// 0 to 90 and the azimuth from south, west positive, in (-180, 180].
TSkyReading RectangularReading(double X, double Y, const TPlotArea& Plot, double CentreCompass);

// A line through points of the plot cut into pieces to be drawn: broken where it crosses the left
// or right edge (the piece runs to that edge and the next starts at the other), and clipped at
// the bottom edge, below which nothing is drawn. Every piece has at least two points.
std::vector<std::vector<TSkyPoint>> PlotPieces(const std::vector<TSkyPoint>& Line,
                                               const TPlotArea& Plot);
