// SPDX-License-Identifier: GPL-3.0-or-later
// The rectangular chart as drawn, read back from its ops listing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "chart/ChartOps.h"
#include "chart/ChartPlan.h"
#include "chart/ChartView.h"
#include "horizon/HorizonProfile.h"
#include "tests/chart/OpsText.h"
#include "tests/chart/SiteChartFixtures.h"

namespace {

TChartView RectangularView(const TSiteChart* Chart) {
    TChartView View;
    View.Layout = TChartLayout::Rectangular;
    if (Chart) View.Site = std::make_shared<const TSiteChart>(*Chart);
    return View;
}

// The sun's lines: the curves and the hour lines, not the grid.
bool SunLine(const TSegment& S) {
    return S.Pen == SunCurveColor || S.Pen == 0x9090E0;
}

const TOp* TextAt(const std::vector<TOp>& Ops, const std::string& Text) {
    for (const TOp& Op : Ops)
        if (Op.Is(TOpKind::Text) && Op.Text == Text) return &Op;
    return nullptr;
}

// The screen plot spans x 40 to 600 and y 50 (90 degrees) to 480 (0 degrees).
TEST(RectangularChart, NamedGridWithinThePlotAndNoLineAcrossIt) {
    const TSiteChart* Charts[] = {&SiteChartOf(Berlin), &SiteChartOf(Sydney), &SiteChartOf(Tromso),
                                  nullptr};
    for (const TSiteChart* Chart : Charts) {
        ChartLatitude = 51;
        const std::string Ops = ScreenChartOps(RectangularView(Chart));
        EXPECT_EQ(Ops.substr(0, Ops.find('\n')), "layout rectangular");
        const std::vector<TOp> Read = ParseOps(Ops);
        int SunLines = 0;
        for (const TSegment& S : Segments(Read)) {
            if (!SunLine(S)) continue;
            ++SunLines;
            EXPECT_LE(std::abs(S.X2 - S.X1), 280) << S.X1 << " " << S.Y1;
            EXPECT_LE(std::max(S.Y1, S.Y2), 480) << S.X1 << " " << S.Y1;
            EXPECT_GE(std::min(S.X1, S.X2), 40);
            EXPECT_LE(std::max(S.X1, S.X2), 600);
        }
        EXPECT_GT(SunLines, 100);
        // The 30 degree grid line: 50 + 430 * 60 / 90 = 336.7.
        bool Grid30 = false;
        for (const TSegment& S : Segments(Read))
            Grid30 = Grid30 || (S.X1 == 40 && S.Y1 == 337 && S.X2 == 600 && S.Y2 == 337);
        EXPECT_TRUE(Grid30);
        // Dots stand on the plot.
        for (const TOp& Op : Read) {
            if (Op.Is(TOpKind::Ellipse)) {
                EXPECT_LE(Op.CentreY(), 480);
            }
        }
    }
}

// The middle of the bottom axis is south north of the equator and north south of it; the
// quarter points are east and west as a person facing the middle sees them.
TEST(RectangularChart, AxisLabelsInBothHemispheres) {
    struct TCase {
        const TSiteChart* Chart;
        const char* Left;
        const char* Middle;
        const char* Right;
    };
    const TCase Cases[] = {{&SiteChartOf(Berlin), "E", "S", "W"},
                           {&SiteChartOf(Sydney), "W", "N", "E"}};
    for (const TCase& C : Cases) {
        const std::vector<TOp> Ops = ParseOps(ScreenChartOps(RectangularView(C.Chart)));
        const TOp* Left = TextAt(Ops, C.Left);
        const TOp* Middle = TextAt(Ops, C.Middle);
        const TOp* Right = TextAt(Ops, C.Right);
        ASSERT_TRUE(Left && Middle && Right);
        // Centred on x 180, 320 and 460, under the plot.
        EXPECT_NEAR(Left->X(), 180 - 5, 5);
        EXPECT_NEAR(Middle->X(), 320 - 5, 5);
        EXPECT_NEAR(Right->X(), 460 - 5, 5);
        EXPECT_GT(Middle->Y(), 480);
        EXPECT_TRUE(TextAt(Ops, "120\u00B0") && TextAt(Ops, "90\u00B0") && TextAt(Ops, "10\u00B0"));
    }
}

// A skyline of 20 degrees all round fills the plot from its bottom to y 50 + 430 * 70 / 90.
TEST(RectangularChart, HorizonFilledFromTheBottomUp) {
    TChartView View = RectangularView(&SiteChartOf(Berlin));
    View.Horizon = std::make_shared<const THorizonProfile>(
        BuildHorizonProfile({{0, 20}, {120, 20}, {240, 20}}).Profile);
    const std::vector<TOp> Ops = ParseOps(ScreenChartOps(View));
    const TOp* Polygon = nullptr;
    for (const TOp& Op : Ops)
        if (Op.Is(TOpKind::Polygon)) Polygon = &Op;
    ASSERT_NE(Polygon, nullptr);
    int32_t Top = 1000, Bottom = 0, Left = 1000, Right = 0;
    for (size_t I = 0; I + 1 < Polygon->At.size(); I += 2) {
        Left = std::min(Left, Polygon->At[I]);
        Right = std::max(Right, Polygon->At[I]);
        Top = std::min(Top, Polygon->At[I + 1]);
        Bottom = std::max(Bottom, Polygon->At[I + 1]);
    }
    EXPECT_EQ(Left, 40);
    EXPECT_EQ(Right, 600);
    EXPECT_EQ(Top, 384);  // 50 + 334.4
    EXPECT_EQ(Bottom, 480);
}

TEST(RectangularChart, PrintedPageNamesItsLayoutToo) {
    const std::string Ops = PrintedChartOps(4000, 3000, RectangularView(&SiteChartOf(Berlin)));
    EXPECT_EQ(Ops.substr(0, Ops.find('\n')), "layout rectangular");
    const std::vector<TOp> Read = ParseOps(Ops);
    EXPECT_NE(TextAt(Read, "S"), nullptr);
    // The polar default names no layout.
    EXPECT_EQ(ScreenChartOps().find("layout"), std::string::npos);
}

}  // namespace
