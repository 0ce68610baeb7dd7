// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartBody.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "chart/RectangularGrid.h"
#include "chart/SiteChart.h"
#include "chart/SkyScales.h"
#include "horizon/HorizonProfile.h"
#include "sky/RectangularSky.h"
#include "solar/CompassAzimuth.h"
#include "solar/U_Mathe.h"

TChartTitles ClassicChartTitles(std::string Place) {
    return {std::move(Place), "hours are in ", "local solar time", "", TTextEncoding::Latin1};
}

TChartTitles SiteChartTitles(const TSiteChart& Chart, const THorizonProfile* Horizon) {
    // A name cut short enough for the corner beside the disc.
    const std::string Source = Horizon ? HorizonSourceText(Horizon->Source(), 16) : "";
    return {Chart.TitleText(), Chart.HoursText(), Chart.ZoneYearText(),
            Source.empty() ? "" : "horizon: " + Source, TTextEncoding::Utf8};
}

TSkyPoint HourLabelAt(const TChartPlacement& Pl, TIntPoint D, int32_t PoleY) {
    if (Pl.Layout == TChartLayout::Rectangular) return {D.X - 8.0, D.Y - 18.0};
    return HourLabelPoint(D, PoleY, Pl.Frame);
}

namespace {

TSkyPoint At(int32_t X, int32_t Y) {
    return {double(X), double(Y)};
}

// Whether P lies below the rectangular chart's plot, where nothing is drawn.
bool BelowPlot(const TChartPlacement& Pl, TSkyPoint P) {
    return Pl.Layout == TChartLayout::Rectangular && P.Y > Pl.Plot.Top + Pl.Plot.Height;
}

// Points in device pixels, in the pieces a line through them is drawn in: on the rectangular
// chart broken at the seam and cut at the bottom.
std::vector<std::vector<TIntPoint>> DevicePieces(const TChartPlacement& Pl,
                                                 const std::vector<TSkyPoint>& Points) {
    const auto Device = [&](const std::vector<TSkyPoint>& Run) {
        std::vector<TIntPoint> Out;
        Out.reserve(Run.size());
        for (const TSkyPoint& P : Run) Out.push_back(ToDevice(Pl, P));
        return Out;
    };
    std::vector<std::vector<TIntPoint>> Pieces;
    if (Pl.Layout == TChartLayout::Polar) {
        if (!Points.empty()) Pieces.push_back(Device(Points));
        return Pieces;
    }
    for (const std::vector<TSkyPoint>& Piece : PlotPieces(Points, Pl.Plot))
        if (!Piece.empty()) Pieces.push_back(Device(Piece));
    return Pieces;
}

// A line through Points, step by step.
void DrawLine(TCanvas& C, const TChartPlacement& Pl, const std::vector<TSkyPoint>& Points) {
    for (const std::vector<TIntPoint>& Piece : DevicePieces(Pl, Points)) {
        C.MoveTo(Piece.front().X, Piece.front().Y);
        for (size_t I = 1; I < Piece.size(); ++I) C.LineTo(Piece[I].X, Piece[I].Y);
    }
}

void Box(TCanvas& C, const TChartPlacement& Pl, TSkyPoint A, TSkyPoint B) {
    const TIntPoint P = ToDevice(Pl, A);
    const TIntPoint Q = ToDevice(Pl, B);
    C.Ellipse(P.X, P.Y, Q.X, Q.Y);
}

void DrawMonthLabel(TCanvas& C, const TChartPlacement& Pl, const TMonthLabel& Label) {
    C.Brush.Color = clWhite;
    C.Font.Color = Pl.MonthLabelColor;
    C.Font.Size = Pl.MonthLabelFontSize;
    C.Font.Style = TFontStyle::Regular;
    const TIntPoint P = ToDevice(Pl, At(Label.Position.X, Label.Position.Y));
    C.TextOut(P.X, P.Y, MonthLabelCell(Label));
}

void DrawHourDots(TCanvas& C, const TChartPlacement& Pl, const TMonthCurve& Curve, int32_t PoleY) {
    const bool Labelled = Curve.HourLabels;
    for (const TSunSample& Dot : Curve.HourDots) {
        if (BelowPlot(Pl, Dot.Point)) continue;
        // Dots stand on whole chart units, so every dot has the same size on paper too.
        const TIntPoint D = Rounded(Dot.Point);
        const auto Hour = static_cast<int32_t>(Dot.Time);
        if (IsThreeHourly(Hour)) {
            C.Font.Size = Pl.HourLabelFontSize;
            C.Font.Color = clRed;
            C.Brush.Color = clWhite;
            if (Labelled) {
                const TIntPoint P = ToDevice(Pl, HourLabelAt(Pl, D, PoleY));
                C.TextOut(P.X, P.Y, HourLabelText(Hour));
            }
        }
        const TColor Colour = !Dot.Behind           ? IsThreeHourly(Hour) ? clRed : Pl.CurveColor
                              : IsThreeHourly(Hour) ? BehindRedDotColor
                                                    : BehindCurveColor;
        C.Pen.Color = Colour;
        C.Brush.Color = Colour;
        Box(C, Pl, At(D.X - HourDotRadius, D.Y - HourDotRadius),
            At(D.X + HourDotRadius, D.Y + HourDotRadius));
        C.Pen.Color = Pl.CurveColor;
        C.Brush.Color = Pl.CurveColor;
    }
}

// One stretch of a path, in the sun or behind the horizon.
struct TPathRun {
    std::vector<TSkyPoint> Points;
    bool Behind = false;
};

// The sunrise point and the path, cut where the sun passes the profile (the crossing taken
// linearly between the two points around it), each run in or out of the sun; one run when
// nothing is measured.
std::vector<TPathRun> PathRuns(const TMonthCurve& Curve) {
    std::vector<TSkyPoint> Points{Curve.Sunrise.Point};
    Points.insert(Points.end(), Curve.Path.begin(), Curve.Path.end());
    if (Curve.Clearance.size() != Points.size()) return {{std::move(Points), false}};
    std::vector<TPathRun> Runs{{{Points.front()}, Curve.Clearance.front() < 0}};
    for (size_t I = 1; I < Points.size(); ++I) {
        const double A = Curve.Clearance[I - 1], B = Curve.Clearance[I];
        const bool Behind = B < 0;
        if (Behind != Runs.back().Behind) {
            const double T = A == B ? 0.5 : A / (A - B);
            const TSkyPoint Cross{Points[I - 1].X + T * (Points[I].X - Points[I - 1].X),
                                  Points[I - 1].Y + T * (Points[I].Y - Points[I - 1].Y)};
            Runs.back().Points.push_back(Cross);
            Runs.push_back({{Cross}, Behind});
        }
        Runs.back().Points.push_back(Points[I]);
    }
    return Runs;
}

}  // namespace

