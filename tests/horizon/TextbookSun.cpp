// SPDX-License-Identifier: GPL-3.0-or-later
// The textbook sun of the tests: the spherical triangle pole, zenith, sun.
#include "tests/horizon/TextbookSun.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double Degree = std::numbers::pi / 180;

}  // namespace

TTrackSample TTextbookSun::At(double Seconds) const {
    const double HourAngle = 15 * (Seconds / 3600 - 12) * Degree;  // west positive
    const double Phi = Latitude * Degree, Delta = Declination * Degree;
    const double SinElevation =
        std::sin(Phi) * std::sin(Delta) + std::cos(Phi) * std::cos(Delta) * std::cos(HourAngle);
    // Azimuth from north through east: its sine goes with -sin(hour angle).
    const double East = -std::cos(Delta) * std::sin(HourAngle);
    const double North =
        std::sin(Delta) * std::cos(Phi) - std::cos(Delta) * std::sin(Phi) * std::cos(HourAngle);
    double Azimuth = std::atan2(East, North) / Degree;
    if (Azimuth < 0) Azimuth += 360;
    if (Azimuth >= 360) Azimuth -= 360;
    return {std::asin(std::fmax(-1.0, std::fmin(1.0, SinElevation))) / Degree, Azimuth};
}

TSunTrack TTextbookSun::Track() const {
    return [Sun = *this](double Seconds) { return Sun.At(Seconds); };
}

bool TTextbookSun::CrossesElevation(double Elevation, double& Rise, double& Set) const {
    const double Phi = Latitude * Degree, Delta = Declination * Degree;
    const double CosHourAngle = (std::sin(Elevation * Degree) - std::sin(Phi) * std::sin(Delta)) /
                                (std::cos(Phi) * std::cos(Delta));
    Rise = 0;
    Set = 86400;
    if (CosHourAngle < -1 || CosHourAngle > 1) return false;
    const double HalfDay = std::acos(CosHourAngle) / Degree / 15 * 3600;
    Rise = 43200 - HalfDay;
    Set = 43200 + HalfDay;
    return true;
}

void TTextbookSun::UpInterval(double& From, double& To) const {
    if (CrossesElevation(0, From, To)) return;
    // Never crossing the horizon: up all day when noon is above it, else down all day.
    if (At(43200).Elevation <= 0) From = To = 43200;
}
