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
#include "chart/SkyScales.h"
#include "solar/M_Sonne.h"
#include "solar/U_Mathe.h"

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

// The box of a site chart's horizon line, right-aligned in the bottom corner opposite the hours.
TChartBox HorizonTextBox(int32_t Width, int32_t Height, const std::string& Text,
                         double UnitsPerPoint) {
    // The estimate runs a little short of the drawn text: room beside the frame.
    const TChartBox At = TextBox(0, Height - 25, Text, 10, UnitsPerPoint);
    const double Left = Width - 12 - (At.Right - At.Left);
    return {Left, At.Top, Width - 6.0, At.Bottom};
}

void DrawTitles(TCanvas& C, int32_t Width, int32_t Height, const TChartTitles& Titles) {
    C.Font.Name = "Arial";
    C.Font.Color = clBlack;
    C.Font.Size = 10;
    C.Font.Style = TFontStyle::Bold;
    C.TextOut(6, 5, "Sun Chart");
    C.Font.Style = TFontStyle::Regular;
    C.TextOut(6, 25, Titles.Place);
    C.Font.Color = clRed;
    C.TextOut(6, Height - 45, Titles.Hours);
    C.TextOut(6, Height - 25, Titles.HoursMore);
    if (!Titles.Horizon.empty()) {
        C.Font.Color = clGray;
        C.TextOut(Round(HorizonTextBox(Width, Height, Titles.Horizon, 1).Left), Height - 25,
                  Titles.Horizon);
    }
}

// Where " E" stands: on the circle on the classic chart, beyond the azimuth ticks on a site
// chart, so that a path rising in the east does not run through it.
int32_t EastLetterX(const TSkyFrame& F, bool Site) {
    return F.Cx + F.R - 2 + (Site ? AzimuthLongTickLength : 0);
}

void DrawCompassLetters(TCanvas& C, int32_t Height, const TSkyFrame& F, bool Site) {
    C.Font.Style = TFontStyle::Regular;
    C.Font.Color = clGray;
    C.TextOut(F.Cx - 10, 3, " N ");
    C.TextOut(F.Cx - 10, Height - 22, " S ");
    C.TextOut(1, F.Cy - 7, " W ");
    C.TextOut(EastLetterX(F, Site), F.Cy - 7, " E");
}

// Where DrawTitles and, on the polar chart, DrawCompassLetters write, for the labels that must
// keep clear of them.
std::vector<TChartBox> TitleAndLetterBoxes(int32_t Width, int32_t Height, const TSkyFrame& F,
                                           const TChartTitles& Titles, double UnitsPerPoint,
                                           bool Letters, bool Site) {
    const auto Box = [&](double X, double Y, const std::string& Text) {
        return TextBox(X, Y, Text, 10, UnitsPerPoint);
    };
    std::vector<TChartBox> Boxes = {Box(6, 5, "Sun Chart"), Box(6, 25, Titles.Place),
                                    Box(6, Height - 45, Titles.Hours),
                                    Box(6, Height - 25, Titles.HoursMore)};
    if (!Titles.Horizon.empty())
        Boxes.push_back(HorizonTextBox(Width, Height, Titles.Horizon, UnitsPerPoint));
    if (Letters) {
        for (const TChartBox& B :
             {Box(F.Cx - 10, 3, " N "), Box(F.Cx - 10, Height - 22, " S "), Box(1, F.Cy - 7, " W "),
              Box(EastLetterX(F, Site), F.Cy - 7, " E")})
            Boxes.push_back(B);
    }
    return Boxes;
}

}  // namespace

TChartPlacement ScreenPlacement(const TSkyFrame& Frame, TProjection Projection) {
    TChartPlacement Placement;
    Placement.Frame = Frame;
    Placement.Projection = Projection;
    return Placement;
}

void DrawSunChart(TImage& Image) {
    TChartView View;
    View.Latitude = ChartLatitude;
    DrawSunChart(Image, View);
}

TSkyMapping ScreenMapping(const TChartView& View) {
    if (View.Layout == TChartLayout::Polar)
        return PolarMapping({ChartCenterX, ChartCenterY, ChartRadius}, View.Projection);
    return RectangularMapping(ScreenPlot, DrawnLatitude(View));
}

void DrawSunChart(TImage& Image, const TChartView& View) {
    const TSkyFrame Frame = PlaceImage(Image);
    TChartPlacement Placement = ScreenPlacement(Frame, View.Projection);
    TCanvas& C = Image.Canvas();
    const TChartTitles Titles = View.Site
                                    ? SiteChartTitles(*View.Site, View.Horizon.get())
                                    : ClassicChartTitles("for " + LatitudeText(View.Latitude));
    const bool Polar = View.Layout == TChartLayout::Polar;
    FitPlacementToView(Placement, View, ScreenPlot,
                       {0, 0, double(Image.Width()), double(Image.Height())},
                       TitleAndLetterBoxes(Image.Width(), Image.Height(), Frame, Titles,
                                           Placement.UnitsPerPoint, Polar, View.Site != nullptr));
    C.TextEncoding = Titles.Encoding;
    DrawBackground(C, Image.Width(), Image.Height());
    DrawPictureUnder(C, Placement, View);
    DrawSkyGrid(C, Placement);
    DrawTitles(C, Image.Width(), Image.Height(), Titles);
    if (Polar) DrawCompassLetters(C, Image.Height(), Frame, View.Site != nullptr);
    DrawChartContent(C, Placement, View);
}
