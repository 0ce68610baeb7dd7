// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ScreenChart.h"

#include <string>
#include <vector>

#include "chart/ChartContent.h"
#include "chart/ChartPlan.h"
#include "chart/ChartUnderlay.h"
#include "chart/LatitudeText.h"
#include "chart/SiteChart.h"
#include "chart/SiteChartCurves.h"
#include "solar/M_Sonne.h"
#include "solar/U_Mathe.h"

// Module state shared with ScreenMapping: zero until the first DrawSunChart, then rewritten by
// every one.
int32_t ChartCenterX = 0;
int32_t ChartCenterY = 0;
int32_t ChartRadius = 0;

namespace {

TSkyFrame PlaceImage(TImage& Image) {
    Image.BringToFront();
    Image.SetLeft(0);
    Image.SetTop(0);
    Image.SetWidth(ChartImageWidth);
    Image.SetHeight(ChartImageHeight);
    // Both centre coordinates come from the height: the chart fills the left square.
    const int32_t Cx = Round(Image.Height() / 2.0);
    const int32_t Cy = Round(Image.Height() / 2.0);
    // With the 550-pixel image, both centre coordinates are 275, so the radius is 275 − 25 = 250.
    const int32_t R = MinInt(Cx, Cy) - ChartMargin;
    ChartCenterX = Cx;
    ChartCenterY = Cy;
    ChartRadius = R;
    Image.BringToFront();
    return {Cx, Cy, R};
}

void DrawBackground(TCanvas& C, int32_t Width, int32_t Height) {
    C.Pen.Width = 1;
    C.Pen.Color = clBlack;
    C.Brush.Color = clWhite;
    C.Rectangle(0, 0, Width, Height);
}

void DrawTitles(TCanvas& C, int32_t Height, const TChartTitles& Titles) {
    C.Font.Name = "Arial";
    C.Font.Color = clBlack;
    C.Font.Size = 10;
    C.Font.Style = TFontStyle::Bold;
    C.TextOut(6, 5, "Sun Chart");
    C.Font.Style = TFontStyle::Regular;
    C.TextOut(6, 25, Titles.Place);
    C.Font.Color = clRed;
    // The hour lines sit 45 and 25 pixels above the bottom; TitleAndLetterBoxes uses the same
    // positions.
    C.TextOut(6, Height - 45, Titles.Hours);
    C.TextOut(6, Height - 25, Titles.HoursMore);
}

void DrawCompassLetters(TCanvas& C, int32_t Height, const TSkyFrame& F) {
    C.Font.Style = TFontStyle::Regular;
    C.Font.Color = clGray;
    C.TextOut(F.Cx - 10, 3, " N ");
    C.TextOut(F.Cx - 10, Height - 22, " S ");
    C.TextOut(1, F.Cy - 7, " W ");
    // The east letter starts 2 pixels inside the horizon circle's right edge and has no trailing
    // space.
    C.TextOut(F.Cx + F.R - 2, F.Cy - 7, " E");
}

// Where DrawTitles and, on the polar chart, DrawCompassLetters write, for the labels that must
// keep clear of them.
std::vector<TChartBox> TitleAndLetterBoxes(int32_t Height, const TSkyFrame& F,
                                           const TChartTitles& Titles, double UnitsPerPoint,
                                           bool Letters) {
    // Every box is measured at 10 points, the size DrawTitles and DrawCompassLetters use, so
    // moving a text there means moving its box here.
    const auto Box = [&](double X, double Y, const std::string& Text) {
        return TextBox(X, Y, Text, 10, UnitsPerPoint);
    };
    std::vector<TChartBox> Boxes = {Box(6, 5, "Sun Chart"), Box(6, 25, Titles.Place),
                                    Box(6, Height - 45, Titles.Hours),
                                    Box(6, Height - 25, Titles.HoursMore)};
    if (Letters) {
        for (const TChartBox& B : {Box(F.Cx - 10, 3, " N "), Box(F.Cx - 10, Height - 22, " S "),
                                   Box(1, F.Cy - 7, " W "), Box(F.Cx + F.R - 2, F.Cy - 7, " E")})
            Boxes.push_back(B);
    }
    return Boxes;
}

}  // namespace

// Only the frame and projection are set; every other field keeps its default.
TChartPlacement ScreenPlacement(const TSkyFrame& Frame, TProjection Projection) {
    TChartPlacement Placement;
    Placement.Frame = Frame;
    Placement.Projection = Projection;
    return Placement;
}

void DrawSunChart(TImage& Image) {
    DrawSunChart(Image, TChartView{});
}

TSkyMapping ScreenMapping(const TChartView& View) {
    // The polar mapping reads the published frame, so it matches the chart only after a
    // DrawSunChart. The rectangular one depends only on the fixed plot and the drawn latitude.
    if (View.Layout == TChartLayout::Polar)
        return PolarMapping({ChartCenterX, ChartCenterY, ChartRadius}, View.Projection);
    return RectangularMapping(ScreenPlot, DrawnLatitude(View));
}

void DrawSunChart(TImage& Image, const TChartView& View) {
    // Placing the image comes first because it publishes the frame that the placement and the
    // polar mapping use.
    const TSkyFrame Frame = PlaceImage(Image);
    TChartPlacement Placement = ScreenPlacement(Frame, View.Projection);
    TCanvas& C = Image.Canvas();
    const TChartTitles Titles = View.Site
                                    ? SiteChartTitles(*View.Site)
                                    : ClassicChartTitles("for " + LatitudeText(ChartLatitude));
    const bool Polar = View.Layout == TChartLayout::Polar;
    // Fitted before drawing, with the boxes of the texts drawn below, so that the scale labels
    // keep clear of them.
    FitPlacementToView(
        Placement, View, ScreenPlot, {0, 0, double(Image.Width()), double(Image.Height())},
        TitleAndLetterBoxes(Image.Height(), Frame, Titles, Placement.UnitsPerPoint, Polar));
    // Set before the first TextOut so that titles in either encoding come out right.
    C.TextEncoding = Titles.Encoding;
    // The painting order decides what covers what: background, picture, grid, titles and letters,
    // and the chart content last on top.
    DrawBackground(C, Image.Width(), Image.Height());
    DrawPictureUnder(C, Placement, View);
    DrawSkyGrid(C, Placement);
    DrawTitles(C, Image.Height(), Titles);
    if (Polar) DrawCompassLetters(C, Image.Height(), Frame);
    DrawChartContent(C, Placement, View);
}
