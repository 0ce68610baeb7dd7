// SPDX-License-Identifier: GPL-3.0-or-later
#include "irradiance/Extraterrestrial.h"

#include <array>
#include <cmath>

double ExtraterrestrialIrradiance(int DayOfYear) {
    // Asked for every minute of a year: each day's value once.
    static const std::array<double, 367> Days = [] {
        constexpr double TwoPi = 2 * 3.14159265358979323846;
        std::array<double, 367> E{};
        for (int N = 0; N <= 366; ++N)
            E[size_t(N)] = 1367 * (1 + 0.033 * std::cos(TwoPi * N / 365));
        return E;
    }();
    return Days[size_t(DayOfYear)];
}
