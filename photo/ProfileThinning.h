// SPDX-License-Identifier: GPL-3.0-or-later
// Thinning a horizon profile: the fewest of its points whose straight lines (in azimuth, across
// north from the last to the first) stay within a tolerance of every point left out.
#pragma once

#include <vector>

#include "horizon/HorizonProfile.h"

// Points: sorted by strictly increasing compass azimuth in [0, 360), elevations in degrees.
// Tolerance: degrees of elevation. Returns a subset of Points in the same order; no points give
// none, and points all within the tolerance of one of them give that one.
std::vector<THorizonPoint> ThinProfile(const std::vector<THorizonPoint>& Points, double Tolerance);
