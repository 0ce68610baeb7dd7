// SPDX-License-Identifier: GPL-3.0-or-later
// The surface at the site that receives the most unshaded insolation in the year, among tilts
// 0 to 90 and facings 0 to 359 in whole degrees: the reference of the tilt and orientation
// factor.
//
// The search works on the year's samples gathered by where the sun stood, in patches of the sky
// 4 degrees across, whatever the day and hour: within a patch the beam is a linear function of
// the plane's normal, so a patch is summed as one vector, exact unless the plane's edge cuts
// through the patch. The negative sums that count as 0 are not told apart here (they need a sky
// darker than any the models give by day).
#pragma once

#include <vector>

#include "irradiance/SkySamples.h"

// What the search sums, for any plane.
struct TSearchSky {
    struct TRun {
        double East = 0, North = 0, Up = 0;  // sum of Direct times the sun's direction, Wh/m^2
    };
    // One for each patch of sky the sun shone from, in no order that matters.
    std::vector<TRun> Runs;
    double Isotropic = 0, Band = 0, Global = 0;  // the year's sums, Wh/m^2
};

TSearchSky GatherSearchSky(const std::vector<TSkySample>& Samples);

// The year's unshaded insolation of a plane, Wh/m^2, as the search sees it.
double SearchInsolation(const TSearchSky& Sky, double TiltDeg, double FacingDeg, double Albedo);

struct TBestSurface {
    int Tilt = 0;    // degrees, 0 to 90
    int Facing = 0;  // compass degrees, 0 to 359 (0 at tilt 0, where it has no meaning)
};

// The whole-degree plane with the largest SearchInsolation: a 5 by 10 degree grid first, then
// every whole degree around its three best points.
TBestSurface FindBestSurface(const TSearchSky& Sky, double Albedo);
