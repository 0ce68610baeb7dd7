// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/irradiance/MinuteSums.h"

#include <algorithm>
#include <cmath>

#include "../clock/ClockTestSupport.h"

namespace {

// Factor from degrees to radians.
constexpr double Deg = 3.14159265358979323846 / 180;

// The clear sky's month constants A (W/m^2), B, C as published.
constexpr double Ashrae[12][3] = {{1230, 0.142, 0.058}, {1215, 0.144, 0.060}, {1186, 0.156, 0.071},
                                  {1136, 0.180, 0.097}, {1104, 0.196, 0.121}, {1088, 0.205, 0.134},
                                  {1085, 0.207, 0.136}, {1107, 0.201, 0.122}, {1151, 0.177, 0.092},
                                  {1192, 0.160, 0.073}, {1221, 0.149, 0.063}, {1233, 0.142, 0.057}};

// Perez 1990, all sites composite: epsilon's lower bin edges, then f11 .. f23 per bin.
constexpr double EpsilonLow[8] = {1, 1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2};
constexpr double PerezF[8][6] = {
    {-0.0083117, 0.5877285, -0.0620636, -0.0596012, 0.0721249, -0.0220216},
    {0.1299457, 0.6825954, -0.1513752, -0.0189325, 0.0659650, -0.0288748},
    {0.3296958, 0.4868735, -0.2210958, 0.0554140, -0.0639588, -0.0260542},
    {0.5682053, 0.1874525, -0.2951290, 0.1088631, -0.1519229, -0.0139754},
    {0.8730280, -0.3920403, -0.3616149, 0.2255647, -0.4620442, 0.0012448},
    {1.1326077, -1.2367284, -0.4118494, 0.2877813, -0.8230357, 0.0558651},
    {1.0601591, -1.5999137, -0.3589221, 0.2642124, -1.1272340, 0.1310694},
    {0.6777470, -0.3272588, -0.2504286, 0.1561313, -1.3765031, 0.2506212}};

// Gives 1 for 1 January, counting whole days between UTC midnights: 1 February is 31 days later,
// so 32.
int DayOfYear(const TCivilDate& D) {
    return int((Utc(D.Year, D.Month, D.Day) - Utc(D.Year, 1, 1)) / 86400) + 1;
}

// Sets the coefficients F1 (circumsolar share) and F2 (horizon band) that PlainSums uses. With no
// diffuse light or the sun at or below the horizon, they keep their defaults.
void SetPerez(TPlainInstant& I, int Day) {
    // The air mass and Epsilon divide by terms that need the sun up and Dhi above zero.
    if (I.Dhi <= 0 || I.Elevation <= 0) return;
    const double Z = (90 - I.Elevation) * Deg;
    const double AirMass =
        1 / (std::cos(Z) + 0.50572 * std::pow(96.07995 - (90 - I.Elevation), -1.6364));
    // Outside varies over the year with the day number. Delta, the sky's brightness, is the
    // diffuse light times the air mass divided by it.
    const double Outside = 1367 * (1 + 0.033 * std::cos(2 * 3.14159265358979323846 * Day / 365));
    const double Delta = I.Dhi * AirMass / Outside;
    const double Z3 = 1.041 * Z * Z * Z;
    // With no beam (Dni 0), Epsilon is (1+Z3)/(1+Z3) = 1, an overcast sky.
    const double Epsilon = ((I.Dhi + I.Dni) / I.Dhi + Z3) / (1 + Z3);
    // Picks the highest bin whose lower edge is at or below Epsilon. For example, 3 falls in bin 5
    // (2.8 to 4.5), and anything below 1 ends in bin 0.
    int Bin = 7;
    while (Bin > 0 && Epsilon < EpsilonLow[Bin]) --Bin;
    const double* F = PerezF[Bin];
    // F1 is floored at zero; F2 may stay negative.
    I.F1 = std::max(0.0, F[0] + F[1] * Delta + F[2] * Z);
    I.F2 = F[3] + F[4] * Delta + F[5] * Z;
}

}  // namespace