void DrawSkyGrid(TCanvas& C, const TChartPlacement& Pl) {
    if (Pl.Layout == TChartLayout::Rectangular) return DrawPlotGrid(C, Pl);
    const TSkyFrame& F = Pl.Frame;
    C.Pen.Color = clGray;
    C.Brush.Hollow = Pl.OverPicture;
    if (Pl.Site) {
        DrawScaleRings(C, Pl);
    } else {
        for (int32_t K = 1; K <= 3; ++K) {
            const int32_t Rho = ElevationRingRadius(K, F, Pl.Projection);
            Box(C, Pl, At(F.Cx - Rho, F.Cy - Rho), At(F.Cx + Rho, F.Cy + Rho));
        }
    }
    C.Brush.Hollow = false;
    for (int32_t K = 0; K <= 5; ++K) {
        const double Theta = 30.0 * K;
        const TIntPoint From = ToDevice(Pl, {F.Cx + F.R * CosD(Theta), F.Cy - F.R * SinD(Theta)});
        const TIntPoint To = ToDevice(Pl, {F.Cx - F.R * CosD(Theta), F.Cy + F.R * SinD(Theta)});
        C.MoveTo(From.X, From.Y);
        C.LineTo(To.X, To.Y);
    }
    if (Pl.Site) DrawAzimuthTicks(C, Pl);
}

