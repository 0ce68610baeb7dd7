// SPDX-License-Identifier: GPL-3.0-or-later
// Colours and rasters as the charts and the sky's pictures share them: a photo warped onto a
// chart's mapping is a raster of these colours, which the chart's canvas draws.
#pragma once

#include <cstdint>
#include <vector>

// A colour as 0x00BBGGRR.
using TColor = uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clRed = 0x0000FF;

// Pixels drawn stretched over a box: rows top to bottom, pixels left to right, each 0xAABBGGRR
// with A 0 for transparent and 255 for opaque.
struct TRaster {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint32_t> Pixels;
};
