// SPDX-License-Identifier: GPL-3.0-or-later
// From the sun's topocentric apparent direction to what the chart shows: elevation with and
// without refraction, and the two azimuths.
#pragma once

#include <erfa.h>
#include <erfam.h>

#include "solar/SiteSun.h"

struct TObservedSun {
    TSunPlace Place;
    double HourAngle = 0;  // local hour angle, degrees, west positive, (-180, 180]
};

// Cirs: the sun's apparent direction as seen from the site, CIRS axes, any length. Astrom: ERFA's
// terms for the site with the local Earth rotation angle of the instant (eraApco, or eraApio and
// eraAper) and no refraction constants; its diurnal aberration is applied here when it is set.
TObservedSun ObserveSun(const double Cirs[3], const eraASTROM& Astrom);

// What the observed place needs of a site, in the frame of its meridian: x from the Earth's centre
// through the site's meridian on the equator, y 90 degrees east of it, z to the north pole.
struct TSiteMeridian {
    double Position[3] = {0, 0, 0};  // the site from the Earth's centre, au (y is 0)
    double SinLatitude = 0;          // of the geodetic latitude
    double CosLatitude = 1;
    double DiurnalAberration = 0;  // the site's speed from the Earth's rotation, in units of c
};

// The sun's direction from a site, with the diurnal aberration, in two frames; not of unit length.
struct TSiteDirection {
    double Meridian[3];  // x through the site's meridian on the equator, y east, z north pole
    double Horizon[3];   // x to the south, y to the east, z to the zenith
};

// The sun's geocentric apparent position Geocentric (CIRS axes, au) turned by LocalAngle (the
// Earth rotation angle plus the site's east longitude, radians) into the site's meridian frame,
// au: what the site's latitude and height do not change.
void TurnToMeridian(const double Geocentric[3], double LocalAngle, double Meridian[3]);

// The sun's direction from Site: its geocentric position turned into the site's meridian frame
// (TurnToMeridian, au), less the site's position (parallax), with the diurnal aberration, and
// rotated into the horizon frame. With the turn, the closed forms of ERFA's CIRS-to-observed step
// without polar motion or refraction, and without its trip through spherical angles and back.
TSiteDirection SiteDirection(const double Meridian[3], const TSiteMeridian& Site);

// The observed place of that direction (no refraction in it: the apparent elevation adds
// Saemundsson's above SunriseElevation).
TSunPlace PlaceOfDirection(const TSiteDirection& Direction);

// The local hour angle of that direction, degrees, west positive, (-180, 180].
double HourAngleOfDirection(const TSiteDirection& Direction);

// Whether that direction's geometric elevation is above Limit, without its angles.
bool DirectionAbove(const TSiteDirection& Direction, const TElevationLimit& Limit);