void DrawHorizon(TCanvas& C, const TChartPlacement& Pl, const THorizonProfile& Profile) {
    if (Pl.Layout == TChartLayout::Rectangular) return DrawPlotHorizon(C, Pl, Profile);
    if (Profile.IsEmpty()) return;
    // Compass azimuths in steps of at most three degrees (a chord then strays less than a tenth
    // of a pixel from the circle), and every point of the profile, so that its corners stay
    // corners in every projection.
    std::vector<double> Azimuths;
    for (int32_t Degree = 0; Degree < 360; Degree += 3) Azimuths.push_back(Degree);
    for (const THorizonPoint& P : Profile.Points()) Azimuths.push_back(P.Azimuth);
    std::sort(Azimuths.begin(), Azimuths.end());
    Azimuths.erase(std::unique(Azimuths.begin(), Azimuths.end()), Azimuths.end());
    Azimuths.push_back(360);

    bool AboveHorizon = false;
    std::vector<TIntPoint> Shape;
    for (const double Azimuth : Azimuths) {
        const double Elevation = std::max(0.0, Profile.ElevationAt(Azimuth));
        AboveHorizon = AboveHorizon || Elevation > 0;
        Shape.push_back(ToDevice(Pl, SkyProjection(Elevation, SouthFromCompassAzimuth(Azimuth),
                                                   Pl.Frame, Pl.Projection)));
    }
    if (!AboveHorizon) return;
    for (auto A = Azimuths.rbegin(); A != Azimuths.rend(); ++A)
        Shape.push_back(
            ToDevice(Pl, SkyProjection(0, SouthFromCompassAzimuth(*A), Pl.Frame, Pl.Projection)));
    C.Pen.Color = HorizonLineColor;
    C.Brush.Color = HorizonFillColor;
    C.Brush.Hollow = Pl.OverPicture;
    C.Polygon(Shape);
    C.Brush.Hollow = false;
}

void DrawHourLines(TCanvas& C, const TChartPlacement& Pl,
                   const std::vector<std::vector<TSkyPoint>>& Runs) {
    C.Pen.Color = HourLineColor;
    // A line of a point a day: one figure each, not hundreds of steps.
    for (const std::vector<TSkyPoint>& Run : Runs)
        if (Run.size() >= 2)
            for (const std::vector<TIntPoint>& Piece : DevicePieces(Pl, Run)) C.Polyline(Piece);
}

std::vector<TChartBox> DotAndHourLabelBoxes(const TChartPlacement& Pl,
                                            const std::vector<TMonthCurve>& Curves, int32_t PoleY) {
    std::vector<TChartBox> Boxes;
    for (const TMonthCurve& Curve : Curves) {
        for (const TSunSample& Dot : Curve.HourDots) {
            if (BelowPlot(Pl, Dot.Point)) continue;
            const TIntPoint D = Rounded(Dot.Point);
            const double Reach = HourDotRadius + 1;
            Boxes.push_back({D.X - Reach, D.Y - Reach, D.X + Reach, D.Y + Reach});
            const auto Hour = static_cast<int32_t>(Dot.Time);
            if (Curve.HourLabels && IsThreeHourly(Hour)) {
                const TSkyPoint P = HourLabelAt(Pl, D, PoleY);
                Boxes.push_back(
                    TextBox(P.X, P.Y, HourLabelText(Hour), Pl.HourLabelFontSize, Pl.UnitsPerPoint));
            }
        }
    }
    return Boxes;
}

