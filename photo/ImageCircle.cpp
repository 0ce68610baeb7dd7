// SPDX-License-Identifier: GPL-3.0-or-later
// The edge points are the first and last bright pixels of every row and column, those on the
// photo's own edge left out (the circle runs off the photo there). The circle is the one most of
// them lie on (a dark tree or roof standing on the rim pulls its points inward, off it), fitted
// to those by least squares.
#include "photo/ImageCircle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace {

// A border pixel is darker than this in every channel, what JPEG noise on black stays under.
constexpr uint8_t BorderBrightness = 32;
// Bright pixels count only in a row of as many, so a speck in the border is not taken for the
// edge.
constexpr int32_t SolidRun = 4;

struct TEdgePoint {
    double X;
    double Y;
};

bool Bright(const uint8_t* Pixel) {
    return Pixel[0] >= BorderBrightness || Pixel[1] >= BorderBrightness ||
           Pixel[2] >= BorderBrightness;
}

// Per row: a pixel is solid when it is one of a run of at least SolidRun bright pixels.
std::vector<uint8_t> SolidRow(const TPhotoImage& Image, int32_t Y) {
    const int32_t W = Image.Width;
    const uint8_t* Row = Image.Row(Y);
    std::vector<uint8_t> Solid(W, 0);
    for (int32_t I = 0; I < W;) {
        int32_t End = I;
        while (End < W && Bright(Row + 3 * End)) ++End;
        if (End - I >= SolidRun) std::fill(Solid.begin() + I, Solid.begin() + End, 1);
        I = End + 1;
    }
    return Solid;
}

std::vector<TEdgePoint> EdgePoints(const TPhotoImage& Image) {
    const int32_t W = Image.Width, H = Image.Height;
    std::vector<TEdgePoint> Points;
    std::vector<int32_t> Top(W, -1), Bottom(W, -1);
    for (int32_t Y = 0; Y < H; ++Y) {
        const std::vector<uint8_t> Solid = SolidRow(Image, Y);
        int32_t First = -1, Last = -1;
        for (int32_t I = 0; I < W; ++I)
            if (Solid[I]) {
                if (First < 0) First = I;
                Last = I;
                if (Top[I] < 0) Top[I] = Y;
                Bottom[I] = Y;
            }
        if (First > 0) Points.push_back({double(First), Y + 0.5});
        if (Last >= 0 && Last < W - 1) Points.push_back({Last + 1.0, Y + 0.5});
    }
    for (int32_t I = 0; I < W; ++I) {
        if (Top[I] > 0) Points.push_back({I + 0.5, double(Top[I])});
        if (Bottom[I] >= 0 && Bottom[I] < H - 1) Points.push_back({I + 0.5, Bottom[I] + 1.0});
    }
    return Points;
}

// The least-squares circle x^2 + y^2 + D x + E y + F = 0 through the points (Kasa's fit), with
// the points shifted to their mean for a well-conditioned system.
std::optional<TImageCircle> FitCircle(const std::vector<TEdgePoint>& Points) {
    if (Points.size() < 3) return std::nullopt;
    double Mx = 0, My = 0;
    for (const TEdgePoint& P : Points) Mx += P.X, My += P.Y;
    Mx /= double(Points.size());
    My /= double(Points.size());
    double Sxx = 0, Sxy = 0, Syy = 0, Sxz = 0, Syz = 0, Sz = 0;
    for (const TEdgePoint& P : Points) {
        const double X = P.X - Mx, Y = P.Y - My, Z = X * X + Y * Y;
        Sxx += X * X, Sxy += X * Y, Syy += Y * Y, Sxz += X * Z, Syz += Y * Z, Sz += Z;
    }
    // With centred points the normal equations for (D, E) separate from F.
    const double Det = Sxx * Syy - Sxy * Sxy;
    if (std::fabs(Det) < 1e-9 * (Sxx * Syy + 1)) return std::nullopt;
    const double D = -(Sxz * Syy - Syz * Sxy) / Det;
    const double E = -(Syz * Sxx - Sxz * Sxy) / Det;
    const double F = -Sz / double(Points.size());
    const double Cx = -D / 2, Cy = -E / 2;
    const double R2 = Cx * Cx + Cy * Cy - F;
    if (!(R2 > 0)) return std::nullopt;
    return TImageCircle{Cx + Mx, Cy + My, std::sqrt(R2)};
}

