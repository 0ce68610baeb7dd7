// SPDX-License-Identifier: GPL-3.0-or-later
#include "solar/M_Sonne.h"

#include <cmath>

#include "solar/U_Mathe.h"

TSunPosition SunPos;

namespace {
constexpr double DegreesPerRadian = 180 / Pi;
constexpr double HoursPerRadian = 12 / Pi;
constexpr double DayAngleDegreesPerDay = 360 / 365.25;
}  // namespace

void TSunPosition::Init() {
    Obliquity = 23.45;
    Stage = 0;
    SetDay(1);
    SolarTime = 12.0;
    Latitude = 51.0;
}

void TSunPosition::SetLatitude(double NewLatitude) {
    Latitude = NewLatitude;
    Stage = 0;
}

void TSunPosition::RefreshTerms() {
    if (!(Latitude == TermsLatitude_)) {
        TermsLatitude_ = Latitude;
        SinLatitude_ = SinD(Latitude);
        CosLatitude_ = CosD(Latitude);
    }
    if (!(GammaSonnBahnGrd == TermsGamma_)) {
        TermsGamma_ = GammaSonnBahnGrd;
        SinGamma_ = SinD(GammaSonnBahnGrd);
        CosGamma_ = CosD(GammaSonnBahnGrd);
    }
}

void TSunPosition::RefreshHourAngle() {
    if (SolarTime == HourAngleTime_) return;
    HourAngleTime_ = SolarTime;
    SinCosD(15 * SolarTime, SinHourAngle_, CosHourAngle_);
}

void TSunPosition::SetDay(int32_t Day) {
    Tag = Day;
    Stage = 1;
}

void TSunPosition::SetTime(double Hours) {
    SolarTime = Hours;
    if (Stage > 2) Stage = 2;
}

void TSunPosition::CalcDeclination() {
    // The sum is taken in 64 bits so that no day number can overflow it.
    AlphaTag = static_cast<double>(static_cast<int64_t>(Tag) + 10) * DayAngleDegreesPerDay - 180;
    GammaSonnBahnGrd = ArcCosSafe(CosD(AlphaTag) * CosD(90 - Obliquity)) * DegreesPerRadian;
    Stage = 2;
}

void TSunPosition::CalcSunriseSunset() {
    if (Stage < 2) CalcDeclination();
    SetTime(SolarTime);
    RefreshTerms();
    const double A = SinGamma_ * CosLatitude_;
    const double B = CosGamma_ * SinLatitude_ / A;
    if (std::fabs(B) > 1) {
        Sunrise = B > 0 ? 0 : 12;  // polar day : polar night
    } else {
        Sunrise = ArcCosSafe(B) * HoursPerRadian;
    }
    Sunset = 24 - Sunrise;
}

void TSunPosition::GetSunriseSunset(double& SunriseHour, double& SunsetHour) {
    CalcSunriseSunset();
    SunriseHour = Sunrise;
    SunsetHour = Sunset;
}

double TSunPosition::CalcZenith() {
    if (Stage < 2) CalcDeclination();
    RefreshTerms();
    // The hour angle is counted from solar midnight, hence the subtraction.
    RefreshHourAngle();
    MueSonne = CosGamma_ * SinLatitude_ - SinGamma_ * CosLatitude_ * CosHourAngle_;
    Zenith = ArcCosSafe(MueSonne) * DegreesPerRadian;
    Stage = 3;
    return Zenith;
}

double TSunPosition::CalcAzimuth() {
    if (Stage != 3) Zenith = CalcZenith();
    RefreshTerms();
    double Az;
    if (90 - std::fabs(Latitude) < PoleThreshold) {
        // At a pole every horizontal direction is south (or north): follow the hour angle.
        Az = Latitude > 0 ? 15 * SolarTime - 180 : -15 * SolarTime;
    } else {
        const double SinZenith = SinD(Zenith);
        if (SinZenith == 0) {
            // A sun exactly overhead has no azimuth; call it south rather than divide by zero.
            Az = 0;
        } else {
            const double K = (CosGamma_ - SinLatitude_ * MueSonne) / (CosLatitude_ * SinZenith);
            RefreshHourAngle();
            const double G = -SinGamma_ * SinHourAngle_ / SinZenith;
            Az = 270 - ArcCosSafe(-G) * DegreesPerRadian;
            if (K < 0) Az = -180 - Az;
        }
    }
    if (Az <= -180) Az += 360;
    if (Az > 180) Az -= 360;
    PhiSonneGrad = Az;
    Stage = 4;
    return Az;
}
