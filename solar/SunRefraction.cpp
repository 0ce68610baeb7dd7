// SPDX-License-Identifier: GPL-3.0-or-later
// Saemundsson's refraction formula, scaled for pressure and temperature.
#include <cmath>

#include "solar/SiteSun.h"

double SaemundssonRefraction(double GeometricElevation, double PressureHpa, double TemperatureC) {
    constexpr double Radian = 3.14159265358979323846 / 180;
    // The formula takes the airless elevation in degrees and gives arcminutes for 1010 hPa and
    // 10 C; denser air bends more, in proportion.
    const double Arcminutes =
        1.02 / std::tan((GeometricElevation + 10.3 / (GeometricElevation + 5.11)) * Radian);
    // The standard atmosphere's factor below is exactly 1: what the chart asks at every sample.
    if (PressureHpa == StandardPressureHpa && TemperatureC == StandardTemperatureC)
        return Arcminutes / 60;
    const double Density = (PressureHpa / 1010.0) * (283.0 / (273.0 + TemperatureC));
    return Density * Arcminutes / 60;
}

double ApparentElevation(double GeometricElevation) {
    return GeometricElevation > SunriseElevation
               ? GeometricElevation + SaemundssonRefraction(GeometricElevation)
               : GeometricElevation;
}