namespace {

// The nearest place up or down by whole label heights where Label is clear of Taken; where
// it stands when none is within eight heights.
void MoveClear(const TChartPlacement& Pl, TMonthLabel& Label, const std::vector<TChartBox>& Taken) {
    const TChartBox Box = MonthLabelBox(Pl, Label);
    const int32_t Step = static_cast<int32_t>(std::ceil(Box.Bottom - Box.Top)) + 1;
    for (int32_t K = 0; K <= 16; ++K) {
        const int32_t Shift = (K % 2 == 1 ? 1 : -1) * ((K + 1) / 2) * Step;
        TMonthLabel Moved = Label;
        Moved.Position.Y += Shift;
        if (BoxClear(MonthLabelBox(Pl, Moved), Taken, Pl.Bounds)) {
            Label = Moved;
            return;
        }
    }
}

}  // namespace

namespace {

// The rectangular chart's month label: centred on the curve's highest point on the plot, its
// white cell interrupting the path, or, where that place is taken (an hour dot or label, another
// path, the skyline), on or just above or below the nearest point along the curve to either side
// where it is clear; on
// the skyline where the curve runs behind it all along; at the highest point when none is. None
// for a curve wholly below the plot.
std::optional<TMonthLabel> PlotMonthLabel(const TChartPlacement& Pl, const TMonthCurve& Curve,
                                          const std::vector<TChartBox>& Taken) {
    std::vector<TSkyPoint> Points{Curve.Sunrise.Point};
    Points.insert(Points.end(), Curve.Path.begin(), Curve.Path.end());
    std::vector<TSkyPoint> OnPlot;
    for (const std::vector<TSkyPoint>& Piece : PlotPieces(Points, Pl.Plot))
        OnPlot.insert(OnPlot.end(), Piece.begin(), Piece.end());
    if (OnPlot.empty()) return std::nullopt;
    TMonthLabel Label;
    Label.Text = Curve.Label;
    const TChartBox Size = MonthLabelBox(Pl, Label);
    const double W = Size.Right - Size.Left, H = Size.Bottom - Size.Top;
    // On the point, else just above or just below the path there.
    const auto On = [&](const TSkyPoint& P, int32_t Where = 0) {
        TMonthLabel L = Label;
        L.Position = {Round(P.X - W / 2), Round(P.Y - H / 2 + Where * (H / 2 + HourDotRadius + 2))};
        return L;
    };
    size_t Top = 0;
    for (size_t I = 1; I < OnPlot.size(); ++I)
        if (OnPlot[I].Y < OnPlot[Top].Y) Top = I;
    const std::vector<TChartBox> AndSkyline = [&] {
        std::vector<TChartBox> All = Taken;
        All.insert(All.end(), Pl.KeepOff.begin(), Pl.KeepOff.end());
        return All;
    }();
    for (const std::vector<TChartBox>* Avoided : {&AndSkyline, &Taken}) {
        for (size_t K = 0; K < OnPlot.size(); ++K) {
            for (const int32_t Side : {1, -1}) {
                const auto I = static_cast<ptrdiff_t>(Top) + Side * static_cast<ptrdiff_t>(K);
                if (I < 0 || I >= static_cast<ptrdiff_t>(OnPlot.size())) continue;
                for (const int32_t Where : {0, -1, 1}) {
                    const TMonthLabel L = On(OnPlot[size_t(I)], Where);
                    if (BoxClear(MonthLabelBox(Pl, L), *Avoided, Pl.Bounds)) return L;
                }
            }
        }
    }
    return On(OnPlot[Top]);
}

}  // namespace

std::vector<TChartBox> PathBoxes(const TChartPlacement& Pl,
                                 const std::vector<TMonthCurve>& Curves) {
    std::vector<TChartBox> Boxes;
    for (const TMonthCurve& Curve : Curves) {
        std::vector<TSkyPoint> Points{Curve.Sunrise.Point};
        Points.insert(Points.end(), Curve.Path.begin(), Curve.Path.end());
        const auto Add = [&](const TSkyPoint& P) {
            Boxes.push_back({P.X - 1, P.Y - 1, P.X + 1, P.Y + 1});
        };
        if (Pl.Layout == TChartLayout::Polar)
            for (const TSkyPoint& P : Points) Add(P);
        else
            for (const std::vector<TSkyPoint>& Piece : PlotPieces(Points, Pl.Plot))
                for (const TSkyPoint& P : Piece) Add(P);
    }
    return Boxes;
}

