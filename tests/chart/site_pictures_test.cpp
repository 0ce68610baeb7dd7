// SPDX-License-Identifier: GPL-3.0-or-later
// What a reader of a site chart must be able to see at a glance, read back from the ops: labels
// clear of each other, of the hour labels and dots and of the paths; a month label on its own
// curve and off the skyline; the stretches of a path behind the horizon told from those in the
// sun. Text boxes come from Arial's metrics, not from the chart's own estimate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chart/ChartOps.h"
#include "chart/ChartView.h"
#include "horizon/HorizonProfile.h"
#include "tests/chart/OpsText.h"
#include "tests/chart/SiteChartFixtures.h"

namespace {

const TTestPlace Quito{"Quito", {-0.22985, -78.52495, 0}, "America/Guayaquil"};

// A street: houses to the east and west, a tree in the south-west, a low roof to the south.
std::shared_ptr<const THorizonProfile> Street() {
    static const auto Profile =
        std::make_shared<const THorizonProfile>(BuildHorizonProfile({{0, 8},
                                                                     {40, 8},
                                                                     {60, 22},
                                                                     {80, 24},
                                                                     {100, 18},
                                                                     {120, 12},
                                                                     {150, 10},
                                                                     {170, 14},
                                                                     {190, 14},
                                                                     {200, 30},
                                                                     {215, 34},
                                                                     {230, 20},
                                                                     {250, 26},
                                                                     {270, 28},
                                                                     {290, 26},
                                                                     {310, 12},
                                                                     {340, 8}})
                                                    .Profile);
    return Profile;
}

TChartView View(const TTestPlace& Place, TChartLayout Layout, TProjection Projection,
                bool Horizon) {
    TChartView V;
    V.Site = std::make_shared<const TSiteChart>(SiteChartOf(Place));
    V.Layout = Layout;
    V.Projection = Projection;
    if (Horizon) V.Horizon = Street();
    return V;
}

struct TBox {
    double L, T, R, B;
};
bool Overlap(const TBox& A, const TBox& B) {
    return A.L < B.R && B.L < A.R && A.T < B.B && B.T < A.B;
}

size_t CodePoints(const std::string& Text) {
    size_t N = 0;
    for (const char Ch : Text) N += (static_cast<unsigned char>(Ch) & 0xC0) != 0x80;
    return N;
}

// A text's cell on the screen (96 dots an inch): half an em a code point, a little under Arial's
// average so that only real overlaps count, and Arial's 1.15 em of ascent and descent, a pixel
// spared at the bottom.
TBox ScreenTextBox(const TOp& Op) {
    const double Em = Op.FontSize * 96.0 / 72;
    return {double(Op.X()), double(Op.Y()), Op.X() + 0.5 * Em * double(CodePoints(Op.Text)),
            Op.Y() + 1.15 * Em - 1};
}

bool IsMonthLabel(const TOp& Op) {
    return Op.Is(TOpKind::Text) && Op.Text.size() >= 5 && Op.Text.front() == ' ' &&
           Op.Text.back() == ' ' && Op.FontColor != clGray;
}
bool IsHourLabel(const TOp& Op) {
    return Op.Is(TOpKind::Text) && Op.FontColor == clRed && Op.Text.back() == 'h';
}
bool IsDegreeLabel(const TOp& Op) {
    return Op.Is(TOpKind::Text) && Op.FontColor == clGray &&
           Op.Text.find("\u00B0") != std::string::npos;
}
bool IsDot(const TOp& Op) {
    return Op.Is(TOpKind::Ellipse) && Op.At[2] - Op.At[0] == 4;
}
// The paths' orange: more red than green, more green than blue (the hour lines are a pale red,
// the grid grey).
bool Orange(TColor C) {
    const int R = C & 0xFF, G = (C >> 8) & 0xFF, B = (C >> 16) & 0xFF;
    return R > G && G > B;
}
double Lightness(TColor C) {
    return 0.3 * (C & 0xFF) + 0.59 * ((C >> 8) & 0xFF) + 0.11 * ((C >> 16) & 0xFF);
}

const TOp* HorizonShape(const std::vector<TOp>& Ops) {
    for (const TOp& Op : Ops)
        if (Op.Is(TOpKind::Polygon) && Op.Brush == 0xE0E0E0) return &Op;
    return nullptr;
}

// Even-odd, as the polygon is filled.
bool InsidePolygon(const TOp& Shape, double X, double Y) {
    bool In = false;
    const size_t N = Shape.At.size() / 2;
    for (size_t I = 0, J = N - 1; I < N; J = I++) {
        const double Xi = Shape.At[2 * I], Yi = Shape.At[2 * I + 1];
        const double Xj = Shape.At[2 * J], Yj = Shape.At[2 * J + 1];
        if ((Yi > Y) != (Yj > Y) && X < (Xj - Xi) * (Y - Yi) / (Yj - Yi) + Xi) In = !In;
    }
    return In;
}

// 1 where (X, Y) and the points 3 pixels round it lie inside the shape, -1 where they all lie
// outside it, 0 on its edge.
int Side(const TOp& Shape, double X, double Y) {
    int Inside = 0;
    for (const auto& [Dx, Dy] : {std::pair{0, 0}, {3, 0}, {-3, 0}, {0, 3}, {0, -3}})
        Inside += InsidePolygon(Shape, X + Dx, Y + Dy);
    return Inside == 5 ? 1 : Inside == 0 ? -1 : 0;
}

// The four places in both hemispheres, at the pole's edge and on the equator.
const TTestPlace* const Places[] = {&Berlin, &Sydney, &Tromso, &Quito};

// The "60°" label once stood under Berlin's 6h label, "30°" and "60°" under Quito's 12h.
TEST(SitePictures, ScaleLabelsClearOfHourLabelsAndDots) {
    for (const TTestPlace* Place : Places) {
        for (const TProjection Projection : AllProjections) {
            const std::vector<TOp> Ops =
                ParseOps(ScreenChartOps(View(*Place, TChartLayout::Polar, Projection, true)));
            std::vector<TBox> Hours;
            for (const TOp& Op : Ops) {
                if (IsHourLabel(Op)) Hours.push_back(ScreenTextBox(Op));
                if (IsDot(Op))
                    Hours.push_back(
                        {double(Op.At[0]), double(Op.At[1]), double(Op.At[2]), double(Op.At[3])});
            }
            ASSERT_FALSE(Hours.empty());
            for (const TOp& Op : Ops) {
                if (!IsDegreeLabel(Op)) continue;
                for (const TBox& H : Hours)
                    EXPECT_FALSE(Overlap(ScreenTextBox(Op), H))
                        << Place->Name << " " << ProjectionName(Projection) << " " << Op.Text;
            }
        }
    }
}

// Where the sun rises due east the path once started inside the cell of " E".
TEST(SitePictures, EastLetterClearOfThePaths) {
    for (const TTestPlace* Place : Places) {
        const std::vector<TOp> Ops = ParseOps(
            ScreenChartOps(View(*Place, TChartLayout::Polar, TProjection::Equidistant, false)));
        const TOp* East = nullptr;
        for (const TOp& Op : Ops)
            if (Op.Is(TOpKind::Text) && Op.Text == " E") East = &Op;
        ASSERT_NE(East, nullptr);
        const double Em = East->FontSize * 96.0 / 72;
        // The blank and Arial's E (0.278 and 0.667 em), its full height.
        const TBox Cell{double(East->X()), double(East->Y()), East->X() + 0.945 * Em,
                        East->Y() + 1.15 * Em};
        for (const TSegment& S : Segments(Ops)) {
            if (!Orange(S.Pen)) continue;
            for (int K = 0; K <= 10; ++K) {
                const double X = S.X1 + (S.X2 - S.X1) * K / 10.0;
                const double Y = S.Y1 + (S.Y2 - S.Y1) * K / 10.0;
                EXPECT_FALSE(X >= Cell.L && X < Cell.R && Y >= Cell.T && Y < Cell.B)
                    << Place->Name << " " << S.X1 << "," << S.Y1 << " " << S.X2 << "," << S.Y2;
            }
        }
    }
}

// A blocked hour reads at a glance: the paths and their orange dots behind the skyline are paler
// than in the open sky, in both layouts.
TEST(SitePictures, PathsBehindTheHorizonArePaler) {
    for (const TChartLayout Layout : {TChartLayout::Polar, TChartLayout::Rectangular}) {
        const std::vector<TOp> Ops =
            ParseOps(ScreenChartOps(View(Berlin, Layout, TProjection::Equidistant, true)));
        const TOp* Shape = HorizonShape(Ops);
        ASSERT_NE(Shape, nullptr);
        double DarkestBehind = 1e9, PalestInSun = -1;
        for (const TSegment& S : Segments(Ops)) {
            if (!Orange(S.Pen)) continue;
            // Segments a few pixels from the skyline or the circle may belong to either side.
            const int A = Side(*Shape, S.X1, S.Y1), B = Side(*Shape, S.X2, S.Y2);
            if (A != B || A == 0) continue;
            if (A > 0)
                DarkestBehind = std::min(DarkestBehind, Lightness(S.Pen));
            else
                PalestInSun = std::max(PalestInSun, Lightness(S.Pen));
        }
        ASSERT_GT(PalestInSun, 0);
        ASSERT_LT(DarkestBehind, 1e9);
        EXPECT_GT(DarkestBehind, PalestInSun + 20);

        double DotBehind = 1e9, DotInSun = -1;
        for (const TOp& Op : Ops) {
            if (!IsDot(Op) || !Orange(Op.Brush)) continue;
            const int In = Side(*Shape, Op.CentreX(), Op.CentreY());
            if (In == 0) continue;
            if (In > 0)
                DotBehind = std::min(DotBehind, Lightness(Op.Brush));
            else
                DotInSun = std::max(DotInSun, Lightness(Op.Brush));
        }
        EXPECT_GT(DotBehind, DotInSun + 20);
    }
}

// The rectangular chart's month labels once bunched where the curves come in at sunrise, on the
// skyline. Each stands nearer its own curve than any other, apart from the others, and off the
// skyline wherever its curve rises above it.
TEST(SitePictures, RectangularMonthLabelsOnTheirOwnCurvesOffTheSkyline) {
    for (const TTestPlace* Place : Places) {
        const std::vector<TOp> Ops = ParseOps(ScreenChartOps(
            View(*Place, TChartLayout::Rectangular, TProjection::Equidistant, true)));
        const TOp* Shape = HorizonShape(Ops);
        ASSERT_NE(Shape, nullptr);
        // Each label with the path segments drawn since the label before: its curve's.
        struct TLabelled {
            TBox Box;
            std::vector<TSegment> Path;
        };
        std::vector<TLabelled> Labels;
        std::vector<TSegment> Pending;
        for (size_t I = 1; I < Ops.size(); ++I) {
            const TOp& Op = Ops[I];
            if (Op.Is(TOpKind::Line) && Orange(Op.Pen) &&
                (Ops[I - 1].Is(TOpKind::Move) || Ops[I - 1].Is(TOpKind::Line)))
                Pending.push_back({Ops[I - 1].X(), Ops[I - 1].Y(), Op.X(), Op.Y(), Op.Pen});
            if (IsMonthLabel(Op)) {
                Labels.push_back({ScreenTextBox(Op), Pending});
                Pending.clear();
            }
        }
        ASSERT_GE(Labels.size(), 5u) << Place->Name;
        int32_t Bottom = 0;
        for (size_t K = 1; K < Shape->At.size(); K += 2) Bottom = std::max(Bottom, Shape->At[K]);
        // The vertical distance at x from a path, or none where it does not pass x.
        const auto Distance = [](const std::vector<TSegment>& Path, double X, double Y) {
            double Best = 1e9;
            for (const TSegment& S : Path) {
                if (X < std::min(S.X1, S.X2) || X > std::max(S.X1, S.X2) || S.X1 == S.X2) continue;
                const double At = S.Y1 + (S.Y2 - S.Y1) * (X - S.X1) / double(S.X2 - S.X1);
                Best = std::min(Best, std::abs(At - Y));
            }
            return Best;
        };
        for (size_t I = 0; I < Labels.size(); ++I) {
            const TBox& B = Labels[I].Box;
            const double Cx = (B.L + B.R) / 2, Cy = (B.T + B.B) / 2;
            const double Own = Distance(Labels[I].Path, Cx, Cy);
            EXPECT_LT(Own, 30) << Place->Name << " label " << I;
            for (size_t J = 0; J < Labels.size(); ++J) {
                if (J == I) continue;
                EXPECT_LT(Own, Distance(Labels[J].Path, Cx, Cy)) << Place->Name << " " << I;
                if (J < I) EXPECT_FALSE(Overlap(B, Labels[J].Box)) << Place->Name << " " << I;
            }
            // Its curve rises above the skyline: a point of it stands 20 pixels above the sky
            // still, within the plot.
            bool Rises = false;
            for (const TSegment& S : Labels[I].Path)
                Rises |= S.Y1 + 20 < Bottom && !InsidePolygon(*Shape, S.X1, S.Y1 + 20);
            if (!Rises) continue;
            for (const auto& [X, Y] : {std::pair{B.L, B.T}, {B.R, B.T}, {B.L, B.B}, {B.R, B.B}})
                EXPECT_FALSE(InsidePolygon(*Shape, X, Y)) << Place->Name << " label " << I;
        }
        // Both axes named, the elevation's counted from 0.
        for (const char* Text : {"0\u00B0", "elevation", "compass azimuth"}) {
            bool Found = false;
            for (const TOp& Op : Ops) Found |= Op.Is(TOpKind::Text) && Op.Text == Text;
            EXPECT_TRUE(Found) << Place->Name << " " << Text;
        }
    }
}

}  // namespace
