// SPDX-License-Identifier: GPL-3.0-or-later
// How the pixels of a photo of the sky map onto the sky, both ways.
//
// Positions in a photo are points of its plane as displayed (EXIF orientation applied), in
// pixels: x to the right from the left edge, y down from the top edge; pixel (I, J) has its
// centre at (I + 0.5, J + 0.5). Azimuths are compass azimuths in degrees, from true north
// through east, in [0, 360); elevations are degrees above the mathematical horizon.
//
// A fisheye looked straight up: the zenith is in the circle's centre, the horizon on the circle,
// and a point at distance r from the centre has the zenith angle z with r = R f(z) / f(90), f the
// lens's projection. Seen from below, east lies to the left of north: a point's compass azimuth
// is the photo's azimuth plus its angle counter-clockwise from the photo's top, seen from the
// centre. A panorama is equirectangular, 360 degrees across its width and as many degrees per
// pixel down it, its azimuth growing to the right.
#pragma once

#include <optional>
#include <string_view>

#include "sky/SkyProjection.h"

enum class TPhotoLens {
    Equidistant,
    Stereographic,
    Equisolid,
    Orthographic,
    Panorama,
};

inline constexpr TPhotoLens AllPhotoLenses[] = {TPhotoLens::Equidistant, TPhotoLens::Stereographic,
                                                TPhotoLens::Equisolid, TPhotoLens::Orthographic,
                                                TPhotoLens::Panorama};

// The projection names of the chart, and "panorama".
const char* PhotoLensName(TPhotoLens Lens);
std::optional<TPhotoLens> PhotoLensByName(std::string_view Name);
bool IsFisheye(TPhotoLens Lens);
// The chart projection a fisheye lens follows; Equidistant for the panorama, which has none.
TProjection LensProjection(TPhotoLens Lens);

// A fisheye's image circle: where the zenith angle is 90 degrees. Pixels of the photo's plane.
struct TImageCircle {
    double Cx = 0;
    double Cy = 0;
    double R = 0;
};

// Whether at least half of the circle's disc lies on a photo of Width x Height pixels. A trace
// walks the circle's radius, so only such a circle is traced: its radius is then at most
// sqrt(2 Width Height / pi), and a circle of any other size or place is refused.
bool CircleMostlyOnPhoto(const TImageCircle& Circle, double Width, double Height);

struct TPhotoGeometry {
    TPhotoLens Lens = TPhotoLens::Equisolid;
    TImageCircle Circle;  // fisheye only
    double Width = 0;     // panorama only: the photo's width in pixels, 360 degrees
    double HorizonY = 0;  // panorama only: the y of elevation 0 (row Y's centre is Y + 0.5)
    // Fisheye: the compass azimuth the photo's top looks toward. Panorama: the compass azimuth
    // of the photo's left edge. Degrees.
    double Azimuth = 0;
};

struct TPhotoPoint {
    double X = 0;
    double Y = 0;
};

struct TPhotoSky {
    double Elevation = 0;  // degrees; on a fisheye 0 to 90 inside the circle
    double Azimuth = 0;    // compass azimuth, degrees in [0, 360)
    bool InPhoto = false;  // fisheye: within the image circle (on it included); panorama: always
};

// The sky at a point of the photo's plane. Outside a fisheye's circle the elevation is that of
// the circle's edge, 0, and InPhoto is false; in the circle's very centre the azimuth is the
// photo's azimuth.
TPhotoSky PhotoPointSky(const TPhotoGeometry& Geometry, TPhotoPoint Point);

// The point of the photo's plane that shows the sky at Elevation and compass Azimuth (degrees).
// A panorama gives the x within [0, Width); a fisheye the point on its circle's plane, outside the
// circle for elevations below 0.
TPhotoPoint SkyPhotoPoint(const TPhotoGeometry& Geometry, double Elevation, double Azimuth);
