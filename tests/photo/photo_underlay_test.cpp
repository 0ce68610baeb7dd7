// SPDX-License-Identifier: GPL-3.0-or-later
// The photo under the chart: warped onto both layouts, mirrored so that the sky's east lies on
// the chart's east side, and drawn between the background and the grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/ChartUnderlay.h"
#include "chart/RecordingCanvas.h"
#include "chart/ScreenChart.h"
#include "photo/PhotoPicture.h"
#include "solar/M_Sonne.h"
#include "testsupport/OpsReader.h"

namespace {

constexpr uint8_t SkyBgr[3] = {230, 160, 90};  // a blue sky
constexpr uint8_t RedBgr[3] = {0, 0, 255};

// A photo of plain sky with a red disc of radius 6 pixels centred on (X, Y).
TPhotoImage SkyWithDisc(int32_t Width, int32_t Height, double X, double Y) {
    TPhotoImage Image{Width, Height, std::vector<uint8_t>(size_t(Width) * size_t(Height) * 3)};
    for (int32_t J = 0; J < Height; ++J)
        for (int32_t I = 0; I < Width; ++I) {
            const bool Disc = std::hypot(I + 0.5 - X, J + 0.5 - Y) <= 6;
            for (int C = 0; C < 3; ++C) Image.Row(J)[3 * I + C] = Disc ? RedBgr[C] : SkyBgr[C];
        }
    return Image;
}

// The chart colour (0xAABBGGRR, opaque) of a photo colour at 60 % over white, by hand.
uint32_t OverWhite(const uint8_t Bgr[3]) {
    const auto Mix = [](uint8_t V) { return uint32_t(std::lround(0.6 * V + 0.4 * 255)); };
    return 0xFF000000u | Mix(Bgr[0]) << 16 | Mix(Bgr[1]) << 8 | Mix(Bgr[2]);
}

uint32_t PixelAt(const TRaster& Raster, const TRasterPlace& Place, double X, double Y) {
    const auto I = int32_t(std::floor((X - Place.Left) * Place.PixelsPerUnit));
    const auto J = int32_t(std::floor((Y - Place.Top) * Place.PixelsPerUnit));
    return Raster.Pixels[size_t(J) * size_t(Raster.Width) + size_t(I)];
}

// An equidistant fisheye 200 px across, its circle (100, 100, 90), its top toward north: seen
// from below, east is to the left, so the sky at compass 90, elevation 30 (zenith angle 60) is
// 60 px left of the centre.
TPhotoPicture EastDiscFisheye() {
    TPhotoGeometry G;
    G.Lens = TPhotoLens::Equidistant;
    G.Circle = {100, 100, 90};
    return {SkyWithDisc(200, 200, 40, 100), G};
}

// A panorama 360 px across (a degree a pixel), its left edge toward north and its horizon on
// y = 90: compass 90, elevation 30 is at (90, 60).
TPhotoPicture EastDiscPanorama() {
    TPhotoGeometry G;
    G.Lens = TPhotoLens::Panorama;
    G.Width = 360;
    G.HorizonY = 90;
    return {SkyWithDisc(360, 180, 90, 60), G};
}

TChartPlacement Polar() {
    return ScreenPlacement({275, 275, 250}, TProjection::Equidistant);
}

TChartPlacement Rectangular() {
    TChartPlacement Pl;
    Pl.Layout = TChartLayout::Rectangular;
    Pl.Plot = ScreenPlot;
    Pl.Latitude = 52;
    return Pl;
}

TEST(PhotoUnderlay, SkyEastLandsOnTheChartsEastSide) {
    struct TCase {
        const char* Name;
        TPhotoPicture (*Photo)();
        TChartPlacement (*Placement)();
        // The chart point of compass 90, elevation 30, and its mirror image, by hand: polar
        // equidistant r = 250 * 60 / 90 right of the centre; rectangular, south in the middle of
        // 560 px, east a quarter turn left of it, elevation 30 at 60 / 90 of 430 px down.
        double EastX, EastY, MirrorX, MirrorY;
    };
    const double R = 250.0 * 60 / 90;
    const double RowY = 50 + 430.0 * 60 / 90;
    const TCase Cases[] = {
        {"fisheye on polar", EastDiscFisheye, Polar, 275 + R, 275, 275 - R, 275},
        {"panorama on polar", EastDiscPanorama, Polar, 275 + R, 275, 275 - R, 275},
        {"fisheye on rectangular", EastDiscFisheye, Rectangular, 40 + 140, RowY, 40 + 420, RowY},
        {"panorama on rectangular", EastDiscPanorama, Rectangular, 40 + 140, RowY, 40 + 420, RowY},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TPhotoPicture Photo = C.Photo();
        const TRasterPlace Place = PictureRasterPlace(C.Placement(), clWhite);
        const TRaster Raster = WarpSkyPicture(Photo, Place);
        EXPECT_EQ(PixelAt(Raster, Place, C.EastX, C.EastY), OverWhite(RedBgr));
        EXPECT_EQ(PixelAt(Raster, Place, C.MirrorX, C.MirrorY), OverWhite(SkyBgr));
    }
}

TEST(PhotoUnderlay, PolarRasterCoversTheSkyCircleOnly) {
    const TPhotoPicture Photo = EastDiscFisheye();
    const TRasterPlace Place = PictureRasterPlace(Polar(), clWhite);
    EXPECT_EQ(Place.Width, 500);
    EXPECT_EQ(Place.Height, 500);
    const TRaster Raster = WarpSkyPicture(Photo, Place);
    EXPECT_EQ(PixelAt(Raster, Place, 30, 30), 0u);                  // corner, off the sky
    EXPECT_EQ(PixelAt(Raster, Place, 275, 30), OverWhite(SkyBgr));  // just inside the horizon
}

TEST(PhotoUnderlay, PanoramaShowsItsRowsOnlyAndWrapsAcrossItsSeam) {
    // 30 rows from elevation 50 down to 20, its first column red.
    TPhotoGeometry G;
    G.Lens = TPhotoLens::Panorama;
    G.Width = 360;
    G.HorizonY = 50;
    TPhotoImage Image = SkyWithDisc(360, 30, -100, -100);
    for (int32_t J = 0; J < 30; ++J)
        for (int C = 0; C < 3; ++C) Image.Row(J)[C] = RedBgr[C];
    const TPhotoPicture Photo(std::move(Image), G);
    EXPECT_FALSE(Photo.ColourAt(60, 10));
    EXPECT_FALSE(Photo.ColourAt(10, 10));
    // x = 359.9: 0.4 of the way from the last column's centre to the first's, past the seam.
    // Blue 0.6 * 230, green 0.6 * 160, red 0.6 * 90 + 0.4 * 255.
    EXPECT_EQ(Photo.ColourAt(35, 359.9), std::optional<TColor>(0x008A609Cu));
}

TEST(PhotoUnderlay, WarpKeptWhileThePlaceStays) {
    const TPhotoPicture Photo = EastDiscFisheye();
    const TRasterPlace Place = PictureRasterPlace(Polar(), clWhite);
    const std::shared_ptr<const TRaster> First = Photo.Warped(Place);
    EXPECT_EQ(Photo.Warped(Place), First);
    TChartPlacement Turned = Polar();
    Turned.Projection = TProjection::Equisolid;
    const std::shared_ptr<const TRaster> Other = Photo.Warped(PictureRasterPlace(Turned, clWhite));
    EXPECT_NE(Other, First);
    EXPECT_NE(Other->Pixels, First->Pixels);
}

// The ops of the screen chart with the photo under it.
std::vector<TOpRecord> ChartOps(TChartLayout Layout) {
    SunPos.Init();
    ChartLatitude = 52;
    TChartView View;
    View.Layout = Layout;
    View.Picture = std::make_shared<TPhotoPicture>(EastDiscFisheye());
    TRecordingImage Image;
    DrawSunChart(Image, View);
    const TOpsReading Read = ReadOps(Image.Canvas().Ops());
    EXPECT_TRUE(Read.Errors.empty()) << Read.Errors.front();
    return Read.Ops;
}

TEST(PhotoUnderlay, DrawnRightAfterTheBackgroundAndShowingThroughTheRings) {
    const std::vector<TOpRecord> Ops = ChartOps(TChartLayout::Polar);
    ASSERT_GE(Ops.size(), 3u);
    EXPECT_EQ(Ops[0].Kind, TOpKind::Rect);
    ASSERT_EQ(Ops[1].Kind, TOpKind::Raster);
    EXPECT_EQ(Ops[1].At, (std::vector<int32_t>{25, 25, 525, 525, 500, 500}));
    size_t Rings = 0;
    for (const TOpRecord& Op : Ops) {
        if (Op.Kind != TOpKind::Ellipse || Op.At[2] - Op.At[0] < 100) continue;  // not hour dots
        ++Rings;
        EXPECT_TRUE(Op.BrushHollow);
    }
    EXPECT_EQ(Rings, 3u);

    const std::vector<TOpRecord> Plot = ChartOps(TChartLayout::Rectangular);
    ASSERT_GE(Plot.size(), 3u);
    const auto Raster = std::find_if(
        Plot.begin(), Plot.end(), [](const TOpRecord& Op) { return Op.Kind == TOpKind::Raster; });
    ASSERT_NE(Raster, Plot.end());
    EXPECT_EQ(Raster->At, (std::vector<int32_t>{40, 50, 600, 480, 560, 430}));
    EXPECT_EQ(std::prev(Raster)->Kind, TOpKind::Rect);
}

}  // namespace
