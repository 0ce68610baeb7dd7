// SPDX-License-Identifier: GPL-3.0-or-later
#include "irradiance/GroundReflected.h"

#include <cmath>

double GroundReflected(double GhiWm2, double Albedo, double TiltDeg) {
    constexpr double Radian = 3.14159265358979323846 / 180;
    return GhiWm2 * Albedo * (1 - std::cos(TiltDeg * Radian)) / 2;
}
