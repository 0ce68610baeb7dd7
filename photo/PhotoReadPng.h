// SPDX-License-Identifier: GPL-3.0-or-later
// A PNG decoded into a photo Reduction times smaller along each side, every photo pixel the mean
// of the file's Reduction x Reduction block (the blocks of the last row and column cut short by
// the image's edge). Row by row: what is held is the smaller photo and a few rows, never the
// file's whole image, but for an interlaced PNG, whose rows come complete only at its last pass.
#pragma once

#include <cstdint>
#include <opencv2/core.hpp>
#include <string_view>

// Reduction 1 to 8; the photo is ceil(width / Reduction) x ceil(height / Reduction), as stored
// (no EXIF orientation applied). Gray, palette, 16-bit and alpha PNGs come out as 8-bit colour,
// their alpha dropped. False, with Out empty, when the decoder gives up.
bool DecodePng(std::string_view Bytes, uint32_t Reduction, cv::Mat& Out);
