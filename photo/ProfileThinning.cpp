// SPDX-License-Identifier: GPL-3.0-or-later
// The profile is a ring of n points. For every start, the fewest kept points that lead round the
// ring back to it are found by a shortest path over "the line from point a to point b keeps
// every point between within the tolerance"; the best start wins. n is a few hundred, so the
// n^3 of it is a few tens of milliseconds at most.
#include "photo/ProfileThinning.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace {

class TRing {
  public:
    explicit TRing(const std::vector<THorizonPoint>& Points) : Points_(Points) {}
    size_t Size() const { return Points_.size(); }
    // Point K of the ring unwrapped: past the last, azimuths go on above 360.
    double Azimuth(size_t K) const {
        return Points_[K % Size()].Azimuth + 360.0 * double(K / Size());
    }
    double Elevation(size_t K) const { return Points_[K % Size()].Elevation; }

  private:
    const std::vector<THorizonPoint>& Points_;
};

bool LineFits(const TRing& Ring, size_t From, size_t To, double Tolerance) {
    const double A0 = Ring.Azimuth(From), E0 = Ring.Elevation(From);
    const double Slope = (Ring.Elevation(To) - E0) / (Ring.Azimuth(To) - A0);
    for (size_t K = From + 1; K < To; ++K)
        if (std::fabs(E0 + Slope * (Ring.Azimuth(K) - A0) - Ring.Elevation(K)) > Tolerance)
            return false;
    return true;
}

}  // namespace

std::vector<THorizonPoint> ThinProfile(const std::vector<THorizonPoint>& Points, double Tolerance) {
    const size_t N = Points.size();
    if (N <= 2) return Points;
    const TRing Ring(Points);
    for (size_t S = 0; S < N; ++S) {
        bool Flat = true;
        for (size_t K = 0; K < N && Flat; ++K)
            Flat = std::fabs(Points[K].Elevation - Points[S].Elevation) <= Tolerance;
        if (Flat) return {Points[S]};
    }

    // Fits[A * N + L]: the line from ring point A to ring point A + L keeps those between.
    std::vector<char> Fits(N * N, 0);
    for (size_t A = 0; A < N; ++A)
        for (size_t L = 1; L < N; ++L) Fits[A * N + L] = LineFits(Ring, A, A + L, Tolerance);

    constexpr size_t None = std::numeric_limits<size_t>::max();
    std::vector<size_t> Best;
    std::vector<size_t> Steps(N + 1), Back(N + 1);
    for (size_t S = 0; S < N; ++S) {
        // Steps[O]: the fewest lines from point S to point S + O; the ring closes at O = N.
        Steps.assign(N + 1, None);
        Steps[0] = 0;
        for (size_t O = 1; O <= N; ++O)
            for (size_t P = 0; P < O; ++P) {
                if (O - P >= N || Steps[P] == None) continue;
                if (Steps[P] + 1 < Steps[O] && Fits[((S + P) % N) * N + (O - P)]) {
                    Steps[O] = Steps[P] + 1;
                    Back[O] = P;
                }
            }
        if (Steps[N] == None || (!Best.empty() && Steps[N] >= Best.size())) continue;
        Best.clear();
        for (size_t O = Back[N]; O > 0; O = Back[O]) Best.push_back((S + O) % N);
        Best.push_back(S);
    }
    std::vector<char> Keep(N, 0);
    for (size_t K : Best) Keep[K] = 1;
    std::vector<THorizonPoint> Kept;
    for (size_t K = 0; K < N; ++K)
        if (Keep[K]) Kept.push_back(Points[K]);
    return Kept;
}
