// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/PrintedChart.h"

#include <string>
#include <vector>

#include "chart/ChartBody.h"
#include "chart/ChartContent.h"
#include "chart/ChartPlan.h"
#include "chart/ChartUnderlay.h"
#include "chart/LatitudeText.h"
#include "chart/Release.h"
#include "chart/SiteChart.h"
#include "chart/SiteChartCurves.h"
#include "chart/SkyScales.h"
#include "solar/M_Sonne.h"
#include "solar/U_Mathe.h"

const char* const PrintedFooterCredit = "by the Helivar authors";

// The release number takes four characters with two decimals, set between two-space gaps, then the
// credit follows.
std::string PrintedFooterText() {
    return std::string("Helivar  (release ") + FormatReal(ReleaseNumber, 4, 2) + ")  " +
           PrintedFooterCredit;
}

// The smaller ratio lets the whole 700 x 550 grid fit both ways: a 7000 x 4400 area gives 10 and
// 8, so 8 device pixels per unit.
double PrintScaleFor(double PageWidth, double PageHeight) {
    return MinReal(PageWidth / PrintGridWidth, PageHeight / PrintGridHeight);
}

namespace {

// Frame-relative chart units to device pixels: the sum first, then the scale, rounded once.
class TPageMapping {
  public:
    // Keeps only a reference, so the placement must outlive the mapping.
    explicit TPageMapping(const TChartPlacement& Placement) : Placement_(Placement) {}
    TIntPoint operator()(double U, double V) const { return ToDevice(Placement_, {U, V}); }

  private:
    const TChartPlacement& Placement_;
};

void Rect(TCanvas& C, TIntPoint A, TIntPoint B) {
    C.Rectangle(A.X, A.Y, B.X, B.Y);
}
void Text(TCanvas& C, TIntPoint A, const std::string& S) {
    C.TextOut(A.X, A.Y, S);
}

// A point of type in chart units on a landscape A4 or letter page, whose height sets the scale:
// 550 units over some 7.5 inches.
constexpr double PaperUnitsPerPoint = 1;

// Where DrawPrintedChart writes titles, letters and the footer, for the labels that must keep
// clear of them.
// Where " E " stands: on the circle on the classic chart, beyond the azimuth ticks on a site
// chart, so that a path rising in the east does not run through it.
int32_t PaperEastLetterX(const TSkyFrame& F, bool Site) {
    // On a site chart the letter moves out past the horizon circle's right edge by the long tick's
    // length. On the classic printed frame it stands at 255 + 230 = 485.
    return F.Cx + F.R + (Site ? AzimuthLongTickLength : 0);
}

// A site chart's horizon line, right-aligned above the footer.
TChartBox PaperHorizonBox(int32_t Width, int32_t Height, const std::string& Text) {
    // The text is measured at x 0 only for its width, then shifted so its right edge sits 12 units
    // from the frame's right. The box reserves room up to 6 units from that edge, on the same line
    // as Titles.Hours.
    const TChartBox At = TextBox(0, Height - 35, Text, 12, PaperUnitsPerPoint);
    return {Width - 12 - (At.Right - At.Left), At.Top, Width - 6.0, At.Bottom};
}

std::vector<TChartBox> PaperTitleAndLetterBoxes(int32_t Width, int32_t Height, const TSkyFrame& F,
                                                const TChartTitles& Titles, bool Letters,
                                                bool Site) {
    const auto Box = [](double X, double Y, const std::string& Text, int32_t Size) {
        return TextBox(X, Y, Text, Size, PaperUnitsPerPoint);
    };
    // Each position and size here must match its TextOut in DrawPrintedChart, or the labels keep
    // clear of the wrong places.
    std::vector<TChartBox> Boxes = {Box(6, 8, "Sun Chart ", 14), Box(6, 28, Titles.Place, 12),
                                    Box(6, Height - 35, Titles.Hours, 12),
                                    Box(6, Height - 20, Titles.HoursMore, 12),
                                    Box(1.6 * F.R - 75, Height - 15, PrintedFooterText(), 10)};
    if (!Titles.Horizon.empty()) Boxes.push_back(PaperHorizonBox(Width, Height, Titles.Horizon));
    // Only the polar chart writes compass letters, so only then are their boxes added.
    if (Letters) {
        for (const TChartBox& B :
             {Box(F.Cx - 7, 2, " N ", 12), Box(F.Cx - 7, Height - 15, " S ", 12),
              Box(3, F.Cy - 5, " W ", 12), Box(PaperEastLetterX(F, Site), F.Cy - 5, " E ", 12)})
            Boxes.push_back(B);
    }
    return Boxes;
}

}  // namespace

