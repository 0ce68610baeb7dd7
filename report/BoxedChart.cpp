// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/BoxedChart.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "chart/ChartBody.h"
#include "chart/ChartContent.h"
#include "chart/ChartUnderlay.h"
#include "chart/PrintedChart.h"
#include "chart/SkyScales.h"
#include "chart/TextExtent.h"
#include "solar/U_Mathe.h"

namespace {

// The body's own units: the printed chart's frame with the circle in the middle, room for the
// month labels on either side.
constexpr double BodyWidth = 600;
constexpr double BodyHeight = 500;
constexpr TSkyFrame BodyFrame{300, 250, 230};
// The rectangular layout's plot: the whole box but room for the scales' labels left and below.
constexpr TPlotArea BodyPlot{40, 14, 540, 430};
// Type sizes in grid units, so that the labels read at the box's size: a printed chart shrunk to
// the box would leave them at half that.
constexpr double MonthLabelUnits = 8;
constexpr double HourLabelUnits = 7;
constexpr double ScaleLabelUnits = 7;
constexpr double LetterUnits = 8;
// The compass letters' gap to the circle beyond the azimuth ticks, in body units.
constexpr double LetterGap = 4;

struct TCompassLetter {
    const char* Text;
    TChartBox Box;  // body units
};

// N and S above and below the circle, W and E beside it at the same distance from it.
std::vector<TCompassLetter> CompassLetters(const TChartPlacement& Pl, int32_t Size) {
    const TSkyFrame& F = Pl.Frame;
    const auto At = [&](const char* Text, double X, double Y) {
        return TCompassLetter{Text, TextBox(X, Y, Text, Size, Pl.UnitsPerPoint)};
    };
    const TChartBox N = TextBox(0, 0, " N ", Size, Pl.UnitsPerPoint);
    const double Out = F.R + AzimuthLongTickLength + LetterGap;
    const double Middle = F.Cy - N.Bottom / 2;
    // " W " by Arial's own advances (two blanks of 0.278 em and the W's 0.944), so that its ink
    // ends as far left of the circle as the E's begins right of it.
    const double WestCell = (2 * 0.278 + 0.944) * Size * Pl.UnitsPerPoint;
    return {At(" N ", F.Cx - N.Right / 2, 1),
            At(" S ", F.Cx - N.Right / 2, BodyHeight - 1 - N.Bottom),
            At(" W ", F.Cx - Out - WestCell, Middle), At(" E ", F.Cx + Out, Middle)};
}

}  // namespace

double BoxedChartHeight(double Width) {
    return Width * BodyHeight / BodyWidth;
}

void DrawBoxedChart(TCanvas& C, const TPageGrid& G, const TChartView& View, double Left, double Top,
                    double Width) {
    const double Shrink = Width / BodyWidth;
    TPrintedChart Printed;
    Printed.PrintScale = G.Scale();
    TChartPlacement Placement = Printed.PaperPlacement(BodyFrame, View.Projection);
    Placement.Scale = G.Scale() * Shrink;
    Placement.OriginX = (G.OffsetX() + Left) / Shrink;
    Placement.OriginY = (G.OffsetY() + Top) / Shrink;
    Placement.MonthLabelFontSize = G.FontPoints(MonthLabelUnits);
    Placement.HourLabelFontSize = G.FontPoints(HourLabelUnits);
    Placement.ScaleLabelFontSize = G.FontPoints(ScaleLabelUnits);
    Placement.UnitsPerPoint = 1 / (G.PointsPerUnit() * Shrink);
    const bool Polar = View.Layout == TChartLayout::Polar;
    const int32_t LetterSize = G.FontPoints(LetterUnits);
    std::vector<TCompassLetter> Letters;
    if (Polar) Letters = CompassLetters(Placement, LetterSize);
    std::vector<TChartBox> Reserved;
    for (const TCompassLetter& L : Letters) Reserved.push_back(L.Box);
    FitPlacementToView(Placement, View, BodyPlot, {0, 0, BodyWidth, BodyHeight},
                       std::move(Reserved));

    C.Pen.Color = clBlack;
    C.Pen.Width = std::max(1, Round(Placement.Scale));
    C.Brush.Color = clWhite;
    const TIntPoint From = ToDevice(Placement, {0, 0});
    const TIntPoint To = ToDevice(Placement, {BodyWidth, BodyHeight});
    C.Rectangle(From.X, From.Y, To.X, To.Y);
    DrawPictureUnder(C, Placement, View);
    DrawSkyGrid(C, Placement);

    C.Font.Name = "Arial";
    C.Font.Size = LetterSize;
    C.Font.Style = TFontStyle::Regular;
    C.Font.Color = clGray;
    for (const TCompassLetter& L : Letters) {
        const TIntPoint At = ToDevice(Placement, {L.Box.Left, L.Box.Top});
        C.TextOut(At.X, At.Y, L.Text);
    }
    DrawChartContent(C, Placement, View);
}
