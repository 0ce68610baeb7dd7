// SPDX-License-Identifier: GPL-3.0-or-later
// The sun's apparent place from ERFA's full chain: the Earth's position and velocity, light time,
// aberration, precession-nutation and Earth rotation. The reference every faster path is checked
// against, and the source of the year's nodes.
#pragma once

#include <erfa.h>
#include <erfam.h>

#include "solar/SiteSun.h"
#include "solar/SunObserved.h"

// The sun as one observer sees it at one instant, in CIRS axes (the true equator of date, the
// celestial intermediate origin).
struct TApparentSun {
    double Direction[3] = {0, 0, 0};  // apparent direction, unit vector
    double DistanceAu = 0;            // sun to observer, astronomical units
};

// The sun seen from the Earth's centre at Utc (seconds since 1970): the apparent direction with
// the annual aberration and light time, no parallax, no diurnal aberration.
struct TGeocentricSun {
    TApparentSun Cirs;
    double Gcrs[3] = {0, 0, 0};  // the same apparent direction in GCRS axes, unit vector
    double Tt1 = 0, Tt2 = 0;     // the instant in TT, Julian date
    bool LeapSecondsUncertain = false;
};
TGeocentricSun GeocentricSun(double Utc);

// The sun's apparent direction for the observer whose ERFA terms Astrom holds (from eraApci for
// the geocentre or eraApco for a site), given the Earth's heliocentric and barycentric position
// and velocity Pvh, Pvb (au, au/day, from eraEpv00). Gcrs, when not null, receives the direction
// before the rotation into the CIRS.
TApparentSun ApparentSun(const eraASTROM& Astrom, const double Pvh[2][3], const double Pvb[2][3],
                         double* Gcrs = nullptr);

// The sun observed from Site at Utc by the full chain (about 75 us): SunPlaceExact with the
// local hour angle.
TObservedSun ObserveExact(const TSite& Site, double Utc);