TChartPlacement TPrintedChart::PaperPlacement(const TSkyFrame& Frame,
                                              TProjection Projection) const {
    TChartPlacement Placement;
    Placement.Frame = Frame;
    Placement.Projection = Projection;
    // Frame units are offset by the frame's corner on the grid and scaled by PrintScale to reach
    // device pixels.
    Placement.OriginX = PrintLeft;
    Placement.OriginY = PrintTop;
    Placement.Scale = PrintScale;
    Placement.MonthLabelColor = MonthLabelColor;
    Placement.MonthLabelFontSize = 10;
    Placement.HourLabelFontSize = 11;
    Placement.MonthLabelFromRoundedSunrise = false;
    return Placement;
}

void TPrintedChart::SetPrinterFontSize(TCanvas& Canvas, int32_t Size) {
    // The size is in points, not chart units: unlike lines and positions, it is not multiplied by
    // PrintScale.
    Canvas.Font.Size = Size;
}

void TPrintedChart::DrawPrintedChart(TCanvas& C) {
    // These are set on every call because the boxes, the frame border and the footer below all
    // read them.
    FPrintChartWidth = 600;
    FPrintChartHeight = 500;
    const TChartTitles Titles = View.Site ? SiteChartTitles(*View.Site, View.Horizon.get())
                                          : ClassicChartTitles("for" + LatitudeText(View.Latitude));
    C.TextEncoding = Titles.Encoding;
    C.Pen.Color = clBlack;
    // The line width scales with the page: 8 device pixels per unit gives a pen 8 pixels wide.
    C.Pen.Width = Round(PrintScale);
    C.Brush.Color = clWhite;
    const int32_t Half = Round(FPrintChartHeight / 2.0);
    // Half is 250, so the frame's centre is (255, 250) and its horizon radius is 230 units.
    const TSkyFrame F{Half + 5, Half, Half - 20};
    TChartPlacement Placement = PaperPlacement(F, View.Projection);
    const bool Polar = View.Layout == TChartLayout::Polar;
    // The polar classic chart keeps the placement's own scale label size and units per point.
    // Every other chart prints 9-point scale labels measured at one unit per point.
    if (View.Site || !Polar) {
        Placement.ScaleLabelFontSize = 9;
        Placement.UnitsPerPoint = PaperUnitsPerPoint;
    }
    // Fitting must come before any drawing, since every later position is mapped through the
    // placement it adjusts.
    FitPlacementToView(Placement, View, PaperPlot,
                       {0, 0, double(FPrintChartWidth), double(FPrintChartHeight)},
                       PaperTitleAndLetterBoxes(FPrintChartWidth, FPrintChartHeight, F, Titles,
                                                Polar, View.Site != nullptr));
    const TPageMapping Map(Placement);
    // The border is drawn first so everything else lies on top of it.
    Rect(C, Map(0, 0), Map(FPrintChartWidth, FPrintChartHeight));
    DrawPictureUnder(C, Placement, View);

    DrawSkyGrid(C, Placement);

    C.Font.Name = "Arial";
    SetPrinterFontSize(C, 14);
    C.Font.Style = TFontStyle::Bold;
    C.Font.Color = clBlack;
    Text(C, Map(6, 8), "Sun Chart ");
    SetPrinterFontSize(C, 12);
    C.Font.Style = TFontStyle::Regular;
    Text(C, Map(6, 28), Titles.Place);
    C.Font.Color = clRed;
    Text(C, Map(6, FPrintChartHeight - 35), Titles.Hours);
    Text(C, Map(6, FPrintChartHeight - 20), Titles.HoursMore);
    if (!Titles.Horizon.empty()) {
        C.Font.Color = clGray;
        const TChartBox At = PaperHorizonBox(FPrintChartWidth, FPrintChartHeight, Titles.Horizon);
        Text(C, Map(At.Left, At.Top), Titles.Horizon);
    }

    if (Polar) {
        C.Font.Color = clGray;
        Text(C, Map(F.Cx - 7, 2), " N ");
        Text(C, Map(F.Cx - 7, FPrintChartHeight - 15), " S ");
        Text(C, Map(3, F.Cy - 5), " W ");
        Text(C, Map(PaperEastLetterX(F, View.Site != nullptr), F.Cy - 5), " E ");
    }

    DrawChartContent(C, Placement, View);

    // The footer is written after the content, with the brush reset to white, since the content
    // may leave another brush in force.
    C.Brush.Color = clWhite;
    SetPrinterFontSize(C, 10);
    C.Font.Style = TFontStyle::Regular;
    C.Font.Color = clBlack;
    Text(C, Map(1.6 * F.R - 75, FPrintChartHeight - 15), PrintedFooterText());
}
