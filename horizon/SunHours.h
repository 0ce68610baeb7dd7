// SPDX-License-Identifier: GPL-3.0-or-later
// The sun hours of a day at a site: every interval in which the sun, while up, stands above the
// horizon profile at its azimuth, found to a fraction of a second by bracketing and refining.
//
// The sun comes in as a track, a function of time, so the same solver serves the site chart (the
// caller maps seconds to UTC instants) and the classic chart (seconds of local solar time).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "horizon/HorizonProfile.h"

// Where the sun stands at one instant.
struct TTrackSample {
    double Elevation = 0;  // apparent elevation of the sun's centre, degrees, up positive
    double Azimuth = 0;    // compass azimuth, degrees from true north through east, [0, 360)
};

// The sun at Seconds on the caller's time scale (seconds, increasing with time). The solver
// expects a sun: smooth in time, its elevation and its azimuth each turning back at most a few
// times a day and hours apart, as the sun's do. A non-finite value counts as no sun then.
using TSunTrack = std::function<TTrackSample(double Seconds)>;

// One stretch of sunshine, [Start, End] in the track's seconds, Start < End.
struct TSunInterval {
    double Start = 0;
    double End = 0;
};

struct TSunHours {
    std::vector<TSunInterval> Intervals;  // in time order, apart from each other, none empty
    double SunSeconds = 0;                // the sum of the intervals' lengths, seconds
    int32_t TrackEvaluations = 0;         // how often the solver asked the track

    bool Shines() const { return !Intervals.empty(); }
    // The first and the last instant of sun, seconds; only when Shines().
    double FirstSun() const { return Intervals.front().Start; }
    double LastSun() const { return Intervals.back().End; }
};

struct TSunHoursSettings {
    // How close every instant found is to the true one, seconds; at least a microsecond.
    double Tolerance = 0.01;
    // The step of the grid on which the solver first looks at the track, seconds: the turning
    // points of the sun's elevation and azimuth are told from it.
    double MaxStep = 1200;
};

// The sunshine between UpFrom and UpTo (seconds on the track's scale): the interval from sunrise
// to sunset, or the whole day when the sun never sets. UpTo <= UpFrom (polar night) gives no sun,
// as do ends that are not finite numbers.
// Whatever the track does, the solver asks it at most a million times.
// The sun shines while its apparent elevation is above Profile.ElevationAt(its azimuth); the empty
// profile lets it shine from UpFrom to UpTo without asking the track.
TSunHours SolveSunHours(const TSunTrack& Track, double UpFrom, double UpTo,
                        const THorizonProfile& Profile, const TSunHoursSettings& Settings = {});
