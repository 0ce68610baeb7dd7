// SPDX-License-Identifier: GPL-3.0-or-later
// One local day of a site: when the sun is up, and when it shines past the horizon profile.
#pragma once

#include "horizon/HorizonProfile.h"
#include "horizon/SunHours.h"
#include "solar/SiteSun.h"

struct TSiteDayHours {
    TSiteDaySpan Span;   // the sun up: sunrise to sunset, across a midnight where they fall
    TSunHours Sunshine;  // the stretches of sun past the profile within the span, UTC seconds
};

// The local day Day (UTC seconds) for Sun's site; the sun up while its geometric elevation is
// above SunriseElevation, shining while its apparent elevation is above the profile.
TSiteDayHours SolveSiteDayHours(const TSiteSun& Sun, const TUtcInterval& Day,
                                const THorizonProfile& Profile);

// The same with the day's events already found (Sun.Day(Day)), for another profile, the sun's
// apparent place asked of Track (UTC seconds in).
TSiteDayHours SiteDayHoursWith(const TSunTrack& Track, const TUtcInterval& Day,
                               const TSunDay& Events, const THorizonProfile& Profile);
