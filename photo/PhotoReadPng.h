// SPDX-License-Identifier: GPL-3.0-or-later
// A PNG decoded row by row into a photo Reduction times smaller along each side, every photo pixel
// the mean of the file's Reduction x Reduction block (the blocks of the last row and column cut
// short by the image's edge): what is held is the smaller photo and a few rows, never the file's
// whole image.
#pragma once

#include <cstdint>
#include <opencv2/core.hpp>
#include <string_view>

enum class TPngReduced {
    Read,        // Out holds the photo, blue, green, red
    Interlaced,  // an interlaced PNG cannot be read a row at a time; nothing was decoded
    Damaged,     // the decoder gave up
};

// Reduction 1 to 8; the photo is ceil(width / Reduction) x ceil(height / Reduction), as stored
// (no EXIF orientation applied). Gray, palette, 16-bit and alpha PNGs come out as 8-bit colour,
// their alpha dropped.
TPngReduced DecodePngReduced(std::string_view Bytes, uint32_t Reduction, cv::Mat& Out);
