// SPDX-License-Identifier: GPL-3.0-or-later
// Photos of a known skyline, rendered by the tests with their own geometry: the lens formulas
// and the mirror are written out here again, so the code under test is checked against them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Colours are red, green, blue.
struct TRgb {
    double R, G, B;
};

// One obstacle: between two compass azimuths (degrees, From < To, neither crossing north) its
// top is Top(azimuth) degrees high.
struct TObstacle {
    double From;
    double To;
    double (*Top)(double Azimuth);
    TRgb Colour;
};

struct TCloud {
    double Azimuth, Elevation;     // centre, degrees
    double HalfWidth, HalfHeight;  // degrees of azimuth and elevation
};

struct TScene {
    std::vector<TObstacle> Obstacles;  // the front one first
    std::vector<TCloud> Clouds;
    // The skyline's elevation at a compass azimuth: the highest obstacle there, 0 if none.
    double Skyline(double Azimuth) const;
    // The azimuths where the skyline jumps.
    std::vector<double> Edges() const;
};

// A street: two buildings, a dark one and a mid-grey one with a sloping roof, a tree line and a
// hill all round. With Clouds, a few white clouds stand clear of it.
TScene Street(bool Clouds);

enum class TRenderLens { Equidistant, Stereographic, Equisolid, Orthographic, Panorama };

struct TRenderSetup {
    TRenderLens Lens = TRenderLens::Equisolid;
    int32_t Width = 3000;   // pixels
    int32_t Height = 3000;  // pixels
    // Fisheye: the image circle's centre and radius, pixels (pixel I's centre at I + 0.5).
    double Cx = 1500, Cy = 1500, R = 1400;
    // Fisheye: the compass azimuth of the photo's top; panorama: that of its left edge.
    double Azimuth = 0;
    double NoiseSigma = 5;  // grey levels
    uint32_t Seed = 1;
};

// A small fisheye: 600 pixels square, its image circle (300, 300, radius 280) well inside the
// photo, its top toward compass 30.
TRenderSetup SmallFisheye(TRenderLens Lens);

// The photo as JPEG bytes at quality 85. A panorama is 360 degrees across its width, with the
// horizon half way down.
std::string RenderSkyPhoto(const TScene& Scene, const TRenderSetup& Setup);
