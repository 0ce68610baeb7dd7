// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizon/HorizonSketch.h"

#include <algorithm>
#include <utility>

namespace {

double NorthAsZero(double Azimuth) {
    return Azimuth == 360 ? 0 : Azimuth;
}

}  // namespace

THorizonSketch::THorizonSketch(THorizonProfile Start)
    : Start_(std::move(Start)), Profile_(Start_) {}

bool THorizonSketch::Add(const THorizonPoint& Point) {
    if (!HorizonPointFault(Point).empty()) return false;
    Added_.push_back({NorthAsZero(Point.Azimuth), Point.Elevation});
    Rebuild();
    return true;
}

bool THorizonSketch::TakeBack() {
    if (Added_.empty()) return false;
    Added_.pop_back();
    Rebuild();
    return true;
}

void THorizonSketch::Rebuild() {
    std::vector<THorizonPoint> Points = Start_.Points();
    for (const THorizonPoint& Point : Added_) {
        std::erase_if(Points, [&](const THorizonPoint& P) { return P.Azimuth == Point.Azimuth; });
        Points.push_back(Point);
    }
    // Unique azimuths of good points: the build cannot fail.
    Profile_ = BuildHorizonProfile(Points).Profile;
}
