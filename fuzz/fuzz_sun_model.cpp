// SPDX-License-Identifier: GPL-3.0-or-later
// The sun model over any latitude, day and time: finite results, ranges held, no undefined
// behaviour. Latitudes the program can pass lie in [-90, 90]; times in [0, 24].
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "solar/M_Sonne.h"

namespace {
double Take(const uint8_t*& Data, size_t& Size) {
    double V = 0;
    if (Size >= sizeof V) {
        std::memcpy(&V, Data, sizeof V);
        Data += sizeof V;
        Size -= sizeof V;
    }
    return V;
}

void Check(bool Holds) {
    if (!Holds) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const double RawLatitude = Take(Data, Size);
    const double RawTime = Take(Data, Size);
    int32_t Day = 0;
    if (Size >= sizeof Day) std::memcpy(&Day, Data, sizeof Day);

    TSunPosition Sun;
    Sun.Init();
    // Any finite input must not trap; the program itself only passes the ranges checked below.
    if (std::isfinite(RawLatitude) && std::isfinite(RawTime)) {
        Sun.SetLatitude(RawLatitude);
        Sun.SetDay(Day);
        Sun.SetTime(RawTime);
        (void)Sun.CalcAzimuth();
        double Rise, Set;
        Sun.GetSunriseSunset(Rise, Set);
    }

    const double Latitude = std::isfinite(RawLatitude) ? std::fmod(RawLatitude, 90.0) : 0;
    const double Time = std::isfinite(RawTime) ? std::fabs(std::fmod(RawTime, 24.0)) : 12;
    Sun.SetLatitude(Latitude);
    Sun.SetDay(Day);
    double Rise = -1, Set = -1;
    Sun.GetSunriseSunset(Rise, Set);
    Check(Rise >= 0 && Rise <= 12 && Set == 24 - Rise);
    Sun.SetTime(Time);
    const double Zenith = Sun.CalcZenith();
    const double Azimuth = Sun.CalcAzimuth();
    Check(Zenith >= 0 && Zenith <= 180);
    Check(Azimuth > -180 && Azimuth <= 180);
    return 0;
}
