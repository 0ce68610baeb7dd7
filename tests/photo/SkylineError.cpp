// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/photo/SkylineError.h"

#include <algorithm>
#include <cmath>

TSkylineError CompareWithSkyline(const std::vector<double>& Traced, const TScene& Scene) {
    TSkylineError E;
    double Sum = 0;
    const std::vector<double> Edges = Scene.Edges();
    for (int A = 0; A < 360; ++A) {
        bool NearEdge = false;
        for (const double Edge : Edges)
            NearEdge = NearEdge || std::fabs(std::remainder(A - Edge, 360.0)) <= 2;
        if (NearEdge) continue;
        // Traced must hold at least 360 values; at() throws otherwise.
        const double Off = Traced.at(size_t(A)) - Scene.Skyline(A);
        Sum += Off * Off;
        E.Max = std::max(E.Max, std::fabs(Off));
        ++E.Compared;
    }
    // With every azimuth skipped, Rms stays 0 rather than dividing by zero.
    if (E.Compared > 0) E.Rms = std::sqrt(Sum / E.Compared);
    return E;
}
