// SPDX-License-Identifier: GPL-3.0-or-later
// The sun model and the chart geometry, without pixels.
#include <benchmark/benchmark.h>

#include "chart/ChartPlan.h"
#include "chart/PrintedChart.h"
#include "chart/RecordingCanvas.h"
#include "chart/ScreenChart.h"
#include "solar/M_Sonne.h"

namespace {

void BM_SunPosition(benchmark::State& State) {
    TSunPosition Sun;
    Sun.Init();
    Sun.SetLatitude(51);
    Sun.SetDay(172);
    double Time = 4;
    for (auto _ : State) {
        Sun.SetTime(Time);
        benchmark::DoNotOptimize(Sun.CalcZenith());
        benchmark::DoNotOptimize(Sun.CalcAzimuth());
        Time = Time < 20 ? Time + 1.0 / 6 : 4;
    }
}
BENCHMARK(BM_SunPosition);

void BM_ScreenChartGeometry(benchmark::State& State) {
    SunPos.Init();
    ChartLatitude = 51;
    TRecordingImage Image;
    for (auto _ : State) {
        Image.Canvas().Clear();
        DrawSunChart(Image);
        benchmark::DoNotOptimize(Image.Canvas().Ops().data());
    }
}
BENCHMARK(BM_ScreenChartGeometry)->Unit(benchmark::kMicrosecond);

void BM_PrintedChartGeometry(benchmark::State& State) {
    SunPos.Init();
    ChartLatitude = 51;
    TPrintedChart Chart;
    Chart.PrintScale = PrintScaleFor(7000, 4950);
    TRecordingCanvas Canvas;
    for (auto _ : State) {
        Canvas.Clear();
        Chart.DrawPrintedChart(Canvas);
        benchmark::DoNotOptimize(Canvas.Ops().data());
    }
}
BENCHMARK(BM_PrintedChartGeometry)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
