#include "PrintedChart.h"

#include <string>

#include "ChartPlan.h"
#include "LatitudeText.h"
#include "M_Sonne.h"
#include "U_Mathe.h"

const char* const PrintedFooterCredit = "by the Helivar authors";

double PrintScaleFor(double PageWidth, double PageHeight) {
    return MinReal(PageWidth / PrintGridWidth, PageHeight / PrintGridHeight);
}

namespace {

// Frame-relative chart units to device pixels: the sum first, then the scale, rounded once.
class TPageMapping {
  public:
    explicit TPageMapping(double Scale) : Scale_(Scale) {}
    TIntPoint operator()(double U, double V) const {
        return {Round((PrintLeft + U) * Scale_), Round((PrintTop + V) * Scale_)};
    }
    TIntPoint operator()(TSkyPoint P) const { return (*this)(P.X, P.Y); }

  private:
    double Scale_;
};

void Rect(TCanvas& C, TIntPoint A, TIntPoint B) {
    C.Rectangle(A.X, A.Y, B.X, B.Y);
}
void Oval(TCanvas& C, TIntPoint A, TIntPoint B) {
    C.Ellipse(A.X, A.Y, B.X, B.Y);
}
void Move(TCanvas& C, TIntPoint A) {
    C.MoveTo(A.X, A.Y);
}
void Line(TCanvas& C, TIntPoint A) {
    C.LineTo(A.X, A.Y);
}
void Text(TCanvas& C, TIntPoint A, const std::string& S) {
    C.TextOut(A.X, A.Y, S);
}

}  // namespace

void TPrintedChart::SetPrinterFontSize(TCanvas& Canvas, int32_t Size) {
    Canvas.Font.Size = Size;
}

void TPrintedChart::DrawPrintedChart(TCanvas& C) {
    const TPageMapping Map(PrintScale);

    FPrintChartWidth = 600;
    FPrintChartHeight = 500;
    C.Pen.Color = clBlack;
    C.Pen.Width = Round(PrintScale);
    C.Brush.Color = clWhite;
    const int32_t Half = Round(FPrintChartHeight / 2.0);
    const TSkyFrame F{Half + 5, Half, Half - 20};
    Rect(C, Map(0, 0), Map(FPrintChartWidth, FPrintChartHeight));

    C.Pen.Color = clGray;
    for (int32_t K = 1; K <= 3; ++K) {
        const int32_t Rho = Round((4 - K) * F.R / 3.0);
        Oval(C, Map(F.Cx - Rho, F.Cy - Rho), Map(F.Cx + Rho, F.Cy + Rho));
    }
    for (int32_t K = 0; K <= 5; ++K) {
        const double Theta = 30.0 * K;
        Move(C, Map(F.Cx + F.R * CosD(Theta), F.Cy - F.R * SinD(Theta)));
        Line(C, Map(F.Cx - F.R * CosD(Theta), F.Cy + F.R * SinD(Theta)));
    }

    C.Font.Name = "Arial";
    SetPrinterFontSize(C, 14);
    C.Font.Style = TFontStyle::Bold;
    C.Font.Color = clBlack;
    Text(C, Map(6, 8), "Sun Chart ");
    SetPrinterFontSize(C, 12);
    C.Font.Style = TFontStyle::Regular;
    Text(C, Map(6, 28), "for" + LatitudeText(ChartLatitude));
    C.Font.Color = clRed;
    Text(C, Map(6, FPrintChartHeight - 35), "hours are in ");
    Text(C, Map(6, FPrintChartHeight - 20), "local solar time");

    C.Font.Color = clGray;
    Text(C, Map(F.Cx - 7, 2), " N ");
    Text(C, Map(F.Cx - 7, FPrintChartHeight - 15), " S ");
    Text(C, Map(3, F.Cy - 5), " W ");
    Text(C, Map(F.Cx + F.R, F.Cy - 5), " E ");

    SunPos.SetLatitude(ChartLatitude);
    const int32_t PoleV = PolePointY(ChartLatitude, F);

    C.Pen.Color = SunCurveColor;
    TMonthCurve Curve;
    TMonthLabel Label;
    for (int32_t Month = FirstChartMonth; Month <= LastChartMonth; ++Month) {
        TraceMonthCurve(SunPos, Month, F, Curve);
        ChooseMonthLabel(Curve, Curve.Sunrise.Point, F, Label);

        Move(C, Map(Curve.Sunrise.Point));
        for (const TSkyPoint& P : Curve.Path) Line(C, Map(P));

        if (MonthLabelDrawn(Curve)) {
            C.Brush.Color = clWhite;
            C.Font.Color = MonthLabelColor;
            SetPrinterFontSize(C, 10);
            C.Font.Style = TFontStyle::Regular;
            Text(C, Map(Label.Position.X, Label.Position.Y), MonthLabelCell(Label));
        }

        const bool Labelled = CarriesHourLabels(Month, PoleV, F);
        for (const TSunSample& Dot : Curve.HourDots) {
            const TIntPoint D = Rounded(Dot.Point);
            const auto Hour = static_cast<int32_t>(Dot.Time);
            if (IsThreeHourly(Hour)) {
                SetPrinterFontSize(C, 11);
                C.Font.Color = clRed;
                C.Brush.Color = clWhite;
                if (Labelled) Text(C, Map(HourLabelPoint(D, PoleV, F)), HourLabelText(Hour));
            }
            C.Pen.Color = HourDotColor(Hour);
            C.Brush.Color = HourDotColor(Hour);
            Oval(C, Map(D.X - HourDotRadius, D.Y - HourDotRadius),
                 Map(D.X + HourDotRadius, D.Y + HourDotRadius));
            C.Pen.Color = SunCurveColor;
            C.Brush.Color = SunCurveColor;
        }
    }

    C.Brush.Color = clWhite;
    SetPrinterFontSize(C, 10);
    C.Font.Style = TFontStyle::Regular;
    C.Font.Color = clBlack;
    Text(C, Map(1.6 * F.R - 75, FPrintChartHeight - 15),
         std::string("Helivar  (release ") + FormatReal(ReleaseNumber, 4, 2) + ")  " +
             PrintedFooterCredit);
}
