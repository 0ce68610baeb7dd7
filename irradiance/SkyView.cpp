// SPDX-License-Identifier: GPL-3.0-or-later
#include "irradiance/SkyView.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double PiFull = 3.14159265358979323846;
constexpr double Radian = PiFull / 180;
constexpr int Columns = 3600;

}  // namespace

double SkyViewFraction(const THorizonProfile& Profile, const TSurface& Surface) {
    // Straight segments between points stand no higher than their ends.
    const auto& Points = Profile.Points();
    if (std::none_of(Points.begin(), Points.end(),
                     [](const THorizonPoint& P) { return P.Elevation > 0; }))
        return 1;
    const double CosB = std::cos(Surface.Tilt * Radian);
    const double SinB = std::sin(Surface.Tilt * Radian);
    const double Step = 360.0 / Columns;
    double V = 0;
    for (int I = 0; I < Columns; ++I) {
        const double Azimuth = (I + 0.5) * Step;
        const double CosD = std::cos((Azimuth - Surface.Facing) * Radian);
        // cos theta' = cos e (tan e cos B + sin B cos D) grows with e: the plane sees this
        // azimuth's sky above e0, and the sky begins at the profile or the horizon.
        const double E0 = std::atan2(-SinB * CosD, CosB);
        const double Skyline = std::max(0.0, Profile.ElevationAt(Azimuth)) * Radian;
        const double L = std::max(E0, Skyline);
        if (L >= PiFull / 2) continue;
        const double CosL = std::cos(L);
        V += CosB * CosL * CosL / 2 + SinB * CosD * (PiFull / 4 - L / 2 - std::sin(2 * L) / 4);
    }
    V *= Step * Radian;
    const double V0 = PiFull * (1 + CosB) / 2;
    return std::clamp(V / V0, 0.0, 1.0);
}
