// SPDX-License-Identifier: GPL-3.0-or-later
// The scales a user reads a site chart with: pale elevation rings every 10 degrees between the
// grey ones, azimuth ticks every 10 degrees outside the horizon circle, the grey rings labelled
// "30°" and "60°" and the ticks every 30 degrees labelled in compass degrees. The classic chart
// has none of them.
#pragma once

#include <string>
#include <vector>

#include "chart/Canvas.h"
#include "chart/TextExtent.h"
#include "sky/SkyProjection.h"

struct TChartPlacement;

inline constexpr TColor ScaleRingColor = 0xD8D8D8;  // paler than the grey rings
inline constexpr TColor ScaleTextColor = clGray;
inline constexpr int32_t AzimuthTickLength = 3;      // chart units, every 10 degrees
inline constexpr int32_t AzimuthLongTickLength = 6;  // every 30 degrees

// The radius of the ring at Elevation degrees, rounded to whole chart units: the grey rings'
// own radius at 0, 30 and 60 degrees.
int32_t ElevationRadius(int32_t Elevation, const TSkyFrame& Frame, TProjection Projection);

// The rings at 0, 10, ... 80 degrees, outermost first, each filled with the brush in force: grey
// at 0, 30 and 60 degrees, pale between.
void DrawScaleRings(TCanvas& Canvas, const TChartPlacement& Placement);

// The azimuth ticks, outward from the horizon circle.
void DrawAzimuthTicks(TCanvas& Canvas, const TChartPlacement& Placement);

// One scale label: its text (UTF-8) and the box it covers in chart units, whose top-left corner
// is where the text cell goes.
struct TScaleLabel {
    std::string Text;
    TChartBox Box;
};

// "30°", "120°": whole degrees and the degree sign, in UTF-8.
std::string DegreesText(int32_t Degrees);

// The labels of the azimuth ticks every 30 degrees but at the four compass letters: in compass
// degrees, just beyond the long tick outside the circle, further out on the ray where that box
// would meet a box in Taken (a month label, a title) or leave the placement's bounds, and just
// inside the circle where no place out to 24 units further is clear.
std::vector<TScaleLabel> AzimuthScaleLabels(const TChartPlacement& Placement,
                                            const std::vector<TChartBox>& Taken);

// "30°" and "60°" inside their rings beside the vertical through the zenith, on the side of the
// elevated pole (north for Latitude >= 0), where the sun stands least.
std::vector<TScaleLabel> ElevationScaleLabels(const TChartPlacement& Placement, double Latitude);

// Draws the labels in grey on white cells.
void DrawScaleLabels(TCanvas& Canvas, const TChartPlacement& Placement,
                     const std::vector<TScaleLabel>& Labels);
