// The printed chart, read back from the ops it draws on the page.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "ChartRun.h"
#include "OpsText.h"
#include "PrintedChart.h"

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
    return Op.Is("text") && Op.Text.rfind("Helivar  ", 0) == 0;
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
        EXPECT_TRUE(Ops[0].Is("rect"));
        EXPECT_EQ(Ops[0].At, (std::vector<int32_t>{85 * S, 30 * S, 685 * S, 530 * S}));
        EXPECT_EQ(Ops[0].Pen, clBlack);
        EXPECT_EQ(Ops[0].Brush, clWhite);
        // Rings round the centre (255, 250) of the frame at grid (85, 30).
        const int32_t Radii[] = {230, 153, 77};
        for (int32_t K = 0; K < 3; ++K) {
            const int32_t Rho = Radii[K];
            const TOp& Ring = Ops[1 + K];
            ASSERT_TRUE(Ring.Is("ellipse"));
            EXPECT_EQ(Ring.At, (std::vector<int32_t>{(340 - Rho) * S, (280 - Rho) * S,
                                                     (340 + Rho) * S, (280 + Rho) * S}));
            EXPECT_EQ(Ring.Pen, clGray);
            EXPECT_EQ(Ring.Brush, clWhite);
        }
        for (const TOp& Op : Ops) {
            if (Op.Is("move") || Op.Is("text")) continue;
            EXPECT_EQ(Op.PenWidth, S) << Op.Kind;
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
        ASSERT_TRUE(Ops[6].Is("move") && Ops[7].Is("line"));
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
        const std::vector<std::tuple<std::string, int32_t, int32_t, int32_t, std::string, TColor>>
            Expected = {
                {"Sun Chart ", 91, 38, 14, "bold", clBlack},
                {"for   51.00\u00B0N", 91, 58, 12, "regular", clBlack},
                {"hours are in ", 91, 495, 12, "regular", clRed},
                {"local solar time", 91, 510, 12, "regular", clRed},
                {" N ", 333, 32, 12, "regular", clGray},
                {" S ", 333, 515, 12, "regular", clGray},
                {" W ", 88, 275, 12, "regular", clGray},
                {" E ", 570, 275, 12, "regular", clGray},
            };
        for (size_t I = 0; I < Expected.size(); ++I) {
            const TOp& Op = Ops[16 + I];
            const auto& [Text, X, Y, Size, Style, Colour] = Expected[I];
            ASSERT_TRUE(Op.Is("text")) << I;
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
        EXPECT_EQ(Footer.FontStyle, "regular");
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
            EXPECT_EQ(Curve.MonthLabel()->FontStyle, "regular");
            EXPECT_EQ(Curve.MonthLabel()->Brush, clWhite);
            for (const TOp& Line : Curve.Lines) EXPECT_EQ(Line.Pen, Orange);
            for (size_t I = 0; I < Curve.After.size(); ++I) {
                const TOp& Op = Curve.After[I];
                if (Op.Is("ellipse")) {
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
                ASSERT_TRUE(Dot.Is("ellipse"));
                EXPECT_EQ(Dot.Pen, clRed);
                // Toward the pole point at v = 150, mapped unrounded.
                const double U = Dot.CentreX() / S - 85, V = Dot.CentreY() / S - 30;
                EXPECT_EQ(Op.X(), RoundEven((85 + (0.9 * U + 0.1 * 255 - 5)) * S)) << Op.Text;
                EXPECT_EQ(Op.Y(), RoundEven((30 + (0.9 * V + 0.1 * 150 - 5)) * S)) << Op.Text;
            }
        }
        EXPECT_EQ(HourLabels, 5);  // 6h to 18h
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
            if (Op.Is("text"))
                Result.push_back(Op.Text + "|" + Op.FontName + "/" + std::to_string(Op.FontSize) +
                                 "/" + Op.FontStyle);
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
                const bool Unseen = (Op.Is("line") && Op.X() == X && Op.Y() == Y) || Op.Is("move");
                if (Op.Is("move") || Op.Is("line")) X = Op.X(), Y = Op.Y();
                if (Unseen) {
                    EXPECT_LE(std::hypot(Op.X() - Ux, Op.Y() - Vy), Lowest) << Latitude;
                    continue;
                }
                for (size_t I = 0; I < Op.At.size(); ++I) {
                    const double Limit = (I % 2 == 0 ? 700 : 550) * S;
                    ASSERT_TRUE(Op.At[I] >= 0 && Op.At[I] <= Limit)
                        << Latitude << " " << Op.Kind << " " << Op.At[I];
                }
            }
        }
    }
}

}  // namespace
