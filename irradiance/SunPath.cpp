// SPDX-License-Identifier: GPL-3.0-or-later
#include "irradiance/SunPath.h"

#include <cmath>

namespace {

constexpr double Radian = 3.14159265358979323846 / 180;
constexpr double NodeStep = 1200;  // seconds between the places that are interpolated

}  // namespace

TSunPath::TSunPath(const TSiteSun& Sun, double FromUtc, double ToUtc) : Sun_(Sun) {
    // From one step before the span to two after it, for the cubic's four.
    First_ = FromUtc - NodeStep;
    const size_t Count = size_t(std::ceil((ToUtc - First_) / NodeStep)) + 3;
    Nodes_.resize(Count);
    Elevations_.resize(Count);
    Ready_.resize(Count, 0);
}

void TSunPath::Compute(size_t J) const {
    const TSunPlace P = Sun_.Place(First_ + double(J) * NodeStep);
    const double CosH = std::cos(P.Elevation * Radian);
    Nodes_[J] = {CosH * std::sin(P.CompassAzimuth * Radian),
                 CosH * std::cos(P.CompassAzimuth * Radian), std::sin(P.Elevation * Radian)};
    Elevations_[J] = float(P.Elevation);
    Ready_[J] = 1;
}

bool TSunPath::Inside(double U) const {
    return U >= 1 && U + 3 < double(Nodes_.size());
}

bool TSunPath::MayBeUp(double Utc) const {
    const double U = (Utc - First_) / NodeStep;
    if (!Inside(U)) return true;
    const size_t J = size_t(U);
    // Instants come in order, twenty a node apart: the last answer mostly holds.
    if (J == LastJ_) return LastMayBeUp_;
    LastJ_ = J;
    LastMayBeUp_ = false;
    for (size_t K = J - 1; K <= J + 2; ++K)
        if (!(Elevation(K) < -2)) LastMayBeUp_ = true;
    return LastMayBeUp_;
}

bool TSunPath::Interpolate(double Utc, double& X, double& Y, double& Z) const {
    const double U = (Utc - First_) / NodeStep;
    if (!Inside(U)) return false;
    const size_t J = size_t(U);
    // Lagrange's cubic through nodes J-1 .. J+2 at S in [0, 1).
    const double S = U - double(J);
    const double W0 = -S * (S - 1) * (S - 2) / 6, W1 = (S + 1) * (S - 1) * (S - 2) / 2,
                 W2 = -(S + 1) * S * (S - 2) / 2, W3 = (S + 1) * S * (S - 1) / 6;
    const TNode &A = Node(J - 1), &B = Node(J), &C = Node(J + 1), &D = Node(J + 2);
    X = W0 * A.X + W1 * B.X + W2 * C.X + W3 * D.X;
    Y = W0 * A.Y + W1 * B.Y + W2 * C.Y + W3 * D.Y;
    Z = W0 * A.Z + W1 * B.Z + W2 * C.Z + W3 * D.Z;
    return true;
}

TTrackSample TSunPath::Angles(double X, double Y, double Z) {
    const double Across = std::sqrt(X * X + Y * Y);
    double Compass = std::atan2(X, Y) / Radian;
    if (Compass < 0) Compass += 360;
    return {ApparentElevation(std::atan2(Z, Across) / Radian), Compass};
}

TPathPlace TSunPath::Place(double Utc) const {
    double X = 0, Y = 0, Z = 0;
    if (!Interpolate(Utc, X, Y, Z)) return Exact(Utc);
    const TTrackSample Sun = Angles(X, Y, Z);
    TPathPlace P;
    P.Elevation = Sun.Elevation;
    P.Compass = Sun.Azimuth;
    // Refraction lifts the sun in its vertical: the horizontal part keeps its direction.
    const double Across = std::sqrt(X * X + Y * Y);
    const double CosH = std::cos(P.Elevation * Radian);
    const double Scale = Across > 0 ? CosH / Across : 0;
    P.East = X * Scale;
    P.North = Y * Scale;
    P.Up = std::sin(P.Elevation * Radian);
    return P;
}

TPathPlace TSunPath::Exact(double Utc) const {
    const TSunPlace P = Sun_.Place(Utc);
    const double CosH = std::cos(P.ApparentElevation * Radian);
    return {CosH * std::sin(P.CompassAzimuth * Radian), CosH * std::cos(P.CompassAzimuth * Radian),
            std::sin(P.ApparentElevation * Radian), P.ApparentElevation, P.CompassAzimuth};
}

TSunTrack TSunPath::Track() const {
    // The angles alone, without the direction's unit vector.
    return [this](double Utc) {
        double X = 0, Y = 0, Z = 0;
        if (!Interpolate(Utc, X, Y, Z)) {
            const TPathPlace P = Exact(Utc);
            return TTrackSample{P.Elevation, P.Compass};
        }
        return Angles(X, Y, Z);
    };
}
