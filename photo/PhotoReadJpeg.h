// SPDX-License-Identifier: GPL-3.0-or-later
// A JPEG decoded by libjpeg-turbo Reduction times smaller along each side by the decoder's own
// scaled decoding, so only the smaller photo is ever held.
#pragma once

#include <cstdint>
#include <opencv2/core.hpp>
#include <string_view>

// Reduction 1, 2, 4 or 8; the photo is ceil(width / Reduction) x ceil(height / Reduction), as
// stored (no EXIF orientation applied), blue, green, red. Gray JPEGs come out as colour; CMYK and
// YCCK ones (stored inverted, as Adobe writes them) are turned to colour by their black. False,
// with Out empty, when the decoder gives up; a damaged scan it reads past is a photo still.
bool DecodeJpeg(std::string_view Bytes, uint32_t Reduction, cv::Mat& Out);
