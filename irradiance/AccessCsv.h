// SPDX-License-Identifier: GPL-3.0-or-later
// The solar access table as CSV (RFC 4180, '\n' line ends, '.' for the decimal point):
//   period,days,day_length,sun_hours,unshaded_kwh_m2,shaded_kwh_m2,solar_access,tof,tsrf
// one row per local month ("01" to "12"), then "year". Hours with 4 decimals, kWh/m^2 with 3,
// percentages with 2; tof and tsrf only on the year's row; a period without unshaded
// insolation has an empty solar_access. No value is written as a negative zero.
#pragma once

#include <string>

#include "irradiance/SolarAccess.h"

std::string AccessCsv(const TSolarAccess& Access);

// Value with Decimals places, '.' whatever the locale, never "-0.00".
std::string AccessNumber(double Value, int Decimals);
