// SPDX-License-Identifier: GPL-3.0-or-later
// The month sums of a surface's insolation over a source's year, with and without a horizon
// profile.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "horizon/HorizonProfile.h"
#include "irradiance/SkySamples.h"
#include "irradiance/Surface.h"

// Insolation of one period on the surface, kWh/m^2.
struct TInsolation {
    double Unshaded = 0;  // no profile
    double Shaded = 0;    // beam and circumsolar only while the sun is above the profile, the
                          // sky's isotropic and horizon-band parts times V / V0
};

// For each sample, 1 when the sun stands above the profile at its azimuth, else 0.
std::vector<uint8_t> SunAboveProfile(const std::vector<TSkySample>& Samples,
                                     const THorizonProfile& Profile);

// The twelve local months (index 0 is January) for the surface; Lit as SunAboveProfile gives it
// for the profile, SkyView the profile's V / V0 for the surface (SkyView.h).
std::array<TInsolation, 12> MonthInsolation(const std::vector<TSkySample>& Samples,
                                            const std::vector<uint8_t>& Lit,
                                            const TSurface& Surface, double SkyView);
