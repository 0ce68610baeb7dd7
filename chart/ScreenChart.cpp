#include "ScreenChart.h"

#include "ChartPlan.h"
#include "LatitudeText.h"
#include "M_Sonne.h"
#include "U_Mathe.h"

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

void DrawBackground(TCanvas& C, int32_t Width, int32_t Height, const TSkyFrame& F) {
    C.Pen.Width = 1;
    C.Pen.Color = clBlack;
    C.Brush.Color = clWhite;
    C.Rectangle(0, 0, Width, Height);

    C.Pen.Color = clGray;
    const double RingStep = F.R / 3.0;
    for (int32_t K = 1; K <= 3; ++K) {
        const int32_t Rho = Round((4 - K) * RingStep);
        C.Ellipse(F.Cx - Rho, F.Cy - Rho, F.Cx + Rho, F.Cy + Rho);
    }
    for (int32_t K = 0; K <= 5; ++K) {
        const double Theta = 30.0 * K;
        C.MoveTo(Round(F.Cx + F.R * CosD(Theta)), Round(F.Cy - F.R * SinD(Theta)));
        C.LineTo(Round(F.Cx - F.R * CosD(Theta)), Round(F.Cy + F.R * SinD(Theta)));
    }
}

void DrawTitlesAndCompass(TCanvas& C, int32_t Height, const TSkyFrame& F) {
    C.Font.Name = "Arial";
    C.Font.Color = clBlack;
    C.Font.Size = 10;
    C.Font.Style = TFontStyle::Bold;
    C.TextOut(6, 5, "Sun Chart");
    C.Font.Style = TFontStyle::Regular;
    C.TextOut(6, 25, "for " + LatitudeText(ChartLatitude));
    C.Font.Color = clRed;
    C.TextOut(6, Height - 45, "hours are in ");
    C.TextOut(6, Height - 25, "local solar time");

    C.Font.Style = TFontStyle::Regular;
    C.Font.Color = clGray;
    C.TextOut(F.Cx - 10, 3, " N ");
    C.TextOut(F.Cx - 10, Height - 22, " S ");
    C.TextOut(1, F.Cy - 7, " W ");
    C.TextOut(F.Cx + F.R - 2, F.Cy - 7, " E");
}

void DrawCurve(TCanvas& C, const TMonthCurve& Curve, const TSkyFrame& F, int32_t PoleY,
               TMonthLabel& Label) {
    const TIntPoint Rise = Rounded(Curve.Sunrise.Point);
    ChooseMonthLabel(Curve, {double(Rise.X), double(Rise.Y)}, F, Label);

    C.MoveTo(Rise.X, Rise.Y);
    for (const TSkyPoint& P : Curve.Path) {
        const TIntPoint Q = Rounded(P);
        C.LineTo(Q.X, Q.Y);
    }

    if (MonthLabelDrawn(Curve)) {
        C.Brush.Color = clWhite;
        C.Font.Color = SunCurveColor;
        C.Font.Size = 10;
        C.Font.Style = TFontStyle::Regular;
        C.TextOut(Label.Position.X, Label.Position.Y, MonthLabelCell(Label));
    }

    const bool Labelled = CarriesHourLabels(Curve.Month, PoleY, F);
    for (const TSunSample& Dot : Curve.HourDots) {
        const TIntPoint D = Rounded(Dot.Point);
        const auto Hour = static_cast<int32_t>(Dot.Time);
        if (IsThreeHourly(Hour)) {
            C.Font.Color = clRed;
            C.Brush.Color = clWhite;
            if (Labelled) {
                const TIntPoint At = Rounded(HourLabelPoint(D, PoleY, F));
                C.TextOut(At.X, At.Y, HourLabelText(Hour));
            }
        }
        C.Pen.Color = HourDotColor(Hour);
        C.Brush.Color = HourDotColor(Hour);
        C.Ellipse(D.X - HourDotRadius, D.Y - HourDotRadius, D.X + HourDotRadius,
                  D.Y + HourDotRadius);
        C.Pen.Color = SunCurveColor;
        C.Brush.Color = SunCurveColor;
    }
}

}  // namespace

void DrawSunChart(TImage& Image) {
    const TSkyFrame Frame = PlaceImage(Image);
    TCanvas& C = Image.Canvas();
    DrawBackground(C, Image.Width(), Image.Height(), Frame);
    DrawTitlesAndCompass(C, Image.Height(), Frame);

    SunPos.SetLatitude(ChartLatitude);
    const int32_t PoleY = PolePointY(ChartLatitude, Frame);

    C.Pen.Color = SunCurveColor;
    TMonthCurve Curve;  // one for all seven months, so its storage is reused
    TMonthLabel Label;
    for (int32_t Month = FirstChartMonth; Month <= LastChartMonth; ++Month) {
        TraceMonthCurve(SunPos, Month, Frame, Curve);
        DrawCurve(C, Curve, Frame, PoleY, Label);
    }
}
