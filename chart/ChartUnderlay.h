// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of the sky under a chart: warped onto the placement's plot, drawn right after the
// chart's background.
#pragma once

#include "chart/ChartBody.h"
#include "chart/ChartView.h"
#include "sky/SkyPicture.h"

// Raster pixels per chart unit at most: paper's fine scales get a raster this fine, no finer.
inline constexpr double MaxPicturePixelsPerUnit = 3;

// Where Picture's raster lies on Placement: the horizon circle's square on the polar chart, the
// plot on the rectangular one.
TRasterPlace PictureRasterPlace(const TChartPlacement& Placement, TColor Background);

// Draws Picture over the placement's sky, at SkyPictureOpacity over Background.
void DrawSkyPicture(TCanvas& Canvas, const TChartPlacement& Placement, const TSkyPicture& Picture,
                    TColor Background);

// View's picture, when it has one, over the white background, and Placement marked as lying over
// it. Called right after the background is drawn.
void DrawPictureUnder(TCanvas& Canvas, TChartPlacement& Placement, const TChartView& View);
