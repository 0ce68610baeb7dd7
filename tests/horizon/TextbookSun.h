// SPDX-License-Identifier: GPL-3.0-or-later
// A sun for the tests, straight from the textbook: one declination for the whole day, the hour
// angle turning 15 degrees an hour from local solar noon, the mathematical horizon, no
// refraction. Time is seconds from local solar midnight.
#pragma once

#include "horizon/SunHours.h"

struct TTextbookSun {
    double Latitude = 0;     // degrees, north positive
    double Declination = 0;  // degrees, north positive

    // Elevation (degrees, up positive) and compass azimuth (degrees from north through east).
    TTrackSample At(double Seconds) const;

    // The track the solver asks.
    TSunTrack Track() const;

    // The instants, seconds from solar midnight, at which the sun's centre stands at Elevation
    // degrees before and after noon. False when it never gets that high, or never that low
    // (then Rise is 0 and Set 86400).
    bool CrossesElevation(double Elevation, double& Rise, double& Set) const;

    // [Rise, Set] for the solver: the sunrise and sunset, the whole day when the sun never sets,
    // an empty interval when it never rises.
    void UpInterval(double& From, double& To) const;
};
