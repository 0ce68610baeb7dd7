// SPDX-License-Identifier: GPL-3.0-or-later
#include "irradiance/BestSurface.h"

#include <algorithm>
#include <cmath>

#include "irradiance/Surface.h"

namespace {

constexpr double Radian = 3.14159265358979323846 / 180;
// The side of a patch of sky whose samples are summed as one, degrees, and the number of bands
// of elevation it takes to reach the zenith.
constexpr double RunDegrees = 4;
constexpr int Bands = int(90 / RunDegrees) + 1;

struct TCandidate {
    TBestSurface Surface;
    double Insolation = -1;
};

}  // namespace

TSearchSky GatherSearchSky(const std::vector<TSkySample>& Samples) {
    // Cells of the sky RunDegrees high, and as wide along their lower edge, so that no two
    // directions in a cell lie more than RunDegrees * sqrt 2 apart.
    std::vector<size_t> BandStart(Bands + 1, 0);
    std::vector<int> BandCells(Bands, 1);
    for (int K = 0; K < Bands; ++K) {
        BandCells[size_t(K)] =
            std::max(1, int(std::ceil(360 * std::cos(K * RunDegrees * Radian) / RunDegrees)));
        BandStart[size_t(K) + 1] = BandStart[size_t(K)] + size_t(BandCells[size_t(K)]);
    }
    std::vector<TSearchSky::TRun> Cells(BandStart.back());
    std::vector<char> Used(Cells.size(), 0);

    TSearchSky Sky;
    for (const TSkySample& S : Samples) {
        Sky.Isotropic += S.Isotropic;
        Sky.Band += S.Band;
        Sky.Global += S.Global;
        if (!(S.Direct > 0)) continue;
        const int Band = std::clamp(int(S.Elevation / RunDegrees), 0, Bands - 1);
        const int Across = std::clamp(int(S.Compass / 360 * double(BandCells[size_t(Band)])), 0,
                                      BandCells[size_t(Band)] - 1);
        const size_t Cell = BandStart[size_t(Band)] + size_t(Across);
        TSearchSky::TRun& R = Cells[Cell];
        R.East += S.Direct * S.East;
        R.North += S.Direct * S.North;
        R.Up += S.Direct * S.Up;
        Used[Cell] = 1;
    }
    for (size_t C = 0; C < Cells.size(); ++C)
        if (Used[C]) Sky.Runs.push_back(Cells[C]);
    return Sky;
}

double SearchInsolation(const TSearchSky& Sky, double TiltDeg, double FacingDeg, double Albedo) {
    const TDirection N = SurfaceNormal({TiltDeg, FacingDeg, Albedo});
    double Beam = 0;
    for (const TSearchSky::TRun& R : Sky.Runs)
        Beam += std::max(0.0, N.East * R.East + N.North * R.North + N.Up * R.Up);
    const double CosB = std::cos(TiltDeg * Radian);
    return Beam + Sky.Isotropic * (1 + CosB) / 2 + Sky.Band * std::sin(TiltDeg * Radian) +
           Sky.Global * Albedo * (1 - CosB) / 2;
}

TBestSurface FindBestSurface(const TSearchSky& Sky, double Albedo) {
    // Each plane once: at tilt 0 every facing is the same plane.
    const auto Look = [&](int Tilt, int Facing) {
        Facing = Tilt == 0 ? 0 : ((Facing % 360) + 360) % 360;
        return TCandidate{{Tilt, Facing}, SearchInsolation(Sky, Tilt, Facing, Albedo)};
    };
    const auto Better = [](const TCandidate& A, const TCandidate& B) {
        return A.Insolation > B.Insolation;
    };
    std::vector<TCandidate> Coarse;
    for (int Tilt = 0; Tilt <= 90; Tilt += 5)
        for (int Facing = 0; Facing < 360; Facing += 10) {
            Coarse.push_back(Look(Tilt, Facing));
            if (Tilt == 0) break;
        }
    const size_t Keep = std::min<size_t>(3, Coarse.size());
    std::partial_sort(Coarse.begin(), Coarse.begin() + Keep, Coarse.end(), Better);

    TCandidate Best = Coarse.front();
    std::vector<char> Seen(91 * 360, 0);
    for (size_t K = 0; K < Keep; ++K) {
        const TBestSurface Centre = Coarse[K].Surface;
        for (int Tilt = std::max(0, Centre.Tilt - 5); Tilt <= std::min(90, Centre.Tilt + 5); ++Tilt)
            // Around the flat plane every facing is near.
            for (int D = Centre.Tilt == 0 ? -179 : -10; D <= (Centre.Tilt == 0 ? 180 : 10); ++D) {
                const int Facing = Tilt == 0 ? 0 : ((Centre.Facing + D) % 360 + 360) % 360;
                char& Done = Seen[size_t(Tilt) * 360 + size_t(Facing)];
                if (Done) continue;
                Done = 1;
                const TCandidate C = Look(Tilt, Facing);
                if (Better(C, Best)) Best = C;
            }
    }
    return Best.Surface;
}
