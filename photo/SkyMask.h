// SPDX-License-Identifier: GPL-3.0-or-later
// Which pixels of a photo show sky. A pixel is sky when it is bright and blue, or near white:
// its score, twice its blue less its red (0 to 510), reaches a threshold chosen for each photo
// from the histogram of its own scores by Otsu's method, and neither its red nor its green
// stands clearly above its blue (a reddish or greenish pixel is a roof, a wall, a leaf).
//
// Otsu's threshold splits any histogram, even one of a single kind of pixel: a clear sky's
// gradient, a lens cap's black. So the split counts only when its two classes lie well apart;
// else the photo shows one thing, sky when it is bright, nothing of the sky when it is not. Nor is
// a class sky when it is dark: the brighter one must be bright too.
#pragma once

#include <cstdint>
#include <vector>

#include "photo/PhotoGeometry.h"
#include "photo/PhotoImage.h"

// What a photo's scores show.
enum class TSkyFinding {
    SkyAndMore,  // sky, and what is not: the mask tells them apart
    OnlySky,     // one bright kind of pixel: sky all over, nothing standing in it
    NoSky,       // nothing bright enough to be sky
};

// The least distance between the mean scores of the two classes for them to be two: a clear
// sky's own gradient from the pale horizon to the deep blue zenith stays well within it, the
// lightest walls and roofs against the sky lie beyond it.
inline constexpr double MinClassDistance = 48;
// The least mean score of sky: a light grey of 160, or a darker blue.
inline constexpr double MinSkyScore = 160;

struct TSkyMask {
    TSkyFinding Finding = TSkyFinding::SkyAndMore;
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> NotSky;  // one byte a pixel, rows top to bottom: 255 not sky, 0 sky
    int32_t Threshold = 0;        // the score from which a pixel is sky
    // OnlySky: every pixel through the lens that is not tinted is sky; NoSky: none is.
};

// Otsu's threshold for a histogram: the first value of the upper class, the one that best
// separates the two classes (the largest variance between them). 0 for an empty histogram.
int32_t OtsuThreshold(const std::vector<uint64_t>& Histogram);

// The sky of the photo. Only the pixels that show sky through the lens count toward the
// threshold: a fisheye's image circle, a panorama whole; outside the circle nothing is sky.
// Finding says whether the photo shows sky at all, and whether anything else.
TSkyMask FindSky(const TPhotoImage& Image, const TPhotoGeometry& Geometry);
