// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon profile: building it from points, and its elevation at an azimuth.
#include "horizon/HorizonProfile.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "horizon/NumberText.h"

namespace {

// Azimuth in [0, 360) for any finite azimuth in degrees.
double CircleAzimuth(double Azimuth) {
    if (Azimuth >= 0 && Azimuth < 360) return Azimuth;
    double A = std::fmod(Azimuth, 360.0);
    if (A < 0) A += 360.0;
    return A >= 360.0 ? 0.0 : A;  // a tiny negative value rounds up to 360
}

}  // namespace

std::string HorizonPointFault(const THorizonPoint& Point) {
    if (!std::isfinite(Point.Azimuth)) return "azimuth is not a finite number";
    if (!std::isfinite(Point.Elevation)) return "elevation is not a finite number";
    if (Point.Azimuth < 0 || Point.Azimuth > 360)
        return "azimuth " + NumberText(Point.Azimuth) + " is outside 0 to 360";
    if (Point.Elevation < -90 || Point.Elevation > 90)
        return "elevation " + NumberText(Point.Elevation) + " is outside -90 to 90";
    return {};
}

THorizonProfileBuild BuildHorizonProfile(const std::vector<THorizonPoint>& Points) {
    THorizonProfileBuild Build;
    for (size_t I = 0; I < Points.size(); ++I) {
        Build.Error = HorizonPointFault(Points[I]);
        if (!Build.Error.empty()) {
            Build.BadPoint = Build.OtherPoint = I;
            return Build;
        }
    }

    // Sorted by azimuth, ties in the order given, so that of two points the later is named.
    std::vector<size_t> Order(Points.size());
    std::iota(Order.begin(), Order.end(), size_t(0));
    const auto Azimuth = [&](size_t I) {
        return Points[I].Azimuth == 360 ? 0.0 : Points[I].Azimuth;
    };
    std::stable_sort(Order.begin(), Order.end(),
                     [&](size_t A, size_t B) { return Azimuth(A) < Azimuth(B); });

    std::vector<THorizonPoint>& Kept = Build.Profile.Points_;
    size_t LastKept = 0;
    for (const size_t I : Order) {
        const THorizonPoint Point{Azimuth(I), Points[I].Elevation};
        if (!Kept.empty() && Kept.back().Azimuth == Point.Azimuth) {
            if (Kept.back().Elevation == Point.Elevation) continue;
            const THorizonPoint& Earlier = Points[std::min(I, LastKept)];
            const THorizonPoint& Later = Points[std::max(I, LastKept)];
            const std::string Elevations =
                NumberText(Earlier.Elevation) + " and " + NumberText(Later.Elevation);
            Build.Error = Earlier.Azimuth == Later.Azimuth
                              ? "compass azimuth " + NumberText(Later.Azimuth) +
                                    " is given twice, with elevations " + Elevations
                              : "north is given twice, with elevations " + Elevations;
            Build.BadPoint = std::max(I, LastKept);
            Build.OtherPoint = std::min(I, LastKept);
            Build.Profile = {};
            return Build;
        }
        Kept.push_back(Point);
        LastKept = I;
    }
    return Build;
}

double THorizonProfile::ElevationAt(double CompassAzimuth) const {
    if (Points_.empty()) return -90;
    if (Points_.size() == 1) return Points_.front().Elevation;
    const double A = CircleAzimuth(CompassAzimuth);
    // The segment that holds A starts at the last point at or before it, or, before the first
    // point, at the last point of the circle.
    const auto After =
        std::upper_bound(Points_.begin(), Points_.end(), A,
                         [](double X, const THorizonPoint& P) { return X < P.Azimuth; });
    const THorizonPoint& From = After == Points_.begin() ? Points_.back() : *(After - 1);
    const THorizonPoint& To = After == Points_.end() ? Points_.front() : *After;
    const double FromAzimuth = After == Points_.begin() ? From.Azimuth - 360 : From.Azimuth;
    const double ToAzimuth = After == Points_.end() ? To.Azimuth + 360 : To.Azimuth;
    const double Fraction = (A - FromAzimuth) / (ToAzimuth - FromAzimuth);
    return From.Elevation + (To.Elevation - From.Elevation) * Fraction;
}
