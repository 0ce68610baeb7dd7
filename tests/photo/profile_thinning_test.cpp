// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "photo/ProfileThinning.h"

namespace {

std::vector<THorizonPoint> EveryDegree(double (*Elevation)(double)) {
    std::vector<THorizonPoint> Points;
    for (int A = 0; A < 360; ++A) Points.push_back({double(A), Elevation(A)});
    return Points;
}

// The thinned outline at azimuth A, walked here again: linear between neighbours, across north.
double Outline(const std::vector<THorizonPoint>& Kept, double A) {
    for (size_t K = 0; K < Kept.size(); ++K) {
        const THorizonPoint& P = Kept[K];
        const THorizonPoint& Q = Kept[(K + 1) % Kept.size()];
        const double To = Q.Azimuth <= P.Azimuth ? Q.Azimuth + 360 : Q.Azimuth;
        const double At = A < P.Azimuth ? A + 360 : A;
        if (At >= P.Azimuth && At <= To)
            return P.Elevation + (Q.Elevation - P.Elevation) * (At - P.Azimuth) / (To - P.Azimuth);
    }
    return NAN;
}

// A skyline of straight pieces between corners is kept as exactly its corners, wherever north
// falls among them.
TEST(ProfileThinning, KeepsTheCornersOfStraightPieces) {
    const auto Corners = [](double A) {
        // Corners at 10, 100 (peak 30), 190, 300 (peak 12).
        if (A >= 10 && A <= 100) return (A - 10) / 3;
        if (A > 100 && A <= 190) return 30 - (A - 100) / 3;
        if (A > 190 && A <= 300) return (A - 190) * 12 / 110;
        const double From300 = A > 300 ? A - 300 : A + 60;
        return 12 - From300 * 12 / 70;
    };
    const std::vector<THorizonPoint> Kept = ThinProfile(EveryDegree(Corners), 0.2);
    ASSERT_EQ(Kept.size(), 4u);
    EXPECT_EQ(Kept[0].Azimuth, 10);
    EXPECT_EQ(Kept[1].Azimuth, 100);
    EXPECT_EQ(Kept[2].Azimuth, 190);
    EXPECT_EQ(Kept[3].Azimuth, 300);
}

TEST(ProfileThinning, StaysWithinTheToleranceOfACurve) {
    const auto Wavy = [](double A) {
        return 10 + 8 * std::sin(A * M_PI / 60) + 3 * std::cos(A * M_PI / 17);
    };
    const std::vector<THorizonPoint> Points = EveryDegree(Wavy);
    const std::vector<THorizonPoint> Kept = ThinProfile(Points, 0.2);
    EXPECT_LT(Kept.size(), Points.size() / 2);
    for (const THorizonPoint& P : Points)
        EXPECT_LE(std::fabs(Outline(Kept, P.Azimuth) - P.Elevation), 0.2 + 1e-9) << P.Azimuth;
    // Any fewer do not: the same count less one cannot be found by dropping any one point.
    for (size_t Drop = 0; Drop < Kept.size(); ++Drop) {
        std::vector<THorizonPoint> Fewer = Kept;
        Fewer.erase(Fewer.begin() + long(Drop));
        double Worst = 0;
        for (const THorizonPoint& P : Points)
            Worst = std::max(Worst, std::fabs(Outline(Fewer, P.Azimuth) - P.Elevation));
        EXPECT_GT(Worst, 0.2);
    }
}

TEST(ProfileThinning, AFlatSkylineIsOnePoint) {
    const std::vector<THorizonPoint> Kept =
        ThinProfile(EveryDegree([](double A) { return 5 + 0.15 * std::sin(A * M_PI / 180); }), 0.2);
    ASSERT_EQ(Kept.size(), 1u);
    EXPECT_NEAR(Kept[0].Elevation, 5, 0.2);
    EXPECT_TRUE(ThinProfile({}, 0.2).empty());
}

}  // namespace
