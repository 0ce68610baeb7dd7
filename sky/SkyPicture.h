// SPDX-License-Identifier: GPL-3.0-or-later
// A picture of the sky laid under a chart (a photo of the site's sky): asked for its colour in a
// direction, and warped onto a chart's mapping as a raster the canvas draws.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "sky/SkyColour.h"
#include "sky/SkyMapping.h"

// How much of the picture shows over the chart's background.
inline constexpr double SkyPictureOpacity = 0.6;

// Where a warped raster lies: the box of the chart it covers, in chart units, and how many raster
// pixels a chart unit takes along each side.
struct TRasterPlace {
    TSkyMapping Mapping;
    double Left = 0;
    double Top = 0;
    int32_t Width = 0;   // raster pixels
    int32_t Height = 0;  // raster pixels
    double PixelsPerUnit = 1;
    TColor Background = clWhite;
};

class TSkyPicture {
  public:
    TSkyPicture() = default;
    // A copy starts with nothing kept.
    TSkyPicture(const TSkyPicture&) {}
    TSkyPicture& operator=(const TSkyPicture&) = delete;
    virtual ~TSkyPicture() = default;

    // The picture's colour (0x00BBGGRR) at Elevation (degrees above the horizon) and compass
    // Azimuth (degrees from north through east); none where the picture does not show that
    // direction.
    virtual std::optional<TColor> ColourAt(double Elevation, double Compass) const = 0;

    // The raster of Place: each pixel the picture at the sky direction of its centre through the
    // mapping, at SkyPictureOpacity over the background and opaque; transparent off the sky and
    // where the picture shows nothing. The last one made is kept and handed out again while the
    // place stays the same, so a redraw costs only the drawing.
    std::shared_ptr<const TRaster> Warped(const TRasterPlace& Place) const;

  private:
    mutable std::mutex Mutex_;
    mutable std::optional<TRasterPlace> KeptPlace_;
    mutable std::shared_ptr<const TRaster> Kept_;
};

// Warps Picture over Place without keeping it.
TRaster WarpSkyPicture(const TSkyPicture& Picture, const TRasterPlace& Place);
