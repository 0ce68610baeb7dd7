// SPDX-License-Identifier: GPL-3.0-or-later
// Aligning a photo under a chart by hand: a drag on the chart, from one chart point to another,
// moves, scales or turns the photo so that what lay under the pointer at the press follows it.
// Chart points are the chart's own units (screen pixels in the window); geometries as
// PhotoGeometry.h says (photo pixels, compass azimuths in degrees from north through east).
#pragma once

#include <optional>

#include "photo/PhotoGeometry.h"
#include "sky/SkyMapping.h"

enum class TAlignGrab {
    Centre,  // fisheye: the circle's centre; panorama: the horizon row and the turn
    Edge,    // fisheye only: the circle's radius
    Turn,    // the photo's azimuth
};

// What a press at Point takes hold of: on the polar chart the inner half of the horizon circle
// holds the centre, the outer half a fisheye's edge, outside it the turn; on the rectangular
// chart always the centre.
TAlignGrab GrabAt(const TSkyMapping& Mapping, const TPhotoGeometry& Geometry, TSkyPoint Point);

// The point the keys drag from: the zenith of a fisheye on the polar chart, else a point of the
// sky in the chart's middle.
TSkyPoint KeyGrabPoint(const TSkyMapping& Mapping, const TPhotoGeometry& Geometry);

// AtPress dragged by Grab from From to To.
TPhotoGeometry Dragged(const TPhotoGeometry& AtPress, TAlignGrab Grab, const TSkyMapping& Mapping,
                       TSkyPoint From, TSkyPoint To);

// Turned clockwise seen from above (compass azimuths growing) by Degrees; the azimuth kept in
// [0, 360).
TPhotoGeometry Turned(const TPhotoGeometry& Geometry, double Degrees);

// A fisheye's circle radius times Factor, its centre kept; a panorama unchanged.
TPhotoGeometry Scaled(const TPhotoGeometry& Geometry, double Factor);

// The compass azimuth (degrees) of a chart point: on the polar chart also outside the horizon
// circle, by its direction from the zenith.
double ChartCompass(const TSkyMapping& Mapping, TSkyPoint Point);

// The photo point shown at a chart point; none off the sky.
std::optional<TPhotoPoint> PhotoUnder(const TSkyMapping& Mapping, const TPhotoGeometry& Geometry,
                                      TSkyPoint Point);
