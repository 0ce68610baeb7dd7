// SPDX-License-Identifier: GPL-3.0-or-later
// The two azimuths the program speaks: from south, west positive (the sun model and the charts),
// and compass azimuth from true north through east (horizon profiles, the CSV's last column).
// Header only, so that every layer, the horizon's included, reaches it without linking the sun.
#pragma once

#include <cmath>

// Degrees from south, west positive (any finite value) to compass degrees in [0, 360).
inline double CompassFromSouthAzimuth(double FromSouth) {
    double Compass = FromSouth + 180;
    // fmod leaves a value within (-360, 360) as it is; most need none.
    if (!(std::fabs(Compass) < 360)) Compass = std::fmod(Compass, 360.0);
    if (Compass < 0) Compass += 360;
    return Compass >= 360 ? Compass - 360 : Compass;
}

// Compass degrees (any finite value) to degrees from south, west positive, in (-180, 180].
inline double SouthFromCompassAzimuth(double Compass) {
    double FromSouth = Compass - 180;
    if (!(std::fabs(FromSouth) < 360)) FromSouth = std::fmod(FromSouth, 360.0);
    if (FromSouth <= -180) FromSouth += 360;
    if (FromSouth > 180) FromSouth -= 360;
    return FromSouth;
}
