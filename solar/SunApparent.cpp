// SPDX-License-Identifier: GPL-3.0-or-later
// The sun's apparent place by ERFA's full chain, geocentric and for a site.
#include "solar/SunApparent.h"

#include "solar/UtcScales.h"

namespace {

// What the chain needs of the Earth at an instant, all from ERFA.
struct TEarthTerms {
    double Pvh[2][3];            // heliocentric position and velocity, au, au/day
    double Pvb[2][3];            // barycentric position and velocity, au, au/day
    double X = 0, Y = 0, S = 0;  // the CIP and the CIO locator, radians (IAU 2006/2000A)
    double Theta = 0;            // Earth rotation angle, radians
    double Sp = 0;               // TIO locator, radians
};

TEarthTerms EarthTerms(const TErfaTimes& T) {
    TEarthTerms E;
    // eraEpv00 warns (status 1) only outside 1900-2100, where it is still usable.
    eraEpv00(T.Tt1, T.Tt2, E.Pvh, E.Pvb);
    double Npb[3][3];
    eraPnm06a(T.Tt1, T.Tt2, Npb);
    eraBpn2xy(Npb, &E.X, &E.Y);
    E.S = eraS06(T.Tt1, T.Tt2, E.X, E.Y);
    E.Theta = eraEra00(T.Ut11, T.Ut12);
    E.Sp = eraSp00(T.Tt1, T.Tt2);
    return E;
}

}  // namespace

TApparentSun ApparentSun(const eraASTROM& Astrom, const double Pvh[2][3], const double Pvb[2][3],
                         double* Gcrs) {
    // The observer sees the sun where it was one light time ago. ERFA has no light-time routine
    // for a body; over 8 minutes the sun's barycentric motion (about 13 m/s) is straight.
    double SunPv[2][3];  // barycentric: the Earth's barycentric less its heliocentric
    eraPvmpv(const_cast<double(*)[3]>(Pvb), const_cast<double(*)[3]>(Pvh), SunPv);
    const double LightTimeDays = Astrom.em * ERFA_AULT / ERFA_DAYSEC;
    double Geometric[3];  // observer to the retarded sun, au
    for (int i = 0; i < 3; ++i)
        Geometric[i] = -Astrom.eh[i] * Astrom.em - SunPv[1][i] * LightTimeDays;

    TApparentSun Sun;
    double Unit[3];
    eraPn(Geometric, &Sun.DistanceAu, Unit);
    double Aberrated[3];
    eraAb(Unit, const_cast<double*>(Astrom.v), Astrom.em, Astrom.bm1, Aberrated);
    if (Gcrs) eraCp(Aberrated, Gcrs);
    eraRxp(const_cast<double(*)[3]>(Astrom.bpn), Aberrated, Sun.Direction);
    return Sun;
}

TGeocentricSun GeocentricSun(double Utc) {
    const TErfaTimes T = ErfaTimes(Utc);
    TEarthTerms E = EarthTerms(T);
    eraASTROM Astrom;
    eraApci(T.Tt1, T.Tt2, E.Pvb, E.Pvh[0], E.X, E.Y, E.S, &Astrom);
    TGeocentricSun Sun;
    Sun.Cirs = ApparentSun(Astrom, E.Pvh, E.Pvb, Sun.Gcrs);
    Sun.Tt1 = T.Tt1;
    Sun.Tt2 = T.Tt2;
    Sun.LeapSecondsUncertain = T.LeapSecondsUncertain;
    return Sun;
}

TObservedSun ObserveExact(const TSite& Site, double Utc) {
    const TErfaTimes T = ErfaTimes(Utc);
    TEarthTerms E = EarthTerms(T);
    eraASTROM Astrom;
    // No polar motion is known, as no UT1-UTC is; refraction is added afterwards, so none here.
    eraApco(T.Tt1, T.Tt2, E.Pvb, E.Pvh[0], E.X, E.Y, E.S, E.Theta, Site.Longitude * ERFA_DD2R,
            Site.Latitude * ERFA_DD2R, Site.Height, 0, 0, E.Sp, 0, 0, &Astrom);
    const TApparentSun Sun = ApparentSun(Astrom, E.Pvh, E.Pvb);
    return ObserveSun(Sun.Direction, Astrom);
}

TSunPlace SunPlaceExact(const TSite& Site, double Utc) {
    return ObserveExact(Site, Utc).Place;
}
