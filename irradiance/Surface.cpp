// SPDX-License-Identifier: GPL-3.0-or-later
#include "irradiance/Surface.h"

#include <cmath>

namespace {
constexpr double Radian = 3.14159265358979323846 / 180;
}

TDirection DirectionOf(double ElevationDeg, double CompassDeg) {
    const double CosH = std::cos(ElevationDeg * Radian);
    return {CosH * std::sin(CompassDeg * Radian), CosH * std::cos(CompassDeg * Radian),
            std::sin(ElevationDeg * Radian)};
}

TDirection SurfaceNormal(const TSurface& Surface) {
    // The normal leans from the zenith by the tilt, towards the downslope direction.
    return DirectionOf(90 - Surface.Tilt, Surface.Facing);
}
