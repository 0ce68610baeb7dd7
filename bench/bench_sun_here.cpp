// SPDX-License-Identifier: GPL-3.0-or-later
// The times under the pointer: what one pointer move costs on a site chart (the inversion of a
// sky point to its instants and their text), and what finding the year's transits costs once
// per chart.
#include <benchmark/benchmark.h>

#include "chart/SiteChart.h"
#include "chart/SunHere.h"

namespace {

const TSiteChart& Berlin() {
    static const TSiteChart Chart({{52.52, 13.405, 0},
                                   "Berlin",
                                   *LookUpZone("Europe/Berlin").Zone,
                                   2027,
                                   TClockKind::Civil,
                                   DefaultSiteChartDates(2027)});
    return Chart;
}

void BM_SunHereFinder(benchmark::State& State) {
    for (auto _ : State) {
        TSunHereFinder Finder(Berlin());
        benchmark::DoNotOptimize(&Finder);
    }
}
BENCHMARK(BM_SunHereFinder)->Unit(benchmark::kMillisecond);

// Points all over the sky, as a pointer crossing the chart meets them.
void BM_SunHerePointerMove(benchmark::State& State) {
    const TSunHereFinder Finder(Berlin());
    double Elevation = 0, Azimuth = -180;
    for (auto _ : State) {
        Elevation = Elevation < 89 ? Elevation + 0.7 : 0;
        Azimuth = Azimuth < 179 ? Azimuth + 3.1 : -180;
        std::string Text = Finder.Text(Finder.Find(Elevation, Azimuth));
        benchmark::DoNotOptimize(Text);
    }
}
BENCHMARK(BM_SunHerePointerMove)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
