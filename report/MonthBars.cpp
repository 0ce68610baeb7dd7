// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/MonthBars.h"

#include <algorithm>

#include "solar/U_Mathe.h"

namespace {

constexpr double ValueSize = 7;  // grid units
constexpr double NameSize = 8;
constexpr double ScaleSize = 7;
constexpr double LineHeight = 1.15;  // a text's cell in units of its size
constexpr double BarShare = 0.7;     // of a month's slot

double Clamped(double Percent) {
    // The bar's height stays within the plot, but the written value is still the unclamped
    // percent.
    return Percent < 0 ? 0 : Percent > 100 ? 100 : Percent;
}

void DrawScale(TCanvas& C, const TPageGrid& G, const TBarPlot& P) {
    C.Pen.Width = std::max(1, G.Dev(0.5));
    for (int32_t Step = 0; Step <= 4; ++Step) {
        // Five steps from the base line up: with Bottom 100 and Top 0, step 1 lies at Y 75.
        const double Y = P.Bottom - (P.Bottom - P.Top) * Step / 4;
        C.Pen.Color = BarGridColor;
        if (Step > 0) G.Line(C, P.Left, Y, P.Right, Y);  // the base line comes over the bars
        // Only steps 0, 2 and 4 are labelled, as 0 %, 50 % and 100 %.
        if (Step % 2 != 0) continue;
        G.SetFont(C, ScaleSize, TFontStyle::Regular, clGray);
        // The label's cell (7 × 1.15 = 8.05 high) is centred on its line, so its top is 4.025
        // units above it.
        G.TextRight(C, P.Left - 3, Y - ScaleSize * LineHeight / 2,
                    std::to_string(Step * 25) + " %");
    }
}

void DrawBar(TCanvas& C, const TPageGrid& G, double Left, double Right, const TBarPlot& P,
             double Percent) {
    // The bar's top for Bottom 100, Top 0 and 40 % is 60.
    const double Top = P.Bottom - (P.Bottom - P.Top) * Clamped(Percent) / 100;
    C.Pen.Color = MonthBarColor;
    C.Pen.Width = 1;
    C.Brush.Color = MonthBarColor;
    // The box is drawn only if the bar is at least one device pixel tall, so 0 % leaves no box.
    if (G.DevY(Top) < G.DevY(P.Bottom)) G.Box(C, Left, Top, Right, P.Bottom);

    const double TextHeight = ValueSize * LineHeight;
    // The value goes inside the bar, white on blue, only when the bar is at least 8.05 + 3 units
    // high. Otherwise it goes black on white just above the bar.
    const bool Inside = P.Bottom - Top >= TextHeight + 3;
    G.SetFont(C, ValueSize, TFontStyle::Bold, Inside ? clWhite : clBlack);
    C.Brush.Color = Inside ? MonthBarColor : clWhite;
    G.TextCentred(C, (Left + Right) / 2, Inside ? Top + 1.5 : Top - TextHeight - 1,
                  FormatReal(Percent, 1, 1));
}

}  // namespace

void DrawMonthBars(TCanvas& C, const TPageGrid& G, const TBarPlot& P,
                   const std::array<std::optional<double>, 12>& Percent,
                   const std::array<std::string, 12>& Names) {
    C.Brush.Color = clWhite;
    DrawScale(C, G, P);
    // Twelve equal slots: a plot 240 units wide gives slots of 20, bars 14 wide and the first
    // bar's centre at Left + 10.
    const double Slot = (P.Right - P.Left) / 12;
    for (size_t M = 0; M < 12; ++M) {
        const double Centre = P.Left + Slot * (double(M) + 0.5);
        const double Half = Slot * BarShare / 2;
        if (Percent[M]) {
            DrawBar(C, G, Centre - Half, Centre + Half, P, *Percent[M]);
        } else {
            C.Brush.Color = clWhite;
            G.SetFont(C, ValueSize, TFontStyle::Bold, clGray);
            // A month without a value gets the dash just above the base line.
            G.TextCentred(C, Centre, P.Bottom - ValueSize * LineHeight - 1, EmptyBarText);
        }
        // The brush is reset after each bar so that the month's name is written on white.
        C.Brush.Color = clWhite;
        G.SetFont(C, NameSize, TFontStyle::Regular, clBlack);
        G.TextCentred(C, Centre, P.Bottom + 3, Names[M]);
    }
    // The base line over the bars' feet.
    C.Pen.Color = clBlack;
    C.Pen.Width = std::max(1, G.Dev(0.5));
    // The base line comes last so that it covers the bars' feet.
    G.Line(C, P.Left, P.Bottom, P.Right, P.Bottom);
}
