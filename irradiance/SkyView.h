// SPDX-License-Identifier: GPL-3.0-or-later
// How much of a plane's sky a horizon profile leaves it: V / V0, where
//   V  = integral of cos theta' dOmega over the directions of the sky (elevation above 0) above
//        the profile and in front of the plane, theta' a direction's angle to the plane's normal,
//   V0 = the same with no profile = pi (1 + cos tilt) / 2.
// The isotropic sky and the horizon band reach the plane in this proportion.
//
// Over each azimuth the elevation integral has a closed form (cos theta' is linear in sin e and
// cos e); the azimuth is summed by the midpoint rule on a 0.1 degree grid, within 1e-4 of the
// exact value for the profiles' straight segments.
#pragma once

#include "horizon/HorizonProfile.h"
#include "irradiance/Surface.h"

// V / V0, 0 to 1, for the plane's tilt and facing (its albedo plays no part). The empty profile,
// and one that stays at or below 0 degrees, give 1.
double SkyViewFraction(const THorizonProfile& Profile, const TSurface& Surface);
