// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest place to a point: a k-d tree over the places' unit vectors, so the straight-line
// (chord) distance that the tree prunes by orders places as the great-circle distance does.
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "places/Gazetteer.h"

namespace {

constexpr double EarthRadiusKm = 6371;

double Chord2(const std::array<double, 3>& A, const std::array<double, 3>& B) {
    const double X = A[0] - B[0];
    const double Y = A[1] - B[1];
    const double Z = A[2] - B[2];
    return X * X + Y * Y + Z * Z;
}

}  // namespace

// Tree_[Begin, End) holds one subtree: its median along Axis in the middle, the smaller ones
// before, the larger ones after, each half split on the next axis.
void TGazetteer::BuildTree(std::size_t Begin, std::size_t End, int Axis) {
    if (End - Begin < 2) return;
    const std::size_t Middle = Begin + (End - Begin) / 2;
    std::nth_element(Tree_.begin() + static_cast<std::ptrdiff_t>(Begin),
                     Tree_.begin() + static_cast<std::ptrdiff_t>(Middle),
                     Tree_.begin() + static_cast<std::ptrdiff_t>(End),
                     [&](uint32_t A, uint32_t B) { return Points_[A][Axis] < Points_[B][Axis]; });
    BuildTree(Begin, Middle, (Axis + 1) % 3);
    BuildTree(Middle + 1, End, (Axis + 1) % 3);
}

void TGazetteer::SearchTree(std::size_t Begin, std::size_t End, int Axis,
                            const std::array<double, 3>& Point, std::size_t& Best,
                            double& BestChord2) const {
    if (Begin >= End) return;
    const std::size_t Middle = Begin + (End - Begin) / 2;
    const uint32_t Place = Tree_[Middle];
    const double Distance2 = Chord2(Point, Points_[Place]);
    if (Distance2 < BestChord2 ||
        (Distance2 == BestChord2 && Places_[Place].Population > Places_[Best].Population)) {
        BestChord2 = Distance2;
        Best = Place;
    }
    const double Offset = Point[Axis] - Points_[Place][Axis];
    const int Next = (Axis + 1) % 3;
    if (Offset < 0) {
        SearchTree(Begin, Middle, Next, Point, Best, BestChord2);
        if (Offset * Offset <= BestChord2)
            SearchTree(Middle + 1, End, Next, Point, Best, BestChord2);
    } else {
        SearchTree(Middle + 1, End, Next, Point, Best, BestChord2);
        if (Offset * Offset <= BestChord2) SearchTree(Begin, Middle, Next, Point, Best, BestChord2);
    }
}

TNearestPlace TGazetteer::Nearest(double Latitude, double Longitude) const {
    if (Places_.empty()) return {};
    constexpr double Radian = std::numbers::pi / 180;
    const double Lat = Latitude * Radian;
    const double Lon = Longitude * Radian;
    const std::array<double, 3> Point{std::cos(Lat) * std::cos(Lon), std::cos(Lat) * std::sin(Lon),
                                      std::sin(Lat)};
    std::size_t Best = Tree_[0];
    double BestChord2 = std::numeric_limits<double>::infinity();
    SearchTree(0, Tree_.size(), 0, Point, Best, BestChord2);
    const double Chord = std::sqrt(BestChord2);
    return {&Places_[Best], 2 * EarthRadiusKm * std::asin(std::min(1.0, Chord / 2))};
}
