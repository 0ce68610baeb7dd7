// SPDX-License-Identifier: GPL-3.0-or-later
// The sun's disc in a photo of the sky: the brightest spot near where the sun stood, for turning
// the photo so that the spot lies on the sun's computed place.
#pragma once

#include <optional>

#include "photo/PhotoGeometry.h"
#include "photo/PhotoImage.h"

// How far from the sun's computed place the spot is looked for, degrees of arc.
inline constexpr double SunSpotReach = 30;

// The sky direction (through Geometry) of the brightest spot within SunSpotReach of the sun at
// SunElevation and compass SunCompass (degrees): the middle of the pixels at the brightest level
// found there. None when the photo shows nothing of the sky there.
std::optional<TPhotoSky> BrightestNear(const TPhotoImage& Image, const TPhotoGeometry& Geometry,
                                       double SunElevation, double SunCompass);

// The degrees to turn Geometry by (Turned) so that the brightest spot near the sun lies on the
// sun's compass azimuth; none as BrightestNear.
std::optional<double> SunSpotTurn(const TPhotoImage& Image, const TPhotoGeometry& Geometry,
                                  double SunElevation, double SunCompass);
