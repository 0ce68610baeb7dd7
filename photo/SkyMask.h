// SPDX-License-Identifier: GPL-3.0-or-later
// Which pixels of a photo show sky. A pixel is sky when it is bright and blue, or near white:
// its score, twice its blue less its red (0 to 510), reaches a threshold chosen for each photo
// from the histogram of its own scores by Otsu's method, and neither its red nor its green
// stands clearly above its blue (a reddish or greenish pixel is a roof, a wall, a leaf).
#pragma once

#include <cstdint>
#include <vector>

#include "photo/PhotoGeometry.h"
#include "photo/PhotoImage.h"

struct TSkyMask {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> NotSky;  // one byte a pixel, rows top to bottom: 255 not sky, 0 sky
    int32_t Threshold = 0;        // the score from which a pixel is sky
};

// Otsu's threshold for a histogram: the first value of the upper class, the one that best
// separates the two classes (the largest variance between them). 0 for an empty histogram.
int32_t OtsuThreshold(const std::vector<uint64_t>& Histogram);

// The sky of the photo. Only the pixels that show sky through the lens count toward the
// threshold: a fisheye's image circle, a panorama whole; outside the circle nothing is sky.
TSkyMask FindSky(const TPhotoImage& Image, const TPhotoGeometry& Geometry);
