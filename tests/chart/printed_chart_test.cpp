// SPDX-License-Identifier: GPL-3.0-or-later
// The printed chart, read back from the ops it draws on the page.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "chart/ChartPlan.h"
#include "chart/PrintedChart.h"
#include "tests/chart/ChartRun.h"
#include "tests/chart/OpsText.h"

namespace {

constexpr TColor Orange = 0x00BBFF;
constexpr TColor DarkOrange = 0x0066BB;

struct TPage {
    double Width;
    double Height;
    int32_t Scale;
};
const std::vector<TPage> Pages = {{7000, 4950, 9}, {7000, 5600, 10}};

bool IsFooter(const TOp& Op) {
    return Op.Is(TOpKind::Text) && Op.Text.rfind("Helivar  ", 0) == 0;
}

TEST(PrintedChart, ScaleFitsTheGridOnThePrintableArea) {
    EXPECT_EQ(PrintScaleFor(7000, 4950), 9.0);   // limited by the height
    EXPECT_EQ(PrintScaleFor(7000, 5600), 10.0);  // limited by the width
    EXPECT_DOUBLE_EQ(PrintScaleFor(4950, 7000), 4950.0 / 700);
}

TEST(PrintedChart, FrameRingsAndPenFollowTheScale) {
    for (const TPage& Page : Pages) {
        const int32_t S = Page.Scale;
        const std::vector<TOp> Ops = ParseOps(PrintedOps(51, Page.Width, Page.Height));
        ASSERT_GE(Ops.size(), 24u);
        EXPECT_TRUE(Ops[0].Is(TOpKind::Rect));
        EXPECT_EQ(Ops[0].At, (std::vector<int32_t>{85 * S, 30 * S, 685 * S, 530 * S}));
        EXPECT_EQ(Ops[0].Pen, clBlack);
        EXPECT_EQ(Ops[0].Brush, clWhite);
        // Rings round the centre (255, 250) of the frame at grid (85, 30).
        const int32_t Radii[] = {230, 153, 77};
        for (int32_t K = 0; K < 3; ++K) {
            const int32_t Rho = Radii[K];
            const TOp& Ring = Ops[1 + K];
            ASSERT_TRUE(Ring.Is(TOpKind::Ellipse));
            EXPECT_EQ(Ring.At, (std::vector<int32_t>{(340 - Rho) * S, (280 - Rho) * S,
                                                     (340 + Rho) * S, (280 + Rho) * S}));
            EXPECT_EQ(Ring.Pen, clGray);
            EXPECT_EQ(Ring.Brush, clWhite);
        }
        for (const TOp& Op : Ops) {
            if (Op.Is(TOpKind::Move) || Op.Is(TOpKind::Text)) continue;
            EXPECT_EQ(Op.PenWidth, S) << OpKindName(Op.Kind);
        }
    }
}

TEST(PrintedChart, DiameterEndsAreMappedBeforeRounding) {
    // The 30-degree diameter runs from (454.186, 135) to (55.814, 365) in frame units; rounding
    // those first would put its ends at 4851 and 1269 on the scale-9 page.
    const std::vector<std::tuple<int32_t, std::vector<int32_t>, std::vector<int32_t>>> Cases = {
        {0, {4853, 1485}, {1267, 3555}}, {1, {5392, 1650}, {1408, 3950}}};
    for (const auto& [Page, From, To] : Cases) {
        const std::vector<TOp> Ops =
            ParseOps(PrintedOps(51, Pages[Page].Width, Pages[Page].Height));
        ASSERT_TRUE(Ops[6].Is(TOpKind::Move) && Ops[7].Is(TOpKind::Line));
        EXPECT_EQ(Ops[6].At, From) << Pages[Page].Scale;
        EXPECT_EQ(Ops[7].At, To) << Pages[Page].Scale;
        EXPECT_EQ(Ops[7].Pen, clGray);
    }
}

TEST(PrintedChart, TitlesCompassAndFooter) {
    for (const TPage& Page : Pages) {
        const int32_t S = Page.Scale;
        const std::vector<TOp> Ops = ParseOps(PrintedOps(51, Page.Width, Page.Height));
        ASSERT_GE(Ops.size(), 24u);
        // text, grid x, grid y, size, style, colour
        const std::vector<std::tuple<std::string, int32_t, int32_t, int32_t, TFontStyle, TColor>>
            Expected = {
                {"Sun Chart ", 91, 38, 14, TFontStyle::Bold, clBlack},
                {"for   51.00\u00B0N", 91, 58, 12, TFontStyle::Regular, clBlack},
                {"hours are in ", 91, 495, 12, TFontStyle::Regular, clRed},
                {"local solar time", 91, 510, 12, TFontStyle::Regular, clRed},
                {" N ", 333, 32, 12, TFontStyle::Regular, clGray},
                {" S ", 333, 515, 12, TFontStyle::Regular, clGray},
                {" W ", 88, 275, 12, TFontStyle::Regular, clGray},
                {" E ", 570, 275, 12, TFontStyle::Regular, clGray},
            };
        for (size_t I = 0; I < Expected.size(); ++I) {
            const TOp& Op = Ops[16 + I];
            const auto& [Text, X, Y, Size, Style, Colour] = Expected[I];
            ASSERT_TRUE(Op.Is(TOpKind::Text)) << I;
            EXPECT_EQ(Op.Text, Text);
            EXPECT_EQ(Op.X(), X * S) << Text;
            EXPECT_EQ(Op.Y(), Y * S) << Text;
            EXPECT_EQ(Op.FontName, "Arial");
            EXPECT_EQ(Op.FontSize, Size) << Text;
            EXPECT_EQ(Op.FontStyle, Style) << Text;
            EXPECT_EQ(Op.FontColor, Colour) << Text;
            EXPECT_EQ(Op.Brush, clWhite) << Text;
        }
        const TOp& Footer = Ops.back();
        ASSERT_TRUE(IsFooter(Footer)) << Footer.Text;
        EXPECT_GT(Footer.Text.size(), std::string("Helivar  (release 1.20)  ").size());
        EXPECT_EQ(Footer.Text.rfind("Helivar  (release 1.20)  ", 0), 0u) << Footer.Text;
        EXPECT_EQ(Footer.X(), 378 * S);
        EXPECT_EQ(Footer.Y(), 515 * S);
        EXPECT_EQ(Footer.FontSize, 10);
        EXPECT_EQ(Footer.FontStyle, TFontStyle::Regular);
        EXPECT_EQ(Footer.FontColor, clBlack);
        EXPECT_EQ(Footer.Brush, clWhite);
    }
}

TEST(PrintedChart, LabelsAndDotsOfTheCurves) {
    for (const TPage& Page : Pages) {
        const int32_t S = Page.Scale;
        std::vector<TOp> Ops = ParseOps(PrintedOps(51, Page.Width, Page.Height));
        const std::vector<TCurveOps> Curves = SplitCurves(Ops, Ops.size() - 1);
        ASSERT_EQ(Curves.size(), 7u);
        int32_t HourLabels = 0;
        for (size_t M = 0; M < Curves.size(); ++M) {
            const TCurveOps& Curve = Curves[M];
            ASSERT_NE(Curve.MonthLabel(), nullptr) << M + 6;
            EXPECT_EQ(Curve.MonthLabel()->FontColor, DarkOrange);
            EXPECT_EQ(Curve.MonthLabel()->FontSize, 10);
            EXPECT_EQ(Curve.MonthLabel()->FontStyle, TFontStyle::Regular);
            EXPECT_EQ(Curve.MonthLabel()->Brush, clWhite);
            for (const TOp& Line : Curve.Lines) EXPECT_EQ(Line.Pen, Orange);
            for (size_t I = 0; I < Curve.After.size(); ++I) {
                const TOp& Op = Curve.After[I];
                if (Op.Is(TOpKind::Ellipse)) {
                    // A dot of radius 2 chart units round a centre in whole chart units.
                    EXPECT_EQ(Op.At[2] - Op.At[0], 4 * S);
                    EXPECT_EQ(Op.At[0] % S, 0);
                    EXPECT_EQ(Op.Pen, Op.Brush);
                    EXPECT_TRUE(Op.Pen == clRed || Op.Pen == Orange);
                    continue;
                }
                if (&Op == Curve.MonthLabel()) continue;
                ++HourLabels;
                EXPECT_EQ(M, 0u) << "only June carries hour labels at 51 N";
                EXPECT_EQ(Op.FontSize, 11) << Op.Text;
                EXPECT_EQ(Op.FontColor, clRed);
                EXPECT_EQ(Op.Brush, clWhite);
                ASSERT_LT(I + 1, Curve.After.size());
                const TOp& Dot = Curve.After[I + 1];
                ASSERT_TRUE(Dot.Is(TOpKind::Ellipse));
                EXPECT_EQ(Dot.Pen, clRed);
            }
        }
        EXPECT_EQ(HourLabels, 5);  // 6h to 18h
    }
}

TEST(PrintedChart, HourLabelsMappedFromTheUnroundedPoint) {
    // Worked by hand for June (day 172, d 23.4486) at 51 N on the frame at grid (85, 30): centre
    // (255, 250), R 230, pole point y 250 - round(230 (1 - 51/90)) = 150. A sun position at
    // elevation h and azimuth A lands at r = (1 - h / 90) 230, (255 - r sin A, 250 + r cos A);
    // the dot stands on that point rounded, the label at (0.9 x + 25.5 - 5, 0.9 y + 15 - 5) of
    // the dot, and the page takes ((85 + u) S, (30 + v) S), rounded only then.
    //   6h: h 18.014, A -105.268, r 183.96, (432.472, 201.556), dot (432, 202), label
    //       (409.3, 191.8): (4448.7, 1996.2) at S 9, (4943, 2218) at S 10.
    //   18h mirrors it: dot (78, 202), label (90.7, 191.8): (1581.3, 1996.2), (1757, 2218).
    //   12h: h 62.449, A 0, r 70.41, (255, 320.409), dot (255, 320), label (250, 298):
    //       (3015, 2952), (3350, 3280).
    //   9h: h 45.848, A -68.639, r 112.83, (360.082, 291.099), dot (360, 291), label
    //       (344.5, 271.9): (3865.5, 2717.1) at S 9, a half unit left out; (4295, 3019) at S 10.
    //   15h mirrors it: dot (150, 291), label (155.5, 271.9): (2405, 3019) at S 10.
    // The dot's box is ((85 + x - 2) S, (30 + y - 2) S) to ((85 + x + 2) S, (30 + y + 2) S).
    struct TCase {
        size_t Page;
        std::string Text;
        TIntPoint Dot;  // in chart units
        std::vector<int32_t> Label;
    };
    const std::vector<TCase> Cases = {
        {0, "6h", {432, 202}, {4449, 1996}},  {0, "12h", {255, 320}, {3015, 2952}},
        {0, "18h", {78, 202}, {1581, 1996}},  {1, "6h", {432, 202}, {4943, 2218}},
        {1, "9h", {360, 291}, {4295, 3019}},  {1, "12h", {255, 320}, {3350, 3280}},
        {1, "15h", {150, 291}, {2405, 3019}}, {1, "18h", {78, 202}, {1757, 2218}},
    };
    for (const TCase& C : Cases) {
        const TPage& Page = Pages[C.Page];
        const int32_t S = Page.Scale;
        const std::vector<TOp> Ops = ParseOps(PrintedOps(51, Page.Width, Page.Height));
        const TCurveOps June = SplitCurves(Ops, Ops.size() - 1).at(0);
        size_t I = 0;
        while (I + 1 < June.After.size() && June.After[I].Text != C.Text) ++I;
        ASSERT_LT(I + 1, June.After.size()) << S << " " << C.Text;
        EXPECT_EQ(June.After[I].At, C.Label) << S << " " << C.Text;
        const std::vector<int32_t> Box = {(85 + C.Dot.X - 2) * S, (30 + C.Dot.Y - 2) * S,
                                          (85 + C.Dot.X + 2) * S, (30 + C.Dot.Y + 2) * S};
        EXPECT_EQ(June.After[I + 1].At, Box) << S << " " << C.Text;
    }
}

TEST(PrintedChart, SunrisePointAndMonthLabelComeFromTheUnroundedPoint) {
    // June at 51 N rises at azimuth -129.2208: frame point (433.184, 104.569). Rounded first, the
    // point would be mapped from (433, 105) and the label from (442, 93) instead of (442, 92).
    const std::vector<std::tuple<int32_t, std::vector<int32_t>, std::vector<int32_t>>> Cases = {
        {0, {4664, 1211}, {4743, 1098}}, {1, {5182, 1346}, {5270, 1220}}};
    for (const auto& [Page, Rise, Label] : Cases) {
        std::vector<TOp> Ops = ParseOps(PrintedOps(51, Pages[Page].Width, Pages[Page].Height));
        const std::vector<TCurveOps> Curves = SplitCurves(Ops, Ops.size() - 1);
        ASSERT_EQ(Curves.size(), 7u);
        EXPECT_EQ(Curves[0].Sunrise.At, Rise) << Pages[Page].Scale;
        ASSERT_NE(Curves[0].MonthLabel(), nullptr);
        EXPECT_EQ(Curves[0].MonthLabel()->At, Label) << Pages[Page].Scale;
        EXPECT_EQ(Curves[0].MonthLabel()->Text, " jun ");
    }
}

TEST(PrintedChart, TextSizesDoNotFollowTheScale) {
    auto Fonts = [](const TPage& Page) {
        std::vector<std::string> Result;
        for (const TOp& Op : ParseOps(PrintedOps(-30, Page.Width, Page.Height)))
            if (Op.Is(TOpKind::Text))
                Result.push_back(Op.Text + "|" + Op.FontName + "/" + std::to_string(Op.FontSize) +
                                 "/" + (Op.FontStyle == TFontStyle::Bold ? "bold" : "regular"));
        return Result;
    };
    const std::vector<std::string> Nine = Fonts(Pages[0]);
    EXPECT_GT(Nine.size(), 20u);
    EXPECT_EQ(Nine, Fonts(Pages[1]));
}

TEST(PrintedChart, PrintingTwiceDrawsTheSamePage) {
    for (const double Latitude : {51.0, -90.0, 70.0}) {
        const std::string First = PrintedOps(Latitude, 7000, 4950);
        ScreenOps(-12);  // the sun model moved on in between
        EXPECT_EQ(PrintedOps(Latitude, 7000, 4950), First) << Latitude;
    }
}

TEST(PrintedChart, EveryLatitudeStaysOnThePage) {
    for (const TPage& Page : Pages) {
        const double S = Page.Scale;
        const double Ux = (85 + 255) * S, Vy = (30 + 250) * S;  // the zenith on the page
        // A sun that never rises is drawn as a line of no length at its noon point, up to 23.45
        // degrees below the horizon; everything seen lies on the grid of 700 x 550 units.
        const double Lowest = ((1 + 23.45 / 90) * 230 + 1) * S;
        for (int32_t Quarter = -360; Quarter <= 360; ++Quarter) {
            const double Latitude = Quarter / 4.0;
            const std::vector<TOp> Ops = ParseOps(PrintedOps(Latitude, Page.Width, Page.Height));
            ASSERT_TRUE(!Ops.empty() && IsFooter(Ops.back()));
            int32_t X = 0, Y = 0;
            for (const TOp& Op : Ops) {
                const bool Unseen =
                    (Op.Is(TOpKind::Line) && Op.X() == X && Op.Y() == Y) || Op.Is(TOpKind::Move);
                if (Op.Is(TOpKind::Move) || Op.Is(TOpKind::Line)) X = Op.X(), Y = Op.Y();
                if (Unseen) {
                    EXPECT_LE(std::hypot(Op.X() - Ux, Op.Y() - Vy), Lowest) << Latitude;
                    continue;
                }
                for (size_t I = 0; I < Op.At.size(); ++I) {
                    const double Limit = (I % 2 == 0 ? 700 : 550) * S;
                    ASSERT_TRUE(Op.At[I] >= 0 && Op.At[I] <= Limit)
                        << Latitude << " " << OpKindName(Op.Kind) << " " << Op.At[I];
                }
            }
        }
    }
}

}  // namespace
