// SPDX-License-Identifier: GPL-3.0-or-later
// The year's nodes of the sun's geocentric position and their cubic interpolation.
#include "solar/SunYearNodes.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "solar/SunApparent.h"

double YearStartUtc(int Year) {
    double Mjd0 = 0, Mjd = 0;
    eraCal2jd(Year, 1, 1, &Mjd0, &Mjd);
    return (Mjd0 + Mjd - 2440587.5) * ERFA_DAYSEC;
}

TSunYearNodes::TSunYearNodes(int Year) : Year_(Year) {
    const double Start = YearStartUtc(Year) - MarginDays * ERFA_DAYSEC;
    const double End = YearStartUtc(Year + 1) + MarginDays * ERFA_DAYSEC;
    // One node before Start and one past End, so that the cubic has four nodes everywhere.
    FirstNode_ = Start - StepSeconds;
    const int Count = static_cast<int>(std::ceil((End - Start) / StepSeconds)) + 3;
    Nodes_.resize(Count);
    const double YearStart = YearStartUtc(Year), YearEnd = YearStartUtc(Year + 1);
    for (int i = 0; i < Count; ++i) {
        const double T = FirstNode_ + i * StepSeconds;
        const TGeocentricSun Sun = GeocentricSun(T);
        for (int k = 0; k < 3; ++k) Nodes_[i][k] = Sun.Cirs.Direction[k] * Sun.Cirs.DistanceAu;
        // The margin days belong to the neighbouring years, whose table may differ.
        if (T >= YearStart && T < YearEnd)
            LeapSecondsUncertain_ = LeapSecondsUncertain_ || Sun.LeapSecondsUncertain;
    }
    // The nodes lie on whole seconds: the year starts on one and the step is whole days.
    Covered_ = {int64_t(FirstNode_ + StepSeconds), int64_t(FirstNode_ + (Count - 2) * StepSeconds)};
}

void TSunYearNodes::Interpolate(double Utc, double Cirs[3]) const {
    const double Position = (Utc - FirstNode_) / StepSeconds;
    // Nodes i-1 .. i+2 around the instant; clamped so that Covered's own ends are served.
    int i = static_cast<int>(std::floor(Position));
    if (i < 1) i = 1;
    if (i > static_cast<int>(Nodes_.size()) - 3) i = static_cast<int>(Nodes_.size()) - 3;
    const double s = Position - i;
    // Lagrange's weights for nodes at -1, 0, 1, 2.
    const double W0 = -s * (s - 1) * (s - 2) / 6;
    const double W1 = (s + 1) * (s - 1) * (s - 2) / 2;
    const double W2 = -(s + 1) * s * (s - 2) / 2;
    const double W3 = (s + 1) * s * (s - 1) / 6;
    const auto& A = Nodes_[i - 1];
    const auto& B = Nodes_[i];
    const auto& C = Nodes_[i + 1];
    const auto& D = Nodes_[i + 2];
    for (int k = 0; k < 3; ++k) Cirs[k] = W0 * A[k] + W1 * B[k] + W2 * C[k] + W3 * D[k];
}
