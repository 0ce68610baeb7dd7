// SPDX-License-Identifier: GPL-3.0-or-later
// What the rectangular chart draws in place of the polar chart's rings and diameters, and its
// horizon: the plot's frame, grid lines every 10 degrees of elevation and every 30 of azimuth
// with their labels, and the sky below a horizon profile as a skyline.
#pragma once

#include <string>

#include "chart/Canvas.h"

class THorizonProfile;
struct TChartPlacement;

inline constexpr TColor PlotGridColor = 0xD0D0D0;

// The compass label of the azimuth Compass (a multiple of 30): "N", "E", "S", "W" at the four
// points, else the degrees ("120°", the sign in Encoding).
std::string CompassLabel(int32_t Compass, TTextEncoding Encoding);

// The frame, the grid and its labels: "10°" to "90°" left of the plot, the compass labels
// under it.
void DrawPlotGrid(TCanvas& Canvas, const TChartPlacement& Placement);

// The sky below the profile filled light grey and outlined grey, from the plot's bottom (0
// degrees) up to the skyline, left edge to right edge.
void DrawPlotHorizon(TCanvas& Canvas, const TChartPlacement& Placement,
                     const THorizonProfile& Profile);
