// SPDX-License-Identifier: GPL-3.0-or-later
// The scales of a site chart and its month labels kept apart, read back from the ops listing.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chart/ChartOps.h"
#include "chart/ChartView.h"
#include "chart/PrintedChart.h"
#include "chart/ScreenChart.h"
#include "tests/chart/OpsText.h"
#include "tests/chart/SiteChartFixtures.h"

namespace {

TChartView SiteView(const TSiteChart& Chart, TProjection Projection = TProjection::Equidistant) {
    TChartView View;
    View.Site = std::make_shared<const TSiteChart>(Chart);
    View.Projection = Projection;
    return View;
}

bool HasText(const std::vector<TOp>& Ops, const std::string& Text, int32_t X, int32_t Y) {
    for (const TOp& Op : Ops)
        if (Op.Is(TOpKind::Text) && Op.Text == Text && Op.X() == X && Op.Y() == Y) return true;
    return false;
}

bool HasLine(const std::vector<TOp>& Ops, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    for (size_t I = 1; I < Ops.size(); ++I)
        if (Ops[I - 1].Is(TOpKind::Move) && Ops[I - 1].X() == X1 && Ops[I - 1].Y() == Y1 &&
            Ops[I].Is(TOpKind::Line) && Ops[I].X() == X2 && Ops[I].Y() == Y2)
            return true;
    return false;
}

bool HasRing(const std::vector<TOp>& Ops, int32_t Rho, TColor Pen) {
    for (const TOp& Op : Ops)
        if (Op.Is(TOpKind::Ellipse) && Op.Pen == Pen &&
            Op.At == std::vector<int32_t>{275 - Rho, 275 - Rho, 275 + Rho, 275 + Rho})
            return true;
    return false;
}

// Worked by hand for the screen's equidistant frame (zenith 275, 275, horizon radius 250):
// a ring at elevation e has radius 250 (90 - e) / 90; compass azimuth A points along
// (sin A, -cos A).
TEST(SiteScales, RingsTicksAndLabelsWhereTheyBelongOnTheScreen) {
    const std::vector<TOp> Ops = ParseOps(ScreenChartOps(SiteView(SiteChartOf(Berlin))));
    // Pale rings at 10 and 20 degrees (222.2, 194.4), grey ones at 30 and 60 (166.7, 83.3).
    EXPECT_TRUE(HasRing(Ops, 222, 0xD8D8D8));
    EXPECT_TRUE(HasRing(Ops, 194, 0xD8D8D8));
    EXPECT_TRUE(HasRing(Ops, 28, 0xD8D8D8));
    EXPECT_TRUE(HasRing(Ops, 167, clGray));
    EXPECT_TRUE(HasRing(Ops, 83, clGray));
    // The long tick at 30 degrees: 250 and 256 units out; the short one at 10: 250 and 253.
    EXPECT_TRUE(
        HasLine(Ops, 400, 58, 403, 53));  // 275 + 125.0, 275 - 216.5; 275 + 128, 275 - 221.7
    EXPECT_TRUE(
        HasLine(Ops, 318, 29, 319, 26));  // 275 + 43.4, 275 - 246.2; 275 + 43.9, 275 - 249.2
    // The elevation labels inside their rings, two right of the vertical, north in Berlin.
    EXPECT_TRUE(HasText(Ops, "30\u00B0", 277, 275 - 167 + 1));
    EXPECT_TRUE(HasText(Ops, "60\u00B0", 277, 275 - 83 + 1));
    // Every azimuth label but at the four letters, each once; 30 and 60 label a ring too.
    for (const char* Text : {"30", "60", "120", "150", "210", "240", "300", "330"}) {
        int Found = 0;
        for (const TOp& Op : Ops)
            if (Op.Is(TOpKind::Text) && Op.Text == std::string(Text) + "\u00B0") ++Found;
        EXPECT_EQ(Found, std::string(Text).size() == 2 ? 2 : 1) << Text;
    }
}

// South of the equator the elevation labels stand toward the south pole, below the zenith.
TEST(SiteScales, ElevationLabelsOnThePoleSide) {
    const std::vector<TOp> Ops = ParseOps(ScreenChartOps(SiteView(SiteChartOf(Sydney))));
    for (const TOp& Op : Ops) {
        if (Op.Is(TOpKind::Text) && (Op.Text == "30\u00B0" || Op.Text == "60\u00B0") &&
            Op.X() == 277) {
            EXPECT_GT(Op.Y(), 275) << Op.Text;
        }
    }
}

// The azimuth labels stand on their ray (the centre of a generous box around the text within a
// few units of it) outside the circle, or inside it where a month label or title took the place.
TEST(SiteScales, AzimuthLabelsOnTheirRaysInEveryProjection) {
    for (const TTestPlace* Place : {&Berlin, &Sydney, &Tromso}) {
        for (const TProjection Projection : AllProjections) {
            const std::vector<TOp> Ops =
                ParseOps(ScreenChartOps(SiteView(SiteChartOf(*Place), Projection)));
            int Labels = 0;
            for (const TOp& Op : Ops) {
                if (!Op.Is(TOpKind::Text) || Op.FontColor != clGray || Op.FontSize != 8) continue;
                const int Degrees = std::stoi(Op.Text);
                if (Op.X() == 277) continue;  // an elevation label
                ++Labels;
                const double Width = 6 * (double(Op.Text.size()) - 1), Height = 12;
                const double Cx = Op.X() + Width / 2 - 275, Cy = Op.Y() + Height / 2 - 275;
                const double Along =
                    Cx * std::sin(Degrees * M_PI / 180) - Cy * std::cos(Degrees * M_PI / 180);
                const double Across =
                    Cx * std::cos(Degrees * M_PI / 180) + Cy * std::sin(Degrees * M_PI / 180);
                EXPECT_NEAR(Across, 0, 3) << Place->Name << " " << Op.Text;
                const bool Outside = Along > 250 + 6, Inside = Along < 250;
                EXPECT_TRUE(Outside || Inside) << Place->Name << " " << Op.Text << " " << Along;
            }
            EXPECT_EQ(Labels, 8) << Place->Name << " " << ProjectionName(Projection);
        }
    }
}

TEST(SiteScales, PrintedPageHasThemToo) {
    const std::vector<TOp> Ops =
        ParseOps(PrintedChartOps(4000, 3000, SiteView(SiteChartOf(Berlin))));
    int Degrees = 0;
    for (const TOp& Op : Ops)
        if (Op.Is(TOpKind::Text) && Op.Text.find("\u00B0") != std::string::npos &&
            Op.FontColor == clGray)
            ++Degrees;
    EXPECT_EQ(Degrees, 10);  // eight azimuths, two elevations
}

// A box around a text op drawn in 10-point Arial on the screen: 7 units a character (wider than
// Arial's average), 15 high (its ascent and descent at 96 dots an inch).
struct TBox {
    double L, T, R, B;
};
TBox TextOpBox(const TOp& Op) {
    return {double(Op.X()), double(Op.Y()), Op.X() + 6.5 * double(Op.Text.size()), Op.Y() + 15.0};
}
bool Overlap(const TBox& A, const TBox& B) {
    return A.L < B.R && B.L < A.R && A.T < B.B && B.T < A.B;
}

// At the north pole every curve is a polar day or night and every sunrise point stands on one
// ray: the labels beside them once sat on top of each other and on the 24h dots.
TEST(SiteMonthLabels, ApartFromEachOtherAndFromTheDots) {
    const std::vector<TTestPlace> Places = {
        {"North Pole", {90, 0, 0}, "UTC"}, {"South Pole", {-90, 0, 0}, "UTC"}, Tromso};
    for (const TTestPlace& Place : Places) {
        for (const TProjection Projection : AllProjections) {
            const TSiteChart Chart(SiteSettings(Place));
            const std::vector<TOp> Ops = ParseOps(ScreenChartOps(SiteView(Chart, Projection)));
            std::vector<TBox> Labels, Dots;
            for (const TOp& Op : Ops) {
                if (Op.Is(TOpKind::Text) && Op.FontColor == SunCurveColor)
                    Labels.push_back(TextOpBox(Op));
                if (Op.Is(TOpKind::Ellipse) && Op.At[2] - Op.At[0] == 4)
                    Dots.push_back(
                        {double(Op.At[0]), double(Op.At[1]), double(Op.At[2]), double(Op.At[3])});
            }
            ASSERT_FALSE(Labels.empty()) << Place.Name;
            for (size_t I = 0; I < Labels.size(); ++I) {
                for (size_t J = 0; J < I; ++J)
                    EXPECT_FALSE(Overlap(Labels[I], Labels[J]))
                        << Place.Name << " " << ProjectionName(Projection) << " labels " << J
                        << " and " << I;
                for (const TBox& Dot : Dots)
                    EXPECT_FALSE(Overlap(Labels[I], Dot))
                        << Place.Name << " " << ProjectionName(Projection) << " label " << I
                        << " on the dot at " << Dot.L << " " << Dot.T;
            }
        }
    }
}

}  // namespace
