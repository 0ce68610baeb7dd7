// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/SkyScales.h"

#include <cmath>

#include "chart/ChartPlacement.h"
#include "solar/U_Mathe.h"

int32_t ElevationRadius(int32_t Elevation, const TSkyFrame& Frame, TProjection Projection) {
    if (Elevation % 30 == 0) return ElevationRingRadius(1 + Elevation / 30, Frame, Projection);
    return Round(RadiusFraction(Projection, 90 - Elevation) * Frame.R);
}

namespace {

void Ring(TCanvas& C, const TChartPlacement& Pl, int32_t Rho) {
    const TSkyFrame& F = Pl.Frame;
    const TIntPoint P = ToDevice(Pl, {double(F.Cx - Rho), double(F.Cy - Rho)});
    const TIntPoint Q = ToDevice(Pl, {double(F.Cx + Rho), double(F.Cy + Rho)});
    C.Ellipse(P.X, P.Y, Q.X, Q.Y);
}

// The unit vector of a compass azimuth on the chart: north up, east right.
TSkyPoint Direction(double Compass) {
    return {SinD(Compass), -CosD(Compass)};
}

// The box of Text centred on the ray of Compass, its near edge Distance from the zenith point
// (outward for a positive Toward, inward for a negative one).
TChartBox BoxOnRay(const TChartPlacement& Pl, const std::string& Text, double Compass,
                   double Distance, double Toward) {
    const TChartBox Size = TextBox(0, 0, Text, Pl.ScaleLabelFontSize, Pl.UnitsPerPoint);
    const double HalfW = Size.Right / 2, HalfH = Size.Bottom / 2;
    const TSkyPoint D = Direction(Compass);
    // How far the box reaches along the ray from its centre.
    const double Reach = HalfW * std::fabs(D.X) + HalfH * std::fabs(D.Y);
    const double Centre = Distance + Toward * Reach;
    const double X = Pl.Frame.Cx + D.X * Centre - HalfW;
    const double Y = Pl.Frame.Cy + D.Y * Centre - HalfH;
    return {X, Y, X + Size.Right, Y + Size.Bottom};
}

// How much further out a label tries next when its place beyond the tick is taken.
constexpr double OutwardStep = 8;

}  // namespace

void DrawScaleRings(TCanvas& C, const TChartPlacement& Pl) {
    for (int32_t Elevation = 0; Elevation < 90; Elevation += 10) {
        C.Pen.Color = Elevation % 30 == 0 ? clGray : ScaleRingColor;
        Ring(C, Pl, ElevationRadius(Elevation, Pl.Frame, Pl.Projection));
    }
    C.Pen.Color = clGray;
}

void DrawAzimuthTicks(TCanvas& C, const TChartPlacement& Pl) {
    const TSkyFrame& F = Pl.Frame;
    C.Pen.Color = clGray;
    for (int32_t Compass = 0; Compass < 360; Compass += 10) {
        const double Length = Compass % 30 == 0 ? AzimuthLongTickLength : AzimuthTickLength;
        const TSkyPoint D = Direction(Compass);
        const TIntPoint From = ToDevice(Pl, {F.Cx + D.X * F.R, F.Cy + D.Y * F.R});
        const TIntPoint To =
            ToDevice(Pl, {F.Cx + D.X * (F.R + Length), F.Cy + D.Y * (F.R + Length)});
        C.MoveTo(From.X, From.Y);
        C.LineTo(To.X, To.Y);
    }
}

std::string DegreesText(int32_t Degrees) {
    return std::to_string(Degrees) + "\u00B0";
}

std::vector<TScaleLabel> AzimuthScaleLabels(const TChartPlacement& Pl,
                                            const std::vector<TChartBox>& Taken) {
    std::vector<TScaleLabel> Labels;
    for (int32_t Compass = 30; Compass < 360; Compass += 30) {
        if (Compass % 90 == 0) continue;  // N, E, S and W stand there
        const std::string Text = DegreesText(Compass);
        // Beyond the tick, or further out on the ray past what stands there, or else inside.
        TChartBox Box = BoxOnRay(Pl, Text, Compass, Pl.Frame.R - 2, -1);
        for (int32_t Step = 0; Step < 4; ++Step) {
            const double Out = Pl.Frame.R + AzimuthLongTickLength + 1 + Step * OutwardStep;
            const TChartBox Outside = BoxOnRay(Pl, Text, Compass, Out, 1);
            if (BoxClear(Outside, Taken, Pl.Bounds)) {
                Box = Outside;
                break;
            }
        }
        Labels.push_back({Text, Box});
    }
    return Labels;
}

std::vector<TScaleLabel> ElevationScaleLabels(const TChartPlacement& Pl, double Latitude) {
    const TSkyFrame& F = Pl.Frame;
    std::vector<TScaleLabel> Labels;
    for (const int32_t Elevation : {30, 60}) {
        const std::string Text = DegreesText(Elevation);
        const TChartBox Size = TextBox(0, 0, Text, Pl.ScaleLabelFontSize, Pl.UnitsPerPoint);
        const int32_t Rho = ElevationRadius(Elevation, F, Pl.Projection);
        // Inside the ring, two units right of the vertical diameter and one clear of the ring.
        const double X = F.Cx + 2;
        const double Y = Latitude >= 0 ? F.Cy - Rho + 1 : F.Cy + Rho - 1 - Size.Bottom;
        Labels.push_back({Text, {X, Y, X + Size.Right, Y + Size.Bottom}});
    }
    return Labels;
}

void DrawScaleLabels(TCanvas& C, const TChartPlacement& Pl,
                     const std::vector<TScaleLabel>& Labels) {
    C.Font.Size = Pl.ScaleLabelFontSize;
    C.Font.Style = TFontStyle::Regular;
    C.Font.Color = ScaleTextColor;
    C.Brush.Color = clWhite;
    for (const TScaleLabel& L : Labels) {
        const TIntPoint P = ToDevice(Pl, {std::round(L.Box.Left), std::round(L.Box.Top)});
        C.TextOut(P.X, P.Y, L.Text);
    }
}
