// SPDX-License-Identifier: GPL-3.0-or-later
// A horizon profile drawn point by point, as in the window's Draw mode: it starts from the profile
// shown, the points added can be taken back last first, and the start stays at hand for a cancel.
#pragma once

#include <cstddef>
#include <vector>

#include "horizon/HorizonProfile.h"

class THorizonSketch {
  public:
    explicit THorizonSketch(THorizonProfile Start = {});

    // Adds Point; one at an azimuth the profile holds already (360 is 0) replaces that point, so
    // a skyline is corrected by clicking again. A point that cannot be part of a profile (see
    // HorizonPointFault) is not added: false.
    bool Add(const THorizonPoint& Point);
    // Takes the last point added back, with whatever it replaced; false when none is left.
    bool TakeBack();

    size_t AddedCount() const { return Added_.size(); }
    const THorizonProfile& Profile() const { return Profile_; }
    const THorizonProfile& Start() const { return Start_; }

  private:
    THorizonProfile Start_;
    std::vector<THorizonPoint> Added_;  // in the order given
    THorizonProfile Profile_;           // Start_ with Added_ applied in order
    void Rebuild();
};
