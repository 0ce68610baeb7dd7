// SPDX-License-Identifier: GPL-3.0-or-later
// The accurate sun for a site: building the year's terms, one position with them ready, the
// day's events, and ERFA's own steps for comparison within the same run.
#include <benchmark/benchmark.h>
#include <erfa.h>
#include <erfam.h>

#include "solar/SiteSun.h"
#include "solar/SunYearNodes.h"

namespace {

const TSite Berlin{52.52, 13.405, 34};

// What a new place or a new year costs: every node of the year by the full chain, and the site's
// terms.
void BM_SiteSunYearTerms(benchmark::State& State) {
    int Year = 2000;
    for (auto _ : State) {
        TSiteSun Sun(Berlin, Year);
        benchmark::DoNotOptimize(&Sun);
        Year = Year < 2100 ? Year + 1 : 2000;
    }
}
BENCHMARK(BM_SiteSunYearTerms)->Unit(benchmark::kMillisecond);

// A latitude step: the same year, another site; only the site's terms are rebuilt.
void BM_SiteSunNewSite(benchmark::State& State) {
    TSiteSun Sun(Berlin, 2027);
    double Latitude = 52.52;
    for (auto _ : State) {
        Latitude = Latitude < 60 ? Latitude + 0.1 : 40;
        Sun.Prepare({Latitude, Berlin.Longitude, Berlin.Height}, 2027);
        benchmark::DoNotOptimize(&Sun);
    }
}
BENCHMARK(BM_SiteSunNewSite);

// One position with the terms ready, instants stepping through the year a little over an hour
// apart (so every phase of the nodes and of the day comes up).
void BM_SiteSunPlace(benchmark::State& State) {
    const TSiteSun Sun(Berlin, 2027);
    const double Start = YearStartUtc(2027), End = YearStartUtc(2028);
    double T = Start;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Sun.Place(T));
        T = T < End ? T + 3671.3 : Start;
    }
}
BENCHMARK(BM_SiteSunPlace);

// The reference the prepared terms replace: ERFA's full chain for one instant.
void BM_SiteSunFullChain(benchmark::State& State) {
    double T = YearStartUtc(2027);
    for (auto _ : State) {
        benchmark::DoNotOptimize(SunPlaceExact(Berlin, T));
        T += 3671.3;
    }
}
BENCHMARK(BM_SiteSunFullChain)->Unit(benchmark::kMicrosecond);

// ERFA's observed place from prepared terms for one instant (eraAper13 + eraAtioq): the floor a
// position with terms ready is measured against.
void BM_ErfaAper13Atioq(benchmark::State& State) {
    eraASTROM Astrom;
    eraApio13(2461588.5, 0, 0, Berlin.Longitude * ERFA_DD2R, Berlin.Latitude * ERFA_DD2R,
              Berlin.Height, 0, 0, 0, 0, 0, 0.55, &Astrom);
    double Fraction = 0;
    for (auto _ : State) {
        eraAper13(2461588.5, Fraction, &Astrom);
        double Azimuth, Zenith, HourAngle, Declination, RightAscension;
        eraAtioq(1.2 + Fraction, 0.3, &Astrom, &Azimuth, &Zenith, &HourAngle, &Declination,
                 &RightAscension);
        benchmark::DoNotOptimize(Zenith);
        Fraction = Fraction < 1 ? Fraction + 0.0425 : 0;
    }
}
BENCHMARK(BM_ErfaAper13Atioq);

// The events of one local day: transit, sunrise and sunset.
void BM_SiteSunDay(benchmark::State& State) {
    const TSiteSun Sun(Berlin, 2027);
    const auto Start = int64_t(YearStartUtc(2027)) - 3600;
    int Day = 0;
    for (auto _ : State) {
        const int64_t DayStart = Start + Day * int64_t(86400);
        benchmark::DoNotOptimize(Sun.Day({DayStart, DayStart + 86400}));
        Day = (Day + 1) % 365;
    }
}
BENCHMARK(BM_SiteSunDay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
