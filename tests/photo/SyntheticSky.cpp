// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/photo/SyntheticSky.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <random>

namespace {

constexpr double Rad = std::numbers::pi / 180;

// fmod keeps its argument's sign, so -30 gives -30, moved to 330; results lie in [0, 360).
double Wrap(double Degrees) {
    const double A = std::fmod(Degrees, 360.0);
    return A < 0 ? A + 360 : A;
}

double DarkBuilding(double) {
    return 32;
}
double GreyBuilding(double A) {
    // The sloping roof: 20 degrees at 118.5, rising by 8 over the 34 degrees to 152.5, where it
    // reaches 28.
    return 20 + 8 * (A - 118.5) / 34;
}
double Trees(double A) {
    return 15 + 3 * std::sin(9 * A * Rad) + 1.5 * std::sin(23 * A * Rad);
}
double Hill(double A) {
    return 9 + 3 * std::sin(2 * A * Rad) + 1.5 * std::cos(5 * A * Rad);
}

// The zenith a deep blue, the horizon pale.
TRgb SkyColour(double Elevation) {
    // Elevation 0 gives (170, 200, 240) and 90 gives (60, 110, 200); elevations outside 0..90 take
    // the nearer end.
    const double T = std::clamp(Elevation / 90, 0.0, 1.0);
    return {170 - 110 * T, 200 - 90 * T, 240 - 40 * T};
}

// White on top, a light grey below.
TRgb CloudColour(const TCloud& C, double Elevation) {
    // T runs from -1 at the cloud's lower edge to 1 at its upper edge, so the shade goes from 25
    // down to 0, blue shaded less.
    const double T = std::clamp((Elevation - C.Elevation) / C.HalfHeight, -1.0, 1.0);
    const double Shade = 25 * (1 - T) / 2;
    return {240 - Shade, 242 - Shade, 246 - Shade * 0.7};
}

// The colour of the sky at elevation and compass azimuth (degrees), obstacles included.
TRgb SceneColour(const TScene& Scene, double Elevation, double Azimuth) {
    // Obstacles are tried in order and the first one covering the point wins, which is why the
    // front one comes first. They are tried before the ground, so a point below the horizon inside
    // an obstacle's span takes its colour.
    const double A = Wrap(Azimuth);
    for (const TObstacle& O : Scene.Obstacles)
        if (A >= O.From && A < O.To && Elevation < O.Top(A)) return O.Colour;
    if (Elevation < 0) return {80, 75, 65};  // the ground a panorama shows
    for (const TCloud& C : Scene.Clouds) {
        // Da is the signed azimuth difference folded into [-180, 180): a cloud at 350 is 20
        // degrees from azimuth 10, not 340.
        double Da = Wrap(A - C.Azimuth + 180) - 180;
        const double U = Da / C.HalfWidth, V = (Elevation - C.Elevation) / C.HalfHeight;
        if (U * U + V * V < 1) return CloudColour(C, Elevation);
    }
    return SkyColour(Elevation);
}

// The zenith angle (degrees) at a fraction of the image circle's radius, by the lens's formula
// r = R f(z) / f(90).
double ZenithAngle(TRenderLens Lens, double Fraction) {
    // Each formula gives 90 at Fraction 1. At Fraction 0.5: equidistant 45, stereographic about
    // 53.1, equisolid about 41.4, orthographic 30.
    switch (Lens) {
        case TRenderLens::Equidistant:
            return 90 * Fraction;
        case TRenderLens::Stereographic:
            return 2 * std::atan(Fraction * std::tan(45 * Rad)) / Rad;
        case TRenderLens::Equisolid:
            return 2 * std::asin(Fraction * std::sin(45 * Rad)) / Rad;
        case TRenderLens::Orthographic:
            return std::asin(Fraction) / Rad;
        case TRenderLens::Panorama:
            break;
    }
    // RenderSkyPhoto handles a panorama before calling here, so this 0 is not reached from it.
    return 0;
}

}  // namespace

