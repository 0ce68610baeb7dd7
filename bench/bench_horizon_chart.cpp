// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon on a site chart: a year's sun-hours table over a 48-point profile with the real
// sun, and the screen raster of a site chart with and without the profile, and rectangular, in the
// same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>

#include "chart/ScreenChart.h"
#include "chart/SiteChart.h"
#include "clock/ChartClock.h"
#include "horizon/HorizonProfile.h"
#include "qt/PainterImage.h"
#include "report/SunHoursTable.h"

namespace {

// A rugged skyline: 48 points, 7.5 degrees apart, between 2 and 25 degrees high.
std::shared_ptr<const THorizonProfile> Skyline() {
    std::vector<THorizonPoint> Points;
    for (int I = 0; I < 48; ++I)
        Points.push_back({7.5 * I, 2 + 11.5 * (1 + std::sin(I * 1.7)) * (I % 3 == 0 ? 1 : 0.6)});
    return std::make_shared<const THorizonProfile>(BuildHorizonProfile(Points).Profile);
}

std::shared_ptr<const TSiteChart> Berlin() {
    TSiteChartSettings Settings{{52.52, 13.40, 0},
                                "Berlin",
                                *LookUpZone("Europe/Berlin").Zone,
                                2027,
                                TClockKind::Civil,
                                DefaultSiteChartDates(2027)};
    return std::make_shared<const TSiteChart>(Settings);
}

void BM_SunHoursYearOver48Points(benchmark::State& State) {
    const auto Chart = Berlin();
    const auto Profile = Skyline();
    for (auto _ : State) benchmark::DoNotOptimize(SiteSunHoursCsv(*Chart, *Profile, true));
}
BENCHMARK(BM_SunHoursYearOver48Points)->Unit(benchmark::kMillisecond);

void Raster(benchmark::State& State, const TChartView& View) {
    QImage Bitmap(ChartImageWidth, ChartImageHeight, QImage::Format_RGB32);
    for (auto _ : State) {
        QPainter Painter(&Bitmap);
        TPainterImage Image(Painter, ChartImageWidth, ChartImageHeight);
        DrawSunChart(Image, View);
    }
}

void BM_SiteChartRaster(benchmark::State& State) {
    TChartView View;
    View.Site = Berlin();
    Raster(State, View);
}
BENCHMARK(BM_SiteChartRaster)->Unit(benchmark::kMicrosecond);

void BM_SiteChartRasterWithHorizon(benchmark::State& State) {
    TChartView View;
    View.Site = Berlin();
    View.Horizon = Skyline();
    Raster(State, View);
}
BENCHMARK(BM_SiteChartRasterWithHorizon)->Unit(benchmark::kMicrosecond);

// The same chart with its horizon in the rectangular layout, to compare with the one above.
void BM_RectangularSiteChartRasterWithHorizon(benchmark::State& State) {
    TChartView View;
    View.Layout = TChartLayout::Rectangular;
    View.Site = Berlin();
    View.Horizon = Skyline();
    Raster(State, View);
}
BENCHMARK(BM_RectangularSiteChartRasterWithHorizon)->Unit(benchmark::kMicrosecond);

}  // namespace
