// SPDX-License-Identifier: GPL-3.0-or-later
// The sun-hours table: for each day, when the sun is up and when it shines on the site past its
// horizon profile, as CSV (RFC 4180):
//   date,label,sunrise,first_sun,last_sun,sunset,day_length,sun_hours
// Times HH:MM:SS on the chart's clock (local solar time on the classic chart), lengths in hours
// with four decimals; an event that does not happen is an empty field.
#pragma once

#include <string>

class THorizonProfile;
class TSiteChart;

// The site chart's curves (AllDays false) or every day of its year, on its clock.
std::string SiteSunHoursCsv(const TSiteChart& Chart, const THorizonProfile& Profile, bool AllDays);

// The classic chart's seven days (AllDays false) or days 1 to 365, by the classic model at
// Latitude, in local solar time; the date is the day of the year.
std::string ClassicSunHoursCsv(double Latitude, const THorizonProfile& Profile, bool AllDays);
