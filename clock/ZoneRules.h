// SPDX-License-Identifier: GPL-3.0-or-later
// What a TChartZone holds: the zone's rules as cctz loaded them, and the offset of a fixed zone.
#pragma once

#include <cctz/time_zone.h>

#include <cstdint>
#include <optional>

#include "clock/ChartClock.h"

struct TChartZone::TRules {
    cctz::time_zone Zone;                // for a fixed offset, cctz's fixed zone of it
    std::optional<int32_t> FixedOffset;  // seconds east of UTC, for "UTC+05:30"
};
