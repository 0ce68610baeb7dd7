// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX time to ERFA's two-part Julian dates in UTC, UT1 and TT.
#include "solar/UtcScales.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace {
constexpr double PosixEpochJd = 2440587.5;  // 1970-01-01T00:00:00 as a Julian date
}

void PosixToJulian(double Utc, double& Jd1, double& Jd2) {
    const double Days = std::floor(Utc / ERFA_DAYSEC);
    Jd1 = PosixEpochJd + Days;
    Jd2 = (Utc - Days * ERFA_DAYSEC) / ERFA_DAYSEC;
}

TErfaTimes ErfaTimes(double Utc) {
    TErfaTimes T;
    PosixToJulian(Utc, T.Utc1, T.Utc2);
    T.Ut11 = T.Utc1;
    T.Ut12 = T.Utc2;
    double Tai1 = 0, Tai2 = 0;
    const int Status = eraUtctai(T.Utc1, T.Utc2, &Tai1, &Tai2);
    if (Status < 0) {
        // Only a year before -4799 is refused; keep TAI = UTC rather than fail.
        Tai1 = T.Utc1;
        Tai2 = T.Utc2;
    }
    T.LeapSecondsUncertain = Status != 0;
    eraTaitt(Tai1, Tai2, &T.Tt1, &T.Tt2);
    return T;
}

double EarthRotationAngle(double Utc) {
    // Days since J2000.0 (2000-01-01T12:00:00 UT1); a POSIX day is 86400 seconds.
    const double Days = Utc / 86400 - 10957.5;
    // The turns: 0.779... at J2000.0, then 1.0027378... a day, the whole turns of the days
    // dropped first to keep the fraction's digits.
    const double Turns = 0.7790572732640 + 0.00273781191135448 * Days + (Days - std::floor(Days));
    return (Turns - std::floor(Turns)) * ERFA_D2PI;
}
