// SPDX-License-Identifier: GPL-3.0-or-later
// The observed place of the sun from its CIRS direction: by ERFA's CIRS-to-observed step, or by
// its closed forms from the geocentric position for a site whose terms are ready.
#include "solar/SunObserved.h"

#include <cmath>

#include "solar/CompassAzimuth.h"

namespace {

// Degrees in [0, 360) of an angle in [0, 2 pi), which may round to 360.
double CompassDegrees(double Radians) {
    const double Degrees = Radians * ERFA_DR2D;
    return Degrees >= 360 ? Degrees - 360 : Degrees;
}

// Degrees in (-180, 180] of an angle in [-360, 360].
double HalfTurnDegrees(double Degrees) {
    if (Degrees <= -180) Degrees += 360;
    if (Degrees > 180) Degrees -= 360;
    return Degrees;
}

// The chart's place from the zenith distance and the compass azimuth, radians.
TSunPlace PlaceOf(double Zenith, double Azimuth) {
    TSunPlace P;
    P.Elevation = 90 - Zenith * ERFA_DR2D;
    P.ApparentElevation = ApparentElevation(P.Elevation);
    P.CompassAzimuth = CompassDegrees(Azimuth);
    P.Azimuth = SouthFromCompassAzimuth(P.CompassAzimuth);
    return P;
}

}  // namespace

void TurnToMeridian(const double Geocentric[3], double LocalAngle, double Meridian[3]) {
    const double S = std::sin(LocalAngle), C = std::cos(LocalAngle);
    Meridian[0] = C * Geocentric[0] + S * Geocentric[1];
    Meridian[1] = -S * Geocentric[0] + C * Geocentric[1];
    Meridian[2] = Geocentric[2];
}

TSiteDirection SiteDirection(const double Meridian[3], const TSiteMeridian& Site) {
    const double X = Meridian[0] - Site.Position[0];
    const double Y = Meridian[1] - Site.Position[1];
    const double Z = Meridian[2] - Site.Position[2];
    // The site moves east, along y. ERFA also scales all three components by 1 - v y, which
    // changes no angle and is left out.
    const double Inverse = 1 / std::sqrt(X * X + Y * Y + Z * Z);
    TSiteDirection D;
    D.Meridian[0] = X * Inverse;
    D.Meridian[1] = Y * Inverse + Site.DiurnalAberration;
    D.Meridian[2] = Z * Inverse;
    D.Horizon[0] = Site.SinLatitude * D.Meridian[0] - Site.CosLatitude * D.Meridian[2];
    D.Horizon[1] = D.Meridian[1];
    D.Horizon[2] = Site.CosLatitude * D.Meridian[0] + Site.SinLatitude * D.Meridian[2];
    return D;
}

TSunPlace PlaceOfDirection(const TSiteDirection& D) {
    const double X = D.Horizon[0], Y = D.Horizon[1], Z = D.Horizon[2];
    const double Azimuth = X == 0 && Y == 0 ? 0 : std::atan2(Y, -X);  // compass, radians
    const double Zenith = std::atan2(std::sqrt(X * X + Y * Y), Z);
    return PlaceOf(Zenith, Azimuth < 0 ? Azimuth + ERFA_D2PI : Azimuth);
}

double HourAngleOfDirection(const TSiteDirection& D) {
    return HalfTurnDegrees(-std::atan2(D.Meridian[1], D.Meridian[0]) * ERFA_DR2D);
}

TElevationLimit::TElevationLimit(double Elevation)
    : Degrees(Elevation), Sine(std::sin(Elevation * ERFA_DD2R)) {}

bool DirectionAbove(const TSiteDirection& D, const TElevationLimit& Limit) {
    const double X = D.Horizon[0], Y = D.Horizon[1], Z = D.Horizon[2];
    return Z > Limit.Sine * std::sqrt(X * X + Y * Y + Z * Z);
}

TObservedSun ObserveSun(const double Cirs[3], const eraASTROM& Astrom) {
    double Ri = 0, Di = 0;
    eraC2s(const_cast<double*>(Cirs), &Ri, &Di);
    double Azimuth = 0, Zenith = 0, HourAngle = 0, Declination = 0, RightAscension = 0;
    // ERFA's signature lacks const; eraAtioq only reads the terms. It gives the azimuth in
    // [0, 2 pi) and the hour angle in [-pi, pi].
    eraAtioq(Ri, Di, const_cast<eraASTROM*>(&Astrom), &Azimuth, &Zenith, &HourAngle, &Declination,
             &RightAscension);

    TObservedSun Sun;
    Sun.Place = PlaceOf(Zenith, Azimuth);
    Sun.HourAngle = HalfTurnDegrees(HourAngle * ERFA_DR2D);
    return Sun;
}