// The points within 1.5 pixels of the circle.
std::vector<TEdgePoint> PointsNear(const std::vector<TEdgePoint>& Points, const TImageCircle& C) {
    std::vector<TEdgePoint> Near;
    for (const TEdgePoint& P : Points)
        if (std::fabs(std::hypot(P.X - C.Cx, P.Y - C.Cy) - C.R) <= 1.5) Near.push_back(P);
    return Near;
}

// How much of the ring just outside the circle, where it lies in the photo, is dark, and how
// many of its samples lie in the photo.
std::pair<double, int32_t> DarkOutside(const TPhotoImage& Image, const TImageCircle& C) {
    const double Ring = C.R + std::max(3.0, 0.01 * C.R);
    const int32_t Samples = 720;
    int32_t Inside = 0, Dark = 0;
    for (int32_t K = 0; K < Samples; ++K) {
        const double A = 2 * std::numbers::pi * K / Samples;
        const int32_t X = int32_t(std::floor(C.Cx + Ring * std::cos(A)));
        const int32_t Y = int32_t(std::floor(C.Cy + Ring * std::sin(A)));
        if (X < 0 || Y < 0 || X >= Image.Width || Y >= Image.Height) continue;
        ++Inside;
        Dark += !Bright(Image.Row(Y) + 3 * X);
    }
    return {Inside ? double(Dark) / Inside : 0, Inside};
}

}  // namespace

TCircleFind FindImageCircle(const TPhotoImage& Image) {
    const std::string NoBorder =
        "no black border around an image circle: its centre and radius must be given";
    const std::vector<TEdgePoint> Points = EdgePoints(Image);
    if (Points.size() < 32) return {{}, NoBorder};

    // The circle through three edge points that most edge points lie on, tried often enough that
    // three points on the rim are all but sure to come up even when half of them are not.
    std::mt19937 Random(1);
    size_t BestCount = 0;
    std::optional<TImageCircle> Circle;
    for (int32_t Try = 0; Try < 400; ++Try) {
        const std::optional<TImageCircle> Three =
            FitCircle({Points[Random() % Points.size()], Points[Random() % Points.size()],
                       Points[Random() % Points.size()]});
        if (!Three) continue;
        const std::vector<TEdgePoint> Near = PointsNear(Points, *Three);
        if (Near.size() > BestCount) BestCount = Near.size(), Circle = Three;
    }
    // Then the least-squares circle of the points near it, twice over.
    std::vector<TEdgePoint> Near;
    for (int32_t Round = 0; Circle && Round < 2; ++Round) {
        Near = PointsNear(Points, *Circle);
        Circle = FitCircle(Near);
    }
    if (!Circle || Near.size() < 32 || Near.size() * 3 < Points.size()) return {{}, NoBorder};

    // The points must go round the circle, not sit on one short arc.
    std::array<bool, 8> Sector{};
    for (const TEdgePoint& P : Near) {
        const double A = std::atan2(P.Y - Circle->Cy, P.X - Circle->Cx) + std::numbers::pi;
        Sector[std::min<size_t>(7, size_t(A / (2 * std::numbers::pi) * 8))] = true;
    }
    if (std::count(Sector.begin(), Sector.end(), true) < 4) return {{}, NoBorder};
    const auto [Dark, Seen] = DarkOutside(Image, *Circle);
    if (Seen < 72 || Dark < 0.9) return {{}, NoBorder};
    return {*Circle, ""};
}
