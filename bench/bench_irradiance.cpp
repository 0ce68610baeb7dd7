// SPDX-License-Identifier: GPL-3.0-or-later
// Solar access: a clear-sky year for a tilted surface behind a 48-point skyline with the search
// for the best surface (TOF) from a cold cache; the same from a weather year already read; and
// the answer to a new tilt with the cache warm, as the window gives it while a slider moves.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSkyline.h"
#include "clock/ChartClock.h"
#include "horizon/HorizonProfile.h"
#include "irradiance/LocalYear.h"
#include "irradiance/SiteDayHours.h"
#include "irradiance/SkySamples.h"
#include "irradiance/SolarAccess.h"
#include "irradiance/WeatherFile.h"

namespace {

const TSite Berlin{52.52, 13.405, 34};

TChartClock BerlinClock() {
    return TChartClock(*LookUpZone("Europe/Berlin").Zone, 2025, TClockKind::Civil);
}

// A weather year of bright and dull days, as text, read once.
std::shared_ptr<const TWeatherYear> WeatherYear() {
    std::string Text =
        "LOCATION,Berlin,BE,DEU,bench,103840,52.47,13.4,1.0,48.0\n"
        "DESIGN CONDITIONS,0\nTYPICAL/EXTREME PERIODS,0\nGROUND TEMPERATURES,0\n"
        "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\nCOMMENTS 1,\nCOMMENTS 2,\nDATA "
        "PERIODS,1,1,Data,Sunday,1/1,12/31\n";
    uint32_t Seed = 1;
    for (const TCivilDate& Date : DatesOfYear(2019))
        for (int H = 1; H <= 24; ++H) {
            Seed = Seed * 1664525u + 1013904223u;
            const double Day = std::sin((H - 6) * 3.14159265358979 / 14);
            const int Dni = Day > 0 ? int(800 * Day * double(Seed >> 24) / 255) : 0;
            const int Dhi = Day > 0 ? int(40 + 120 * Day) : 0;
            Text += "2019," + std::to_string(Date.Month) + "," + std::to_string(Date.Day) + "," +
                    std::to_string(H) + ",60,A7,5.0,1.0,80,101000,0,0,300," +
                    std::to_string(int(Dni * Day) + Dhi) + "," + std::to_string(Dni) + "," +
                    std::to_string(Dhi) +
                    ",0,0,0,0,180,3.0,5,5,20.0,77777,9,999999999,100,0.1,0,88,0.2,0.0,1.0\n";
        }
    const TWeatherRead Read = ReadWeatherText(Text, "bench.epw");
    return std::make_shared<const TWeatherYear>(*Read.Weather);
}

// A cold cache: the sun, the source, the profile's shade and sun hours, the best surface.
void ColdYear(benchmark::State& State, std::shared_ptr<const TWeatherYear> Weather) {
    const TChartClock Clock = BerlinClock();
    const THorizonProfile Profile = BenchSkyline();
    for (auto _ : State) {
        TSolarAccessCache Cache;
        Cache.Prepare(Berlin, Clock, Weather);
        Cache.SetProfile(Profile);
        benchmark::DoNotOptimize(Cache.Evaluate({35, 170, 0.2}));
    }
}

void BM_ClearSkyYearWithTof(benchmark::State& State) {
    ColdYear(State, nullptr);
}
BENCHMARK(BM_ClearSkyYearWithTof)->Unit(benchmark::kMillisecond);

// After reading the file.
void BM_WeatherYearWithTof(benchmark::State& State) {
    ColdYear(State, WeatherYear());
}
BENCHMARK(BM_WeatherYearWithTof)->Unit(benchmark::kMillisecond);

void BM_ReadWeatherText(benchmark::State& State) {
    for (auto _ : State) benchmark::DoNotOptimize(WeatherYear());
}
BENCHMARK(BM_ReadWeatherText)->Unit(benchmark::kMillisecond);

void BM_TiltChangeWarm(benchmark::State& State) {
    TSolarAccessCache Cache;
    Cache.Prepare(Berlin, BerlinClock(), nullptr);
    Cache.SetProfile(BenchSkyline());
    benchmark::DoNotOptimize(Cache.Evaluate({35, 170, 0.2}));
    int Tilt = 0;
    for (auto _ : State) {
        Tilt = (Tilt + 7) % 91;
        benchmark::DoNotOptimize(Cache.Evaluate({double(Tilt), 170, 0.2}));
    }
}
BENCHMARK(BM_TiltChangeWarm)->Unit(benchmark::kMillisecond);

// A profile edited point by point, as while it is drawn: the shade and the sun hours again.
void BM_ProfileChangeWarm(benchmark::State& State) {
    TSolarAccessCache Cache;
    Cache.Prepare(Berlin, BerlinClock(), nullptr);
    const THorizonProfile Skyline = BenchSkyline();
    Cache.SetProfile(Skyline);
    benchmark::DoNotOptimize(Cache.Evaluate({35, 170, 0.2}));
    std::vector<THorizonPoint> Points = Skyline.Points();
    int Edit = 0;
    for (auto _ : State) {
        Points[size_t(Edit % 48)].Elevation = 5 + Edit % 20;
        ++Edit;
        Cache.SetProfile(BuildHorizonProfile(Points).Profile);
        benchmark::DoNotOptimize(Cache.Evaluate({35, 170, 0.2}));
    }
}
BENCHMARK(BM_ProfileChangeWarm)->Unit(benchmark::kMillisecond);

// The parts of the cold clear-sky year one by one.
void BM_PartClearSkySamples(benchmark::State& State) {
    const TChartClock Clock = BerlinClock();
    const TLocalYear Year(Clock);
    const TSiteSun Sun(Berlin, 2025);
    for (auto _ : State) benchmark::DoNotOptimize(ClearSkySamples(Sun, Year));
}
BENCHMARK(BM_PartClearSkySamples)->Unit(benchmark::kMillisecond);

void BM_PartBestSurface(benchmark::State& State) {
    const TSiteSun Sun(Berlin, 2025);
    const TSearchSky Sky = GatherSearchSky(ClearSkySamples(Sun, TLocalYear(BerlinClock())));
    State.counters["runs"] = double(Sky.Runs.size());
    for (auto _ : State) benchmark::DoNotOptimize(FindBestSurface(Sky, 0.2));
}
BENCHMARK(BM_PartBestSurface)->Unit(benchmark::kMillisecond);

void BM_PartDayHours(benchmark::State& State) {
    const TLocalYear Year(BerlinClock());
    const TSiteSun Sun(Berlin, 2025);
    const THorizonProfile Profile = BenchSkyline();
    for (auto _ : State)
        for (const TLocalDay& Day : Year.Days())
            benchmark::DoNotOptimize(SolveSiteDayHours(Sun, {Day.Start, Day.End}, Profile));
}
BENCHMARK(BM_PartDayHours)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
