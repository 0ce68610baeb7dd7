// SPDX-License-Identifier: GPL-3.0-or-later
// What a site chart costs: its year's terms and trace for a new place or year, a latitude step
// with the year's terms kept, and its redraw into the screen bitmap beside the classic chart's in
// the same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "ChartClock.h"
#include "ChartPlan.h"
#include "M_Sonne.h"
#include "PainterImage.h"
#include "ScreenChart.h"
#include "SiteChart.h"

namespace {

TSiteChartSettings BerlinSettings() {
    return {{52.52437, 13.41053, 0},
            "Berlin",
            *LookUpZone("Europe/Berlin").Zone,
            2027,
            TClockKind::Civil,
            DefaultSiteChartDates(2027)};
}

// A new place or year: the sun's year terms, then the seven curves and every hour line.
void BM_SiteChartYearAndTrace(benchmark::State& State) {
    TSiteChartSettings Settings = BerlinSettings();
    for (auto _ : State) {
        const TSiteChart Chart(Settings);
        benchmark::DoNotOptimize(&Chart);
        Settings.Year = Settings.Year < 2100 ? Settings.Year + 1 : 2000;
    }
}
BENCHMARK(BM_SiteChartYearAndTrace)->Unit(benchmark::kMillisecond);

// A held Up key on a site chart: the same year at the next latitude, traced again.
void BM_SiteChartLatitudeStep(benchmark::State& State) {
    const TSiteChart Berlin(BerlinSettings());
    double Latitude = 40;
    for (auto _ : State) {
        const TSiteChart Stepped = Berlin.WithLatitude(Latitude);
        benchmark::DoNotOptimize(&Stepped);
        Latitude = Latitude < 60 ? Latitude + 0.1 : 40;
    }
}
BENCHMARK(BM_SiteChartLatitudeStep)->Unit(benchmark::kMillisecond);

void DrawInto(QImage& Bitmap, const TChartView& View) {
    QPainter Painter(&Bitmap);
    TPainterImage Image(Painter, ChartImageWidth, ChartImageHeight);
    DrawSunChart(Image, View);
}

// The classic chart's redraw, the measure of the site chart's below.
void BM_ClassicChartRaster(benchmark::State& State) {
    SunPos.Init();
    ChartLatitude = 51;
    QImage Bitmap(ChartImageWidth, ChartImageHeight, QImage::Format_RGB32);
    for (auto _ : State) DrawInto(Bitmap, TChartView{});
}
BENCHMARK(BM_ClassicChartRaster)->Unit(benchmark::kMicrosecond);

// A projection change: the traced chart projected and drawn again, the projection alternating.
void BM_SiteChartRaster(benchmark::State& State) {
    TChartView View;
    View.Site = std::make_shared<const TSiteChart>(BerlinSettings());
    QImage Bitmap(ChartImageWidth, ChartImageHeight, QImage::Format_RGB32);
    bool Stereographic = false;
    for (auto _ : State) {
        View.Projection = Stereographic ? TProjection::Stereographic : TProjection::Equidistant;
        DrawInto(Bitmap, View);
        Stereographic = !Stereographic;
    }
}
BENCHMARK(BM_SiteChartRaster)->Unit(benchmark::kMicrosecond);

// A latitude step as the window would take it: trace at the new latitude, then draw.
void BM_SiteChartLatitudeStepRaster(benchmark::State& State) {
    const TSiteChart Berlin(BerlinSettings());
    QImage Bitmap(ChartImageWidth, ChartImageHeight, QImage::Format_RGB32);
    double Latitude = 40;
    for (auto _ : State) {
        TChartView View;
        View.Site = std::make_shared<const TSiteChart>(Berlin.WithLatitude(Latitude));
        DrawInto(Bitmap, View);
        Latitude = Latitude < 60 ? Latitude + 0.1 : 40;
    }
}
BENCHMARK(BM_SiteChartLatitudeStepRaster)->Unit(benchmark::kMicrosecond);

}  // namespace
