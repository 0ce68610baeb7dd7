// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartUnderlay.h"

#include <algorithm>
#include <cmath>

TRasterPlace PictureRasterPlace(const TChartPlacement& Pl, TColor Background) {
    TRasterPlace Place;
    Place.Mapping = PlacementMapping(Pl);
    Place.Background = Background;
    Place.PixelsPerUnit = std::clamp(Pl.Scale, 1.0, MaxPicturePixelsPerUnit);
    double Width = 0, Height = 0;
    if (Pl.Layout == TChartLayout::Rectangular) {
        Place.Left = Pl.Plot.Left;
        Place.Top = Pl.Plot.Top;
        Width = Pl.Plot.Width;
        Height = Pl.Plot.Height;
    } else {
        Place.Left = Pl.Frame.Cx - Pl.Frame.R;
        Place.Top = Pl.Frame.Cy - Pl.Frame.R;
        Width = Height = 2.0 * Pl.Frame.R;
    }
    Place.Width = int32_t(std::ceil(Width * Place.PixelsPerUnit));
    Place.Height = int32_t(std::ceil(Height * Place.PixelsPerUnit));
    return Place;
}

void DrawSkyPicture(TCanvas& C, const TChartPlacement& Pl, const TSkyPicture& Picture,
                    TColor Background) {
    const TRasterPlace Place = PictureRasterPlace(Pl, Background);
    if (Place.Width <= 0 || Place.Height <= 0) return;
    const std::shared_ptr<const TRaster> Raster = Picture.Warped(Place);
    const double Unit = 1 / Place.PixelsPerUnit;
    const TIntPoint From = ToDevice(Pl, {Place.Left, Place.Top});
    const TIntPoint To =
        ToDevice(Pl, {Place.Left + Place.Width * Unit, Place.Top + Place.Height * Unit});
    C.DrawRaster(From.X, From.Y, To.X, To.Y, *Raster);
}

void DrawPictureUnder(TCanvas& C, TChartPlacement& Pl, const TChartView& View) {
    if (!View.Picture) return;
    DrawSkyPicture(C, Pl, *View.Picture, clWhite);
    Pl.OverPicture = true;
}