// Unlike SceneColour's first match, the skyline is the highest of all obstacles covering the
// azimuth. In Street the hill covers every azimuth, so the skyline is never below it.
double TScene::Skyline(double Azimuth) const {
    const double A = Wrap(Azimuth);
    double Top = 0;
    for (const TObstacle& O : Obstacles)
        if (A >= O.From && A < O.To) Top = std::max(Top, O.Top(A));
    return Top;
}

std::vector<double> TScene::Edges() const {
    std::vector<double> Edges;
    for (const TObstacle& O : Obstacles)
        if (O.From > 0 || O.To < 360) Edges.insert(Edges.end(), {O.From, O.To});
    return Edges;
}

TScene Street(bool Clouds) {
    TScene Scene;
    Scene.Obstacles = {
        {40, 75, DarkBuilding, {50, 50, 55}},
        {118.5, 152.5, GreyBuilding, {140, 140, 140}},
        {200, 290, Trees, {40, 75, 35}},
        {0, 360, Hill, {105, 100, 80}},
    };
    if (Clouds)
        Scene.Clouds = {{60, 48, 15, 6}, {170, 38, 12, 5}, {250, 30, 10, 4}, {330, 24, 20, 5}};
    return Scene;
}

TRenderSetup SmallFisheye(TRenderLens Lens) {
    return {
        .Lens = Lens, .Width = 600, .Height = 600, .Cx = 300, .Cy = 300, .R = 280, .Azimuth = 30};
}

std::string RenderSkyPhoto(const TScene& Scene, const TRenderSetup& Setup) {
    cv::Mat Photo(Setup.Height, Setup.Width, CV_8UC3);
    // A fixed seed makes the noise, and so the photo, the same for the same setup.
    std::mt19937 Random(Setup.Seed);
    std::normal_distribution<double> Noise(0, Setup.NoiseSigma);
    const auto Put = [&](int32_t X, int32_t Y, TRgb C) {
        uint8_t* P = Photo.ptr<uint8_t>(Y) + 3 * X;
        const double Bgr[3] = {C.B, C.G, C.R};
        // OpenCV stores pixels blue, green, red; each channel gets its own noise, then is rounded
        // and clamped to 0..255.
        for (int K = 0; K < 3; ++K)
            P[K] = uint8_t(std::clamp(std::lround(Bgr[K] + Noise(Random)), 0L, 255L));
    };
    for (int32_t Y = 0; Y < Setup.Height; ++Y)
        for (int32_t X = 0; X < Setup.Width; ++X) {
            const double Px = X + 0.5, Py = Y + 0.5;
            if (Setup.Lens == TRenderLens::Panorama) {
                // The same degrees per pixel both ways: width 3600 gives 0.1 degree. Row Height /
                // 2 is the horizon, rows above it positive elevation.
                const double PerPixel = 360.0 / Setup.Width;
                Put(X, Y,
                    SceneColour(Scene, (Setup.Height / 2.0 - Py) * PerPixel,
                                Setup.Azimuth + Px * PerPixel));
                continue;
            }
            const double Dx = Px - Setup.Cx, Dy = Py - Setup.Cy;
            // Distance from the circle's centre in radii; beyond 1 the pixel lies outside the
            // image circle and is black.
            const double Fraction = std::hypot(Dx, Dy) / Setup.R;
            if (Fraction > 1) {
                Put(X, Y, {0, 0, 0});
                continue;
            }
            // Seen from below: counter-clockwise from the photo's top is clockwise on the sky.
            const double FromTop = std::atan2(-Dx, -Dy) / Rad;
            Put(X, Y,
                SceneColour(Scene, 90 - ZenithAngle(Setup.Lens, Fraction),
                            Setup.Azimuth + FromTop));
        }
    std::vector<uint8_t> Jpeg;
    // Encoded at quality 85; the bytes are copied into the returned string.
    cv::imencode(".jpg", Photo, Jpeg, {cv::IMWRITE_JPEG_QUALITY, 85});
    return std::string(Jpeg.begin(), Jpeg.end());
}
