// SPDX-License-Identifier: GPL-3.0-or-later
// The sun-hours solver: a year's table of sun hours over a 48-point horizon profile. The sun is
// the classic model in solar time, through the same kind of adapter a chart uses; the real sun
// costs more per position, so the counter "evaluations" (track evaluations a day) is what turns
// these figures into the site chart's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/BenchSkyline.h"
#include "horizon/HorizonProfile.h"
#include "horizon/SunHours.h"
#include "solar/CompassAzimuth.h"
#include "solar/M_Sonne.h"

namespace {

// The classic model at one latitude and day; seconds of solar time from midnight.
TTrackSample ClassicSun(TSunPosition& Sun, double Seconds) {
    Sun.SetTime(Seconds / 3600);
    const double Elevation = 90 - Sun.CalcZenith();
    return {Elevation, CompassFromSouthAzimuth(Sun.CalcAzimuth())};
}

void BM_SunHoursYear(benchmark::State& State) {
    const THorizonProfile Profile = BenchSkyline();
    TSunPosition Sun;
    Sun.Init();
    Sun.SetLatitude(double(State.range(0)));
    const TSunTrack Track = [&Sun](double Seconds) { return ClassicSun(Sun, Seconds); };
    int64_t Evaluations = 0;
    for (auto _ : State) {
        double Hours = 0;
        for (int32_t Day = 1; Day <= 365; ++Day) {
            Sun.SetDay(Day);
            double Rise = 0, Set = 0;
            Sun.GetSunriseSunset(Rise, Set);
            const TSunHours Sunshine = SolveSunHours(Track, Rise * 3600, Set * 3600, Profile);
            Hours += Sunshine.SunSeconds;
            Evaluations += Sunshine.TrackEvaluations;
        }
        benchmark::DoNotOptimize(Hours);
    }
    State.counters["evaluations"] =
        benchmark::Counter(double(Evaluations) / (365.0 * double(State.iterations())));
}
BENCHMARK(BM_SunHoursYear)->Arg(51)->Arg(10)->Arg(70)->Unit(benchmark::kMillisecond);

// One position of the classic sun through the adapter, for the share the solver itself takes.
void BM_ClassicTrackEvaluation(benchmark::State& State) {
    TSunPosition Sun;
    Sun.Init();
    Sun.SetLatitude(51);
    Sun.SetDay(172);
    double Seconds = 4 * 3600;
    for (auto _ : State) {
        benchmark::DoNotOptimize(ClassicSun(Sun, Seconds));
        Seconds = Seconds < 20 * 3600 ? Seconds + 37 : 4 * 3600;
    }
}
BENCHMARK(BM_ClassicTrackEvaluation);

}  // namespace

BENCHMARK_MAIN();
