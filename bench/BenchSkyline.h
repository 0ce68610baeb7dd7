// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' horizon: a skyline as the EU's PV tool gives it, every 7.5 degrees (48
// points): a hill in the east, a ridge in the south-west, a tower and a gap.
#pragma once

#include <cmath>
#include <vector>

#include "horizon/HorizonProfile.h"

inline THorizonProfile BenchSkyline() {
    std::vector<THorizonPoint> Points;
    for (int I = 0; I < 48; ++I) {
        const double A = 7.5 * I;
        const double Rad = A * 3.14159265358979 / 180;
        double E = 8 + 6 * std::sin(3 * Rad) + 4 * std::cos(7 * Rad + 1);
        if (I % 11 == 3) E += 15;
        if (I % 13 == 5) E = 0;
        Points.push_back({A, std::fmax(E, 0.0)});
    }
    return BuildHorizonProfile(Points).Profile;
}