// The year's total of the twelve months, kWh/m^2.
double TPlainMonths::YearUnshaded() const {
    double S = 0;
    for (double V : Unshaded) S += V;
    return S;
}
double TPlainMonths::YearShaded() const {
    double S = 0;
    for (double V : Shaded) S += V;
    return S;
}

// Steps minute by minute from the start of the clock's local 1 January to the end of 31 December,
// placing the sun at each minute's middle (+30 s). Minutes with the sun at or below the horizon
// are dropped. Each minute's month is taken from its local date.
std::vector<TPlainInstant> PlainClearSkyMinutes(const TSite& Site, const TChartClock& Clock) {
    const int Year = Clock.Year();
    const TSiteSun Sun(Site, Year);
    const int64_t From = Clock.LocalDay({Year, 1, 1}).Start;
    const int64_t To = Clock.LocalDay({Year, 12, 31}).End;
    std::vector<TPlainInstant> Out;
    for (int64_t T = From; T < To; T += 60) {
        const double Middle = double(T) + 30;
        const TSunPlace P = Sun.Place(Middle);
        if (P.ApparentElevation <= 0) continue;
        const TCivilDate Date = Clock.LocalTime(T + 30).Date;
        TPlainInstant I;
        I.Month = Date.Month;
        I.Elevation = P.ApparentElevation;
        I.Compass = P.CompassAzimuth;
        // With a weight of a sixtieth of an hour, W/m^2 times Hours gives Wh/m^2 for the minute.
        I.Hours = 1.0 / 60;
        const double* K = Ashrae[Date.Month - 1];
        // Clear-sky beam from the month's constants: K[0]·exp(-K[1]/sin elevation). Diffuse is
        // K[2] times the beam, and global is the beam on a level surface plus the diffuse.
        I.Dni = K[0] * std::exp(-K[1] / std::sin(I.Elevation * Deg));
        I.Dhi = K[2] * I.Dni;
        I.Ghi = I.Dni * std::sin(I.Elevation * Deg) + I.Dhi;
        SetPerez(I, DayOfYear(Date));
        Out.push_back(I);
    }
    return Out;
}

// Turns weather-file hours into instants. Instants are kept even with the sun below the horizon,
// where SetPerez leaves F1 and F2 unset.
std::vector<TPlainInstant> PlainWeatherHours(const TSite& Site, const TChartClock& Clock,
                                             double FileZoneHours,
                                             const std::vector<TPlainWeatherHour>& Hours) {
    const int Year = Clock.Year();
    const TSiteSun Sun(Site, Year);
    const int64_t From = Clock.LocalDay({Year, 1, 1}).Start;
    const int64_t To = Clock.LocalDay({Year, 12, 31}).End;
    std::vector<TPlainInstant> Out;
    for (const TPlainWeatherHour& H : Hours) {
        // The hour ends at H.Hour:00 of the file's standard time.
        const double Middle =
            double(Utc(Year, H.Month, H.Day)) + (H.Hour - 0.5) * 3600 - FileZoneHours * 3600;
        // Hours whose middle falls outside the clock's local year are skipped (half-open range).
        if (Middle < double(From) || Middle >= double(To)) continue;
        const TSunPlace P = Sun.Place(Middle);
        const TCivilDate Date = Clock.LocalTime(int64_t(std::floor(Middle))).Date;
        TPlainInstant I;
        I.Month = Date.Month;
        I.Elevation = P.ApparentElevation;
        I.Compass = P.CompassAzimuth;
        I.Hours = 1;
        I.Dni = H.Dni;
        I.Dhi = H.Dhi;
        I.Ghi = H.Ghi;
        SetPerez(I, DayOfYear(Date));
        Out.push_back(I);
    }
    return Out;
}

