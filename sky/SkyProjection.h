// SPDX-License-Identifier: GPL-3.0-or-later
// How a sun position is placed on a polar sky chart, and how a chart point is read back: the
// zenith in the centre, the horizon on the circle, south down, west left. The projection says
// how far from the centre a zenith angle stands.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

enum class TProjection {
    Equidistant,    // R z / 90: the classic charts
    Stereographic,  // R tan(z/2) / tan 45: shapes on the sky keep their shape
    Equisolid,      // R sin(z/2) / sin 45: equal areas of sky, equal areas of chart
    Orthographic,   // R sin z
};

inline constexpr TProjection AllProjections[] = {TProjection::Equidistant,
                                                 TProjection::Stereographic, TProjection::Equisolid,
                                                 TProjection::Orthographic};

// "equidistant", "stereographic", "equisolid", "orthographic".
const char* ProjectionName(TProjection Projection);
std::optional<TProjection> ProjectionByName(std::string_view Name);

// The distance from the centre of a point at zenith angle Zenith (degrees), as a fraction of the
// horizon radius: 0 at the zenith, 1 on the horizon. Below the horizon (Zenith > 90) every
// projection keeps growing past 1, so nothing under the horizon lands inside the circle; the
// orthographic one mirrors its sine about the horizon for that.
double RadiusFraction(TProjection Projection, double Zenith);
// The inverse for a fraction from 0 to 1: the zenith angle in degrees, 0 to 90.
double ZenithForRadiusFraction(TProjection Projection, double Fraction);

// Zenith point and horizon radius of a chart, in its own units.
struct TSkyFrame {
    int32_t Cx;
    int32_t Cy;
    int32_t R;
};

struct TSkyPoint {
    double X;
    double Y;
};

// Elevation and azimuth (degrees from south, west positive) to an unrounded chart point.
TSkyPoint SkyProjection(double Elevation, double Azimuth, const TSkyFrame& Frame,
                        TProjection Projection = TProjection::Equidistant);

// The radius of the elevation ring K (1 the horizon, 2 at 30 degrees, 3 at 60 degrees),
// rounded to whole chart units.
int32_t ElevationRingRadius(int32_t K, const TSkyFrame& Frame, TProjection Projection);

// What a point of the chart stands for.
struct TSkyReading {
    bool OnSky;        // within the horizon circle (on it included)
    double Elevation;  // degrees, 0 on the horizon, 90 at the zenith
    double Azimuth;    // degrees from south, west positive, in (-180, 180]
};

// Reads a chart point back into elevation and azimuth: pure geometry against the frame. Straight
// below the centre the azimuth is a negative zero; in the centre it is 90.
TSkyReading SkyReading(double X, double Y, const TSkyFrame& Frame,
                       TProjection Projection = TProjection::Equidistant);
