// SPDX-License-Identifier: GPL-3.0-or-later
// A profile's points as plain pairs, for comparing with a table of hand-worked values.
#pragma once

#include <utility>
#include <vector>

#include "horizon/HorizonProfile.h"

using TPoints = std::vector<std::pair<double, double>>;  // compass azimuth, elevation

inline TPoints PointsOf(const THorizonProfile& Profile) {
    TPoints Points;
    for (const THorizonPoint& P : Profile.Points()) Points.emplace_back(P.Azimuth, P.Elevation);
    return Points;
}

// No profile at all has no points.
inline TPoints PointsOf(const THorizonProfile* Profile) {
    return Profile ? PointsOf(*Profile) : TPoints{};
}
