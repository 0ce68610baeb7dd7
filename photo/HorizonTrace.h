// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon traced from a photo of the sky: at each whole compass azimuth, the highest
// elevation that is not sky and is joined to the ground through pixels that are not sky either
// (8-connected, so a branch held by its trunk counts). The ground is the outside of a fisheye's
// image circle, or a panorama's bottom row. On a fisheye nothing is lower than 0; a panorama
// keeps what it shows.
#pragma once

#include <string>
#include <vector>

#include "horizon/HorizonProfile.h"
#include "photo/PhotoGeometry.h"
#include "photo/PhotoImage.h"

// How far the thinned profile may stray from the traced one, degrees of elevation.
inline constexpr double TraceTolerance = 0.2;

struct THorizonTrace {
    std::vector<double> Elevations;  // degrees, at compass azimuths 0, 1, ... 359
    THorizonProfile Profile;         // those thinned to the fewest points within TraceTolerance
    int32_t SkyThreshold = 0;        // the sky score the photo's histogram gave (SkyMask.h)
    std::string Error;               // why nothing was traced; else empty
    std::string Note;      // traced, but something to say about it (an open horizon); else empty
    bool SkyFound = true;  // false: nothing in the photo is sky (Error says so)
};

// Geometry as PhotoGeometry.h says; a panorama's Width is the photo's. Refused: a fisheye circle
// not mostly on the photo (CircleMostlyOnPhoto), a panorama's horizon row off it, a photo without
// sky, a panorama without a line between sky and ground. A fisheye that shows nothing but sky
// traces the open horizon, its Note saying so.
THorizonTrace TraceHorizon(const TPhotoImage& Image, const TPhotoGeometry& Geometry);

// The profile as a horizon file whose first comment line is "traced from PHOTO".
std::string TracedHorizonText(const THorizonProfile& Profile, const std::string& PhotoName);
