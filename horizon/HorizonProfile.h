// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon profile of a site: how high buildings, trees and hills stand above the mathematical
// horizon in each compass direction, as points joined by straight lines in azimuth around the
// whole circle. An empty profile blocks nothing.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "horizon/HorizonSource.h"

// One point of the skyline.
struct THorizonPoint {
    double Azimuth = 0;    // compass azimuth, degrees from true north through east, 0 to 360
    double Elevation = 0;  // degrees above the mathematical horizon, -90 to 90, up positive
};

struct THorizonProfileBuild;

class THorizonProfile {
  public:
    // The empty profile: nothing stands above the horizon.
    THorizonProfile() = default;

    bool IsEmpty() const { return Points_.empty(); }

    // The points in strictly increasing azimuth, each in [0, 360). The drawing walks them in this
    // order and closes the outline from the last back to the first across north.
    const std::vector<THorizonPoint>& Points() const { return Points_; }

    // The skyline's elevation in degrees at a compass azimuth in degrees (any finite value; taken
    // modulo 360). Linear in azimuth between neighbouring points, across north from the last point
    // to the first; one point gives the same elevation all round. The empty profile gives -90.
    double ElevationAt(double CompassAzimuth) const;

    // Where the profile came from; unnamed unless set.
    const THorizonSource& Source() const { return Source_; }
    void SetSource(THorizonSource Source) { Source_ = std::move(Source); }

  private:
    friend THorizonProfileBuild BuildHorizonProfile(const std::vector<THorizonPoint>& Points);
    std::vector<THorizonPoint> Points_;
    THorizonSource Source_;
};

// A profile built from points in any order, or why it cannot be.
struct THorizonProfileBuild {
    THorizonProfile Profile;
    std::string Error;      // empty when the points make a profile; else what is wrong
    size_t BadPoint = 0;    // the index of the point Error names (of two, the later)
    size_t OtherPoint = 0;  // for an azimuth given twice, the earlier point; else BadPoint
};

// Why a point cannot be part of a profile, or an empty text when it can: its azimuth must be a
// finite number from 0 to 360, its elevation one from -90 to 90.
std::string HorizonPointFault(const THorizonPoint& Point);

// Checks and sorts the points. Azimuth 360 is north, the same as 0. The same azimuth twice with
// the same elevation counts once; with two elevations it is an error: a straight skyline between
// points cannot hold a vertical edge, which is two azimuths a little apart (119.9 and 120).
// No points give the empty profile.
THorizonProfileBuild BuildHorizonProfile(const std::vector<THorizonPoint>& Points);
