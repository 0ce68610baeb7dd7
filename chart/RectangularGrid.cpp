// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/RectangularGrid.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/ChartPlacement.h"
#include "chart/TextExtent.h"
#include "horizon/HorizonProfile.h"
#include "sky/RectangularSky.h"

namespace {

std::string DegreeSign(TTextEncoding Encoding) {
    // The same sign in either encoding: two UTF-8 bytes or a single Latin-1 byte.
    return Encoding == TTextEncoding::Utf8 ? "\u00B0" : "\xB0";
}

void Line(TCanvas& C, const TChartPlacement& Pl, TSkyPoint A, TSkyPoint B) {
    const TIntPoint P = ToDevice(Pl, A), Q = ToDevice(Pl, B);
    C.MoveTo(P.X, P.Y);
    C.LineTo(Q.X, Q.Y);
}

void Label(TCanvas& C, const TChartPlacement& Pl, double X, double Y, const std::string& Text) {
    // Rounds in chart units before mapping, so labels land on whole units whatever their measured
    // size.
    const TIntPoint P = ToDevice(Pl, {std::round(X), std::round(Y)});
    C.TextOut(P.X, P.Y, Text);
}

}  // namespace

std::string CompassLabel(int32_t Compass, TTextEncoding Encoding) {
    // Normalises negative inputs too: -30 becomes 330 and gives "330°", and 450 becomes 90 and
    // gives "E".
    switch (((Compass % 360) + 360) % 360) {
        case 0:
            return "N";
        case 90:
            return "E";
        case 180:
            return "S";
        case 270:
            return "W";
        default:
            return std::to_string(((Compass % 360) + 360) % 360) + DegreeSign(Encoding);
    }
}

void DrawPlotGrid(TCanvas& C, const TChartPlacement& Pl) {
    const TPlotArea& P = Pl.Plot;
    const double Right = P.Left + P.Width, Bottom = P.Top + P.Height;
    C.Pen.Color = PlotGridColor;
    // Lines are drawn for 10 to 80 degrees only, because 0 and 90 lie on the frame drawn below. On
    // ScreenPlot, 30 degrees falls at 50 + 430 × 60 / 90, about 336.7.
    for (int32_t Elevation = 10; Elevation < 90; Elevation += 10) {
        const double Y = P.Top + P.Height * (90 - Elevation) / 90;
        Line(C, Pl, {P.Left, Y}, {Right, Y});
    }
    // Eleven verticals, one per 30 degrees inside the plot; the edges at ±180 are the frame.
    for (int32_t Offset = -150; Offset <= 150; Offset += 30) {
        const double X = P.Left + P.Width * (Offset + 180) / 360;
        Line(C, Pl, {X, P.Top}, {X, Bottom});
    }
    C.Pen.Color = clGray;
    C.Brush.Color = clWhite;
    const TIntPoint A = ToDevice(Pl, {P.Left, P.Top});
    // The far corner is mapped one unit beyond and then drawn one device pixel back, so the right
    // and bottom sides end just before the next unit's first pixel.
    const TIntPoint B = ToDevice(Pl, {Right + 1, Bottom + 1});
    // The frame only: its inside is left as the grid drew it.
    C.MoveTo(A.X, A.Y);
    C.LineTo(B.X - 1, A.Y);
    C.LineTo(B.X - 1, B.Y - 1);
    C.LineTo(A.X, B.Y - 1);
    C.LineTo(A.X, A.Y);

    C.Font.Size = Pl.ScaleLabelFontSize;
    C.Font.Style = TFontStyle::Regular;
    C.Font.Color = clGray;
    for (int32_t Elevation = 10; Elevation <= 90; Elevation += 10) {
        const std::string Text = std::to_string(Elevation) + DegreeSign(C.TextEncoding);
        const TChartBox Size = TextBox(0, 0, Text, Pl.ScaleLabelFontSize, Pl.UnitsPerPoint);
        const double Y = P.Top + P.Height * (90 - Elevation) / 90;
        // Each label is right-aligned 3 units left of the plot and centred on its line by half the
        // text's height.
        Label(C, Pl, P.Left - 3 - Size.Right, Y - Size.Bottom / 2, Text);
    }
    const double Middle = PlotCentreAzimuth(Pl.Latitude);
    // Thirteen labels: both ends at ±180 are labelled, with the same compass text since they are
    // 360 apart.
    for (int32_t Offset = -180; Offset <= 180; Offset += 30) {
        // Middle is truncated to whole degrees before the offset is added.
        const std::string Text =
            CompassLabel(static_cast<int32_t>(Middle) + Offset, C.TextEncoding);
        const TChartBox Size = TextBox(0, 0, Text, Pl.ScaleLabelFontSize, Pl.UnitsPerPoint);
        const double X = P.Left + P.Width * (Offset + 180) / 360;
        Label(C, Pl, X - Size.Right / 2, Bottom + 3, Text);
    }
}

void DrawPlotHorizon(TCanvas& C, const TChartPlacement& Pl, const THorizonProfile& Profile) {
    if (Profile.IsEmpty()) return;
    const TPlotArea& P = Pl.Plot;
    const double Middle = PlotCentreAzimuth(Pl.Latitude);
    // Every three degrees and every point of the profile, in degrees east of the middle, so
    // that its corners stay corners.
    std::vector<double> Offsets;
    // Gives 121 steps plus the profile's own azimuths; duplicates are removed after sorting so no
    // vertex repeats.
    for (int32_t Offset = -180; Offset <= 180; Offset += 3) Offsets.push_back(Offset);
    for (const THorizonPoint& H : Profile.Points())
        Offsets.push_back(EastOfPlotCentre(H.Azimuth, Middle));
    std::sort(Offsets.begin(), Offsets.end());
    Offsets.erase(std::unique(Offsets.begin(), Offsets.end()), Offsets.end());

    bool AboveHorizon = false;
    std::vector<TIntPoint> Shape;
    for (const double Offset : Offsets) {
        // Clamped so the skyline never leaves the plot: anything below 0 lies on the bottom edge.
        const double Elevation = std::clamp(Profile.ElevationAt(Middle + Offset), 0.0, 90.0);
        AboveHorizon = AboveHorizon || Elevation > 0;
        Shape.push_back(ToDevice(Pl, {P.Left + P.Width * (Offset + 180) / 360,
                                      P.Top + P.Height * (90 - Elevation) / 90}));
    }
    // A profile at or below 0 everywhere draws nothing.
    if (!AboveHorizon) return;
    // The bottom-right and then bottom-left corners close the shape along the plot's bottom.
    Shape.push_back(ToDevice(Pl, {P.Left + P.Width, P.Top + P.Height}));
    Shape.push_back(ToDevice(Pl, {P.Left, P.Top + P.Height}));
    C.Pen.Color = HorizonLineColor;
    C.Brush.Color = HorizonFillColor;
    // Over a picture only the outline is drawn; the brush is made solid again afterwards for
    // whatever draws next.
    C.Brush.Hollow = Pl.OverPicture;
    C.Polygon(Shape);
    C.Brush.Hollow = false;
}
