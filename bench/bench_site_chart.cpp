// SPDX-License-Identifier: GPL-3.0-or-later
// What a site chart costs: its year's terms and trace for a new place or year, a latitude step
// with the year's terms kept, and its redraw into the screen bitmap beside the classic chart's in
// the same run, and that redraw with a photo under the chart (the target: at most twice the
// redraw without).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "chart/ChartPlan.h"
#include "chart/ChartUnderlay.h"
#include "chart/ScreenChart.h"
#include "chart/SiteChart.h"
#include "clock/ChartClock.h"
#include "photo/ImageCircle.h"
#include "photo/PhotoPicture.h"
#include "photo/PhotoRead.h"
#include "qt/PainterImage.h"
#include "solar/M_Sonne.h"
#include "tests/photo/SyntheticSky.h"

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

// The same site chart drawn again as it stands: the measure of the one with a photo below.
void BM_SiteChartRedraw(benchmark::State& State) {
    TChartView View;
    View.Site = std::make_shared<const TSiteChart>(BerlinSettings());
    QImage Bitmap(ChartImageWidth, ChartImageHeight, QImage::Format_RGB32);
    for (auto _ : State) DrawInto(Bitmap, View);
}
BENCHMARK(BM_SiteChartRedraw)->Unit(benchmark::kMicrosecond);

// A 9-megapixel fisheye of the street, its circle found as helivar-chart finds it.
std::shared_ptr<const TPhotoPicture> StreetPhoto() {
    TPhotoRead Read = DecodePhoto(RenderSkyPhoto(Street(true), TRenderSetup{}), "bench.jpg");
    TPhotoGeometry Geometry;
    Geometry.Circle = FindImageCircle(Read.Image).Circle;
    return std::make_shared<const TPhotoPicture>(std::move(Read.Image), Geometry);
}

// That redraw with the photo under it, its alignment unchanged between the redraws.
void BM_SiteChartRedrawOverPhoto(benchmark::State& State) {
    TChartView View;
    View.Site = std::make_shared<const TSiteChart>(BerlinSettings());
    View.Picture = StreetPhoto();
    QImage Bitmap(ChartImageWidth, ChartImageHeight, QImage::Format_RGB32);
    for (auto _ : State) DrawInto(Bitmap, View);
}
BENCHMARK(BM_SiteChartRedrawOverPhoto)->Unit(benchmark::kMicrosecond);

// The photo warped onto the chart afresh, what a new alignment costs once.
void BM_PhotoWarpOntoChart(benchmark::State& State) {
    const std::shared_ptr<const TPhotoPicture> Photo = StreetPhoto();
    const TRasterPlace Place =
        PictureRasterPlace(ScreenPlacement({275, 275, 250}, TProjection::Equisolid), clWhite);
    for (auto _ : State) benchmark::DoNotOptimize(WarpSkyPicture(*Photo, Place).Pixels.data());
}
BENCHMARK(BM_PhotoWarpOntoChart)->Unit(benchmark::kMillisecond);

}  // namespace
