// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo/SunSpot.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double Rad = M_PI / 180;

// The angle between two sky directions, degrees.
double Apart(double E1, double A1, double E2, double A2) {
    // Elevation plays the part of latitude and azimuth that of longitude in the spherical law of
    // cosines, so C is the cosine of the arc between the two directions.
    const double C = std::sin(E1 * Rad) * std::sin(E2 * Rad) +
                     std::cos(E1 * Rad) * std::cos(E2 * Rad) * std::cos((A1 - A2) * Rad);
    // Rounding can push C just past 1 or -1, where acos would give NaN. For example, two equal
    // directions give C of about 1 and an arc of 0.
    return std::acos(std::clamp(C, -1.0, 1.0)) / Rad;
}

// A saturated disc reads a little below its peak here and there.
constexpr int32_t LevelTolerance = 6;

// A 12 MP photo is looked at through about a million of its pixels.
constexpr double LookedAt = 1e6;

}  // namespace

std::optional<TPhotoSky> BrightestNear(const TPhotoImage& Image, const TPhotoGeometry& Geometry,
                                       double SunElevation, double SunCompass) {
    // Pixels are sampled on a grid so that about LookedAt of them are examined. For 4000 by 3000
    // pixels, sqrt(12e6 / 1e6) is about 3.46, which truncates to 3. Small photos get a Step of 1.
    const int32_t Step =
        std::max(1, int32_t(std::sqrt(double(Image.Width) * double(Image.Height) / LookedAt)));
    struct TSeen {
        double X, Y;
        int32_t Level;
    };
    std::vector<TSeen> Near;
    int32_t Best = -1;
    // Starting at Step / 2 centres the sampling grid in the image.
    for (int32_t J = Step / 2; J < Image.Height; J += Step) {
        const uint8_t* Row = Image.Row(J);
        for (int32_t I = Step / 2; I < Image.Width; I += Step) {
            const TPhotoPoint P{I + 0.5, J + 0.5};
            const TPhotoSky Sky = PhotoPointSky(Geometry, P);
            if (!Sky.InPhoto ||
                Apart(Sky.Elevation, Sky.Azimuth, SunElevation, SunCompass) > SunSpotReach)
                continue;
            const int32_t Level = Row[3 * I] + Row[3 * I + 1] + Row[3 * I + 2];
            // Level is the sum of the three channels, 0 to 765. Entries kept earlier may fall more
            // than LevelTolerance below a brighter pixel found later; the second pass drops them.
            if (Level + LevelTolerance < Best) continue;
            Best = std::max(Best, Level);
            Near.push_back({P.X, P.Y, Level});
        }
    }
    if (Near.empty()) return std::nullopt;
    double X = 0, Y = 0, Count = 0;
    for (const TSeen& S : Near)
        if (S.Level + LevelTolerance >= Best) X += S.X, Y += S.Y, ++Count;
    return PhotoPointSky(Geometry, {X / Count, Y / Count});
}

std::optional<double> SunSpotTurn(const TPhotoImage& Image, const TPhotoGeometry& Geometry,
                                  double SunElevation, double SunCompass) {
    const std::optional<TPhotoSky> Spot = BrightestNear(Image, Geometry, SunElevation, SunCompass);
    if (!Spot) return std::nullopt;
    // The remainder keeps the turn within [-180, 180]. For example, SunCompass 10 and a spot at
    // 350 give remainder(-340, 360) = 20.
    return std::remainder(SunCompass - Spot->Azimuth, 360.0);
}