TChartBox MonthLabelBox(const TChartPlacement& Pl, const TMonthLabel& Label) {
    return TextBox(Label.Position.X, Label.Position.Y, MonthLabelCell(Label), Pl.MonthLabelFontSize,
                   Pl.UnitsPerPoint);
}

std::vector<std::optional<TMonthLabel>> PlaceMonthLabels(const TChartPlacement& Pl,
                                                         const std::vector<TMonthCurve>& Curves,
                                                         int32_t PoleY) {
    std::vector<std::optional<TMonthLabel>> Placed;
    std::vector<TChartBox> Taken;
    const bool KeepApart = Pl.Site || Pl.Layout == TChartLayout::Rectangular;
    if (KeepApart) {
        Taken = DotAndHourLabelBoxes(Pl, Curves, PoleY);
        Taken.insert(Taken.end(), Pl.Reserved.begin(), Pl.Reserved.end());
    }
    const bool Rectangular = Pl.Layout == TChartLayout::Rectangular;
    // Each curve's path, for the rectangular chart's labels of the others to keep off.
    std::vector<std::vector<TChartBox>> Paths;
    if (Rectangular)
        for (const TMonthCurve& Curve : Curves) Paths.push_back(PathBoxes(Pl, {Curve}));
    // A curve whose sunrise gives no label keeps the label before it.
    TMonthLabel Label;
    for (size_t N = 0; N < Curves.size(); ++N) {
        const TMonthCurve& Curve = Curves[N];
        const TIntPoint RoundedRise = Rounded(Curve.Sunrise.Point);
        ChooseMonthLabel(Curve,
                         Pl.MonthLabelFromRoundedSunrise ? At(RoundedRise.X, RoundedRise.Y)
                                                         : Curve.Sunrise.Point,
                         Pl.Frame, Label);
        if (!MonthLabelDrawn(Curve)) {
            Placed.emplace_back();
            continue;
        }
        if (Rectangular) {
            std::vector<TChartBox> AndPaths = Taken;
            for (size_t Other = 0; Other < Paths.size(); ++Other)
                if (Other != N)
                    AndPaths.insert(AndPaths.end(), Paths[Other].begin(), Paths[Other].end());
            const std::optional<TMonthLabel> OnCurve = PlotMonthLabel(Pl, Curve, AndPaths);
            if (!OnCurve) {
                Placed.emplace_back();
                continue;
            }
            Label = *OnCurve;
        }
        TMonthLabel Drawn = Label;
        if (KeepApart) {
            MoveClear(Pl, Drawn, Taken);
            Taken.push_back(MonthLabelBox(Pl, Drawn));
        }
        Placed.emplace_back(Drawn);
    }
    return Placed;
}

void DrawSunCurves(TCanvas& C, const TChartPlacement& Pl, const std::vector<TMonthCurve>& Curves,
                   int32_t PoleY) {
    const std::vector<std::optional<TMonthLabel>> Labels = PlaceMonthLabels(Pl, Curves, PoleY);
    C.Pen.Color = Pl.CurveColor;
    for (size_t I = 0; I < Curves.size(); ++I) {
        const TMonthCurve& Curve = Curves[I];
        for (const TPathRun& Run : PathRuns(Curve)) {
            C.Pen.Color = Run.Behind ? BehindCurveColor : Pl.CurveColor;
            if (Pl.Layout == TChartLayout::Polar) {
                const TIntPoint Rise = ToDevice(Pl, Run.Points.front());
                C.MoveTo(Rise.X, Rise.Y);
                for (size_t K = 1; K < Run.Points.size(); ++K) {
                    const TIntPoint Q = ToDevice(Pl, Run.Points[K]);
                    C.LineTo(Q.X, Q.Y);
                }
            } else {
                DrawLine(C, Pl, Run.Points);
            }
        }
        C.Pen.Color = Pl.CurveColor;
        if (Labels[I]) DrawMonthLabel(C, Pl, *Labels[I]);
        DrawHourDots(C, Pl, Curve, PoleY);
    }
}