// The share of the surface's view of the sky left open by the profile. It sums quarter-degree
// cells over azimuth 0 to 360 and elevation 0 to 90. Each cell is weighted by its cosine onto the
// surface times cos(elevation) for its shrinking size, and cells behind the surface are dropped. A
// profile at or below 0 gives 1.
double PlainSkyView(const THorizonProfile& Profile, const TPlainSurface& Surface) {
    const double B = Surface.Tilt * Deg, G = Surface.Facing * Deg;
    double V = 0, V0 = 0;
    for (double Az = 0.125; Az < 360; Az += 0.25)
        for (double El = 0.125; El < 90; El += 0.25) {
            const double E = El * Deg, A = Az * Deg;
            const double Cos =
                std::sin(E) * std::cos(B) + std::cos(E) * std::sin(B) * std::cos(A - G);
            if (Cos <= 0) continue;
            const double Weight = Cos * std::cos(E);
            V0 += Weight;
            if (El > Profile.ElevationAt(Az)) V += Weight;
        }
    return V / V0;
}

// Splits each instant's light into beam, circumsolar, isotropic, horizon band and ground parts.
// Beam and circumsolar count only when the sun is above the profile at its azimuth. The sky parts
// are scaled by the sky view, and ground reflection is never shaded. Results are per month,
// kWh/m^2.
TPlainMonths PlainSums(const std::vector<TPlainInstant>& Instants, const THorizonProfile& Profile,
                       const TPlainSurface& Surface) {
    const double B = Surface.Tilt * Deg;
    const double View = PlainSkyView(Profile, Surface);
    TPlainMonths Out;
    for (const TPlainInstant& I : Instants) {
        // With the sun down, all diffuse light counts as isotropic.
        double Beam = 0, Circumsolar = 0, Isotropic = I.Dhi, Band = 0;
        if (I.Elevation > 0) {
            const double Z = (90 - I.Elevation) * Deg;
            const double CosTheta =
                std::cos(Z) * std::cos(B) +
                std::sin(Z) * std::sin(B) * std::cos((I.Compass - Surface.Facing) * Deg);
            Beam = I.Dni * std::max(0.0, CosTheta);
            if (I.Dhi > 0) {
                Isotropic = I.Dhi * (1 - I.F1);
                // The cos 85° floor keeps a low sun from inflating the circumsolar part.
                Circumsolar = I.Dhi * I.F1 * std::max(0.0, CosTheta) /
                              std::max(std::cos(85 * Deg), std::cos(Z));
                Band = I.Dhi * I.F2;
            }
        }
        const double Sky = Isotropic * (1 + std::cos(B)) / 2 + Band * std::sin(B);
        const double Ground = I.Ghi * Surface.Albedo * (1 - std::cos(B)) / 2;
        const bool Lit = I.Elevation > Profile.ElevationAt(I.Compass);
        // The floor at zero covers a negative F2 making the band, and so the sum, negative.
        const double Open = std::max(0.0, Beam + Circumsolar + Sky + Ground);
        const double Hidden = std::max(0.0, (Lit ? Beam + Circumsolar : 0) + Sky * View + Ground);
        Out.Unshaded[I.Month - 1] += Open * I.Hours / 1000;
        Out.Shaded[I.Month - 1] += Hidden * I.Hours / 1000;
    }
    return Out;
}

// Tries every whole tilt within 2 degrees (kept within 0 to 90) and facing within 4, scoring each
// by its unshaded year. The strict > keeps the first of equal years. Example: Tilt 1 tries tilts 0
// to 3.
TPlainBest PlainBestAround(const std::vector<TPlainInstant>& Instants, int Tilt, int Facing,
                           double Albedo) {
    TPlainBest Best;
    for (int T = std::max(0, Tilt - 2); T <= std::min(90, Tilt + 2); ++T)
        for (int F = Facing - 4; F <= Facing + 4; ++F) {
            const double Year =
                PlainSums(Instants, THorizonProfile(), {double(T), double(F), Albedo})
                    .YearUnshaded();
            if (Year > Best.Unshaded) Best = {Year, T, F};
        }
    return Best;
}
