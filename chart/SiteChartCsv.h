// SPDX-License-Identifier: GPL-3.0-or-later
// The data behind a site chart as CSV (RFC 4180): the curves' sunrise, hour and sunset rows,
// then every hour line's day by day, with instants in UTC and on the chart's clock.
#pragma once

#include <string>

#include "chart/SiteChart.h"

std::string SiteChartCsv(const TSiteChart& Chart);

// "2027-06-21T02:43:12Z" for an instant in whole seconds since 1970.
std::string UtcIsoText(int64_t Utc);
// "04:43:12" for a second of the day.
std::string ClockText(int32_t SecondOfDay);
// "2027-06-21".
std::string DateText(const TCivilDate& Date);
