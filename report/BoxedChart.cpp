// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/BoxedChart.h"

#include <algorithm>

#include "chart/ChartBody.h"
#include "chart/ChartContent.h"
#include "chart/ChartUnderlay.h"
#include "chart/PrintedChart.h"
#include "solar/U_Mathe.h"

namespace {

// The body's own units: the printed chart's frame with the circle in the middle, room for the
// month labels on either side.
constexpr double BodyWidth = 600;
constexpr double BodyHeight = 500;
constexpr TSkyFrame BodyFrame{300, 250, 230};
constexpr double LetterSize = 12;  // body units, as on the printed chart

struct TCompassLetter {
    const char* Text;
    double X, Y;  // the cell's top-left in body units
};

}  // namespace

// The box keeps the body's 600 by 500 proportions, so a box 120 grid units wide is 100 high.
double BoxedChartHeight(double Width) {
    return Width * BodyHeight / BodyWidth;
}

void DrawBoxedChart(TCanvas& C, const TPageGrid& G, const TChartView& View, double Left, double Top,
                    double Width) {
    // Grid units per body unit: a box 120 units wide gives 0.2, so the 600-unit body fills it.
    const double Shrink = Width / BodyWidth;
    TPrintedChart Printed;
    Printed.PrintScale = G.Scale();
    // The printed chart's placement supplies the label sizes and the rest for this projection; its
    // scale and origin are then replaced for the box.
    TChartPlacement Placement = Printed.PaperPlacement(BodyFrame, View.Projection);
    Placement.Scale = G.Scale() * Shrink;
    // Left and Top get the grid's centring offset, then are divided by Shrink because the
    // placement's scale already includes Shrink.
    Placement.OriginX = (G.OffsetX() + Left) / Shrink;
    Placement.OriginY = (G.OffsetY() + Top) / Shrink;
    // The printed chart's label sizes shrink with the body and are turned into whole points on
    // this page.
    Placement.MonthLabelFontSize = G.FontPoints(Placement.MonthLabelFontSize * Shrink);
    Placement.HourLabelFontSize = G.FontPoints(Placement.HourLabelFontSize * Shrink);

    C.Pen.Color = clBlack;
    // The outline pen is at least one device pixel, however small the box.
    C.Pen.Width = std::max(1, Round(Placement.Scale));
    C.Brush.Color = clWhite;
    const TIntPoint From = ToDevice(Placement, {0, 0});
    const TIntPoint To = ToDevice(Placement, {BodyWidth, BodyHeight});
    // The white outlined box is drawn first, so the picture, the sky grid and then the content are
    // painted over it in that order.
    C.Rectangle(From.X, From.Y, To.X, To.Y);
    DrawPictureUnder(C, Placement, View);
    DrawSkyGrid(C, Placement);

    const TSkyFrame& F = BodyFrame;
    // Cell corners in body units: N just under the top and S near the bottom, both about the
    // circle's centre line; W at the left edge; E just right of the circle at Cx + R = 530.
    const TCompassLetter Letters[] = {{" N ", F.Cx - 7, 2},
                                      {" S ", F.Cx - 7, BodyHeight - 15},
                                      {" W ", 3, F.Cy - 5},
                                      {" E ", F.Cx + F.R, F.Cy - 5}};
    G.SetFont(C, LetterSize * Shrink, TFontStyle::Regular, clGray);
    for (const TCompassLetter& L : Letters) {
        const TIntPoint At = ToDevice(Placement, {L.X, L.Y});
        C.TextOut(At.X, At.Y, L.Text);
    }
    DrawChartContent(C, Placement, View);
}
