// SPDX-License-Identifier: GPL-3.0-or-later
// How far a traced profile lies from the skyline a photo was rendered from, at every whole
// compass azimuth but those within 2 degrees of a vertical edge (where a degree of azimuth is
// a jump of many degrees of elevation).
#pragma once

#include <vector>

#include "tests/photo/SyntheticSky.h"

struct TSkylineError {
    double Rms = 0;    // degrees of elevation
    double Max = 0;    // degrees of elevation
    int Compared = 0;  // azimuths compared
};

// Traced: the profile's elevation in degrees at compass azimuths 0, 1, ... 359.
TSkylineError CompareWithSkyline(const std::vector<double>& Traced, const TScene& Scene);
