// SPDX-License-Identifier: GPL-3.0-or-later
// The sun's geocentric apparent position at evenly spaced nodes over one year, and the cubic
// through the four nodes around an instant: the part of the sun's place that does not depend on
// the site and changes slowly, computed once per year by the full chain.
#pragma once

#include <array>
#include <vector>

#include "solar/SiteSun.h"

class TSunYearNodes {
  public:
    // Three days apart: the cubic's error stays near 0.05 arcseconds (the Moon's pull on the
    // Earth and the fortnightly nutation are the fastest terms), a hundred times below what the
    // chart needs, and the year costs some 125 runs of the full chain.
    static constexpr double StepSeconds = 3 * 86400.0;
    // Days covered before 1 January and after 31 December: every local day of the year, in any
    // zone (UTC-12 to UTC+14, and daylight saving time), lies inside.
    static constexpr int MarginDays = 3;

    explicit TSunYearNodes(int Year);

    int Year() const { return Year_; }
    bool LeapSecondsUncertain() const { return LeapSecondsUncertain_; }

    // The span in which Interpolate may be asked, UTC seconds since 1970.
    TUtcInterval Covered() const { return Covered_; }
    bool Covers(double Utc) const {
        return Utc >= double(Covered_.Start) && Utc <= double(Covered_.End);
    }

    // The sun's geocentric apparent position at Utc (inside Covered), CIRS axes, au.
    void Interpolate(double Utc, double Cirs[3]) const;

  private:
    int Year_;
    bool LeapSecondsUncertain_ = false;
    double FirstNode_ = 0;  // UTC of node 0
    TUtcInterval Covered_;
    std::vector<std::array<double, 3>> Nodes_;
};

// Seconds since 1970 of 1 January of Year, 00:00 UTC.
double YearStartUtc(int Year);
