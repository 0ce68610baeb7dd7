// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a fisheye photo's image circle: the circle fitted to the edge of its bright region,
// inside the black border a circular fisheye leaves around it.
#pragma once

#include <string>

#include "photo/PhotoGeometry.h"
#include "photo/PhotoImage.h"

struct TCircleFind {
    TImageCircle Circle;  // pixels of the photo's plane
    std::string Error;    // why no circle was found (a photo without a black border); else empty
};

TCircleFind FindImageCircle(const TPhotoImage& Image);
