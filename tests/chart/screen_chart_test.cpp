// SPDX-License-Identifier: GPL-3.0-or-later
// The screen chart, read back from the ops it draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "chart/ChartPlan.h"
#include "chart/PrintedChart.h"
#include "chart/RecordingCanvas.h"
#include "chart/ScreenChart.h"
#include "solar/M_Sonne.h"
#include "tests/chart/ChartRun.h"
#include "tests/chart/OpsText.h"

namespace {

constexpr int32_t Cx = 275, Cy = 275, R = 250;
constexpr TColor Orange = 0x00BBFF;

struct TScreen {
    std::vector<TOp> Ops;
    std::vector<TCurveOps> Curves;
};

TScreen Screen(double Latitude) {
    TScreen S{ParseOps(ScreenOps(Latitude)), {}};
    S.Curves = SplitCurves(S.Ops);
    EXPECT_EQ(S.Curves.size(), 7u) << Latitude;
    return S;
}

std::vector<std::string> Texts(const std::vector<TOp>& Ops) {
    std::vector<std::string> Result;
    for (const TOp& Op : Ops) Result.push_back(Op.Text);
    return Result;
}

// Golden files hold the whole ops text of the screen chart, checked by eye once. After an
// intended change to the drawing, rewrite them with
//   HELIVAR_UPDATE_GOLDEN=1 build/bin/chart_test --gtest_filter='ScreenGolden.*'
// and read the difference (git diff tests/chart/golden) before committing it.
void CompareWithGolden(double Latitude, const std::string& Name) {
    const std::string Path = std::string(HELIVAR_GOLDEN_DIR) + "/" + Name;
    const std::string Ops = ScreenOps(Latitude);
    if (const char* Update = std::getenv("HELIVAR_UPDATE_GOLDEN"); Update && *Update == '1') {
        std::ofstream(Path, std::ios::binary) << Ops;
        GTEST_SKIP() << "rewrote " << Path;
    }
    std::ifstream In(Path, std::ios::binary);
    ASSERT_TRUE(In) << "missing golden file " << Path;
    std::stringstream Golden;
    Golden << In.rdbuf();
    if (Golden.str() == Ops) return;
    std::stringstream Want(Golden.str()), Got(Ops);
    std::string W, G;
    for (int32_t Line = 1;; ++Line) {
        const bool HasW = bool(std::getline(Want, W)), HasG = bool(std::getline(Got, G));
        if (!HasW && !HasG) break;
        if (!HasW || !HasG || W != G) {
            FAIL() << Name << " line " << Line << "\n  golden: " << (HasW ? W : "(end)")
                   << "\n  drawn:  " << (HasG ? G : "(end)");
        }
    }
    FAIL() << Name << " differs from the drawing";
}

TEST(ScreenGolden, FiftyOneNorth) {
    CompareWithGolden(51, "screen-51.ops");
}
TEST(ScreenGolden, ThirtySouth) {
    CompareWithGolden(-30, "screen-minus30.ops");
}

TEST(ScreenChart, BackgroundRingsAndDiameters) {
    const std::string Expected =
        "rect 0 0 620 550 pen=0x000000/1 brush=0xFFFFFF\n"
        "ellipse 25 25 525 525 pen=0x808080/1 brush=0xFFFFFF\n"
        "ellipse 108 108 442 442 pen=0x808080/1 brush=0xFFFFFF\n"
        "ellipse 192 192 358 358 pen=0x808080/1 brush=0xFFFFFF\n"
        "move 525 275\n"
        "line 25 275 pen=0x808080/1\n"
        "move 492 150\n"
        "line 58 400 pen=0x808080/1\n"
        "move 400 58\n"
        "line 150 492 pen=0x808080/1\n"
        "move 275 25\n"
        "line 275 525 pen=0x808080/1\n"
        "move 150 58\n"
        "line 400 492 pen=0x808080/1\n"
        "move 58 150\n"
        "line 492 400 pen=0x808080/1\n";
    for (const double Latitude : {51.0, -90.0})
        EXPECT_EQ(ScreenOps(Latitude).substr(0, Expected.size()), Expected);
}

TEST(ScreenChart, TitlesAndCompassLetters) {
    const std::vector<TOp> Ops = ParseOps(ScreenOps(51));
    ASSERT_GE(Ops.size(), 24u);
    // text, x, y, style, colour
    const std::vector<std::tuple<std::string, int32_t, int32_t, TFontStyle, TColor>> Expected = {
        {"Sun Chart", 6, 5, TFontStyle::Bold, 0x000000},
        {"for    51.00\u00B0N", 6, 25, TFontStyle::Regular, 0x000000},
        {"hours are in ", 6, 505, TFontStyle::Regular, 0x0000FF},
        {"local solar time", 6, 525, TFontStyle::Regular, 0x0000FF},
        {" N ", 265, 3, TFontStyle::Regular, 0x808080},
        {" S ", 265, 528, TFontStyle::Regular, 0x808080},
        {" W ", 1, 268, TFontStyle::Regular, 0x808080},
        {" E", 523, 268, TFontStyle::Regular, 0x808080},
    };
    for (size_t I = 0; I < Expected.size(); ++I) {
        const TOp& Op = Ops[16 + I];
        const auto& [Text, X, Y, Style, Colour] = Expected[I];
        ASSERT_TRUE(Op.Is(TOpKind::Text)) << I;
        EXPECT_EQ(Op.Text, Text);
        EXPECT_EQ(Op.X(), X) << Text;
        EXPECT_EQ(Op.Y(), Y) << Text;
        EXPECT_EQ(Op.FontName, "Arial");
        EXPECT_EQ(Op.FontSize, 10);
        EXPECT_EQ(Op.FontStyle, Style) << Text;
        EXPECT_EQ(Op.FontColor, Colour) << Text;
        EXPECT_EQ(Op.Brush, clWhite) << Text;
    }
    EXPECT_TRUE(Ops[24].Is(TOpKind::Move));
    EXPECT_EQ(ParseOps(ScreenOps(-5))[17].Text, "for     5.00\u00B0S");
}

TEST(ScreenChart, FramePublishedAndImagePlaced) {
    SunPos.Init();
    ChartLatitude = 51;
    ChartCenterX = ChartCenterY = ChartRadius = -7;
    TRecordingImage Image;
    Image.SetLeft(30);
    Image.SetTop(40);
    Image.SetWidth(100);
    Image.SetHeight(90);
    DrawSunChart(Image);
    EXPECT_EQ(Image.Left(), 0);
    EXPECT_EQ(Image.Top(), 0);
    EXPECT_EQ(Image.Width(), 620);
    EXPECT_EQ(Image.Height(), 550);
    EXPECT_EQ(ChartCenterX, 275);
    EXPECT_EQ(ChartCenterY, 275);
    EXPECT_EQ(ChartRadius, 250);

    // The printed chart has a frame of its own and leaves the screen's alone.
    ChartCenterX = 11;
    ChartCenterY = 12;
    ChartRadius = 13;
    PrintedOps(51, 7000, 4950);
    EXPECT_EQ(ChartCenterX, 11);
    EXPECT_EQ(ChartCenterY, 12);
    EXPECT_EQ(ChartRadius, 13);
}

// The sun positions below are worked by hand from the textbook formulas for a geometric sun:
// declination d from sin d = -sin 23.45 cos(360 (N + 10) / 365.25) for day N, elevation h from
// sin h = sin f sin d + cos f cos d cos H at latitude f and hour angle H = 15 (t - 12), azimuth A
// from south, west positive, from tan A = sin H / (sin f cos H - cos f tan d), and the sunrise
// hour 12 - H0 / 15 from cos H0 = -tan f tan d. A position lands at radius (1 - h / 90) R from
// the centre (275, 275), R = 250: x = 275 - r sin A, y = 275 + r cos A.

TEST(ScreenChart, DotsAtEveryWholeHourAfterSunriseRedEveryThird) {
    // latitude, month, first and last hour with a dot (none when last < first)
    const std::vector<std::tuple<double, int32_t, int32_t, int32_t>> Cases = {
        {51, 6, 4, 20},    // d 23.449: sunrise 3.841, sunset 20.159
        {51, 9, 7, 17},    // d -0.025: sunrise 6.002, just too late for a dot at 6 and 18
        {51, 12, 9, 15},   // d -23.450: sunrise 8.159
        {-30, 6, 7, 17},   // sunrise 6.967
        {-30, 9, 6, 18},   // sunrise 5.999, just early enough
        {-30, 12, 6, 18},  // sunrise 5.033
        {70, 6, 1, 24},    // midnight sun: sunrise 0, sunset 24
        {70, 12, 13, 12},  // polar night: sunrise and sunset at noon
        {-75, 10, 3, 21},  // d -11.347: sunrise 2.767
        {-75, 6, 13, 12},
        {90, 8, 1, 24},   // d 11.650 at the pole: the sun goes round above the horizon
        {90, 9, 13, 12},  // d -0.025: below it all day
    };
    for (const auto& [Latitude, Month, First, Last] : Cases) {
        const std::vector<TOp> Dots = Screen(Latitude).Curves[Month - 6].Dots();
        ASSERT_EQ(Dots.size(), size_t(std::max(0, Last - First + 1)))
            << Latitude << " month " << Month;
        for (size_t I = 0; I < Dots.size(); ++I) {
            const int32_t Hour = First + int32_t(I);
            const TColor Want = Hour % 3 == 0 ? clRed : Orange;
            EXPECT_EQ(Dots[I].Pen, Want) << Latitude << " month " << Month << " hour " << Hour;
            EXPECT_EQ(Dots[I].Brush, Want) << Latitude << " month " << Month << " hour " << Hour;
            EXPECT_EQ(Dots[I].PenWidth, 1);
            EXPECT_EQ(Dots[I].At[2] - Dots[I].At[0], 4);
            EXPECT_EQ(Dots[I].At[3] - Dots[I].At[1], 4);
        }
    }
}

TEST(ScreenChart, HourLabelsOnTheCurveTowardThePole) {
    using TTexts = std::vector<std::string>;
    const TTexts EveryThird = {"3h", "6h", "9h", "12h", "15h", "18h", "21h", "24h"};
    // latitude, June's labels, December's labels; no other curve carries any. June's when the
    // pole point stands above the centre, December's when below, both at a pole (where one of
    // them has no dots).
    const std::vector<std::tuple<double, TTexts, TTexts>> Cases = {
        {51, {"6h", "9h", "12h", "15h", "18h"}, {}},  // dots 4 .. 20
        {0, {"9h", "12h", "15h", "18h"}, {}},         // dots 7 .. 18, pole point at the top
        {-30, {}, {"6h", "9h", "12h", "15h", "18h"}},
        {70, EveryThird, {}},
        {90, EveryThird, {}},
        {-90, {}, EveryThird},
    };
    for (const auto& [Latitude, June, December] : Cases) {
        const TScreen S = Screen(Latitude);
        for (size_t M = 0; M < S.Curves.size(); ++M) {
            const TCurveOps& Curve = S.Curves[M];
            const std::vector<TOp> Labels = Curve.HourLabels();
            EXPECT_EQ(Texts(Labels), M == 0   ? June
                                     : M == 6 ? December
                                              : TTexts{})
                << Latitude << " month " << M + 6;
            for (size_t I = 0; I < Curve.After.size(); ++I) {
                const TOp& Op = Curve.After[I];
                if (!Op.Is(TOpKind::Text) || &Op == Curve.MonthLabel()) continue;
                // Each label is drawn right before its red dot.
                ASSERT_LT(I + 1, Curve.After.size()) << Op.Text;
                const TOp& Next = Curve.After[I + 1];
                EXPECT_TRUE(Next.Is(TOpKind::Ellipse) && Next.Pen == clRed) << Op.Text;
                EXPECT_EQ(Op.FontColor, clRed);
                EXPECT_EQ(Op.Brush, clWhite);
                EXPECT_EQ(Op.FontSize, 10);
                EXPECT_EQ(Op.FontStyle, TFontStyle::Regular);
            }
        }
    }
}

TEST(ScreenChart, HourLabelsATenthTowardThePoleThenFiveUpAndLeft) {
    // The dot stands on the rounded point; the label a tenth of the way from it toward the pole
    // point (275, P), then 5 up and 5 left: (0.9 x + 27.5 - 5, 0.9 y + 0.1 P - 5), rounded. P is
    // 275 - round(250 (1 - 51/90)) = 167 at 51 N, 275 + round(250 (1 - 30/90)) = 442 at 30 S.
    //
    // 51 N, June (d 23.4486), 9h: H -45, h 45.848, A -68.639, r 122.64, point (389.219, 319.673),
    //   dot (389, 320), label (372.6, 299.7). 15h mirrors it: dot (161, 320), label (167.4, 299.7).
    //   (6h, 12h and 18h land on half units in y and are left out.)
    // 30 S, December (d -23.4498), 6h: H -90, h 11.477, A -69.411, r 218.12, point
    //   (479.188, 351.704), dot (479, 352), label (453.6, 356.0); 18h mirrors it: dot (71, 352),
    //   label (86.4, 356.0). 9h: h 49.532, A -88.210, r 112.41, point (387.356, 278.512), dot
    //   (387, 279), label (370.8, 290.3); 15h: dot (163, 279), label (169.2, 290.3).
    struct TCase {
        double Latitude;
        size_t Curve;
        std::string Text;
        TIntPoint Dot;
        TIntPoint Label;
    };
    const std::vector<TCase> Cases = {
        {51, 0, "9h", {389, 320}, {373, 300}},   {51, 0, "15h", {161, 320}, {167, 300}},
        {-30, 6, "6h", {479, 352}, {454, 356}},  {-30, 6, "9h", {387, 279}, {371, 290}},
        {-30, 6, "15h", {163, 279}, {169, 290}}, {-30, 6, "18h", {71, 352}, {86, 356}},
    };
    for (const TCase& C : Cases) {
        const TCurveOps Curve = Screen(C.Latitude).Curves[C.Curve];
        size_t I = 0;
        while (I + 1 < Curve.After.size() && Curve.After[I].Text != C.Text) ++I;
        ASSERT_LT(I + 1, Curve.After.size()) << C.Latitude << " " << C.Text;
        const TOp& Label = Curve.After[I];
        const TOp& Dot = Curve.After[I + 1];
        EXPECT_EQ(Label.At, (std::vector<int32_t>{C.Label.X, C.Label.Y}))
            << C.Latitude << " " << C.Text;
        EXPECT_EQ(Dot.At,
                  (std::vector<int32_t>{C.Dot.X - 2, C.Dot.Y - 2, C.Dot.X + 2, C.Dot.Y + 2}))
            << C.Latitude << " " << C.Text;
    }
}

TEST(ScreenChart, EquatorRisesAtSixAndSetsAtEighteen) {
    const TScreen S = Screen(0);
    for (const TCurveOps& Curve : S.Curves) {
        // Ten-minute marks 6:10 .. 18:00, then the sunset point on top of the 18:00 mark.
        ASSERT_EQ(Curve.Lines.size(), 73u);
        EXPECT_TRUE(Curve.Lines[71].SamePoint(Curve.Lines[72]));
        EXPECT_FALSE(Curve.Lines[0].SamePoint(Curve.Sunrise));
        const std::vector<TOp> Dots = Curve.Dots();
        ASSERT_EQ(Dots.size(), 12u);  // 7 .. 18: none at sunrise, one at sunset
        EXPECT_EQ(Dots.back().CentreX(), Curve.Lines.back().X());
        EXPECT_EQ(Dots.back().CentreY(), Curve.Lines.back().Y());
    }
    EXPECT_EQ(Texts(S.Curves[0].HourLabels()),
              (std::vector<std::string>{"9h", "12h", "15h", "18h"}));
}

TEST(ScreenChart, SunThatNeverSets) {
    const TScreen S = Screen(70);
    const TCurveOps& June = S.Curves[0];
    // From the midnight point, north of the zenith, round through 144 marks back to it. At
    // midnight the sun stands due north at h = 70 + d - 90: 3.449 in June (r 240.42, y 34.58)
    // and 0.173 on day 203 (d 20.1725, r 249.52, y 25.48).
    EXPECT_EQ(June.Sunrise.At, (std::vector<int32_t>{275, 35}));
    ASSERT_EQ(June.Lines.size(), 145u);
    EXPECT_TRUE(June.Lines[143].SamePoint(June.Sunrise));
    EXPECT_TRUE(June.Lines[144].SamePoint(June.Sunrise));
    const std::vector<TOp> Dots = June.Dots();
    ASSERT_EQ(Dots.size(), 24u);
    EXPECT_EQ(Dots.back().CentreX(), June.Sunrise.X());
    EXPECT_EQ(Dots.back().CentreY(), June.Sunrise.Y());
    EXPECT_EQ(Texts(June.HourLabels()),
              (std::vector<std::string>{"3h", "6h", "9h", "12h", "15h", "18h", "21h", "24h"}));
    // A day longer than 23 hours: the label stands 10 right of the midnight point and 4 higher,
    // June's level with it.
    ASSERT_NE(June.MonthLabel(), nullptr);
    EXPECT_EQ(June.MonthLabel()->At, (std::vector<int32_t>{285, 35}));
    const TCurveOps& MayJuly = S.Curves[1];
    EXPECT_EQ(MayJuly.Sunrise.At, (std::vector<int32_t>{275, 25}));
    ASSERT_EQ(MayJuly.Lines.size(), 145u);
    ASSERT_NE(MayJuly.MonthLabel(), nullptr);
    EXPECT_EQ(MayJuly.MonthLabel()->At, (std::vector<int32_t>{285, 21}));
    EXPECT_EQ(MayJuly.MonthLabel()->Text, " may, jul ");
    EXPECT_EQ(MayJuly.MonthLabel()->FontColor, Orange);
}

TEST(ScreenChart, SunThatNeverRises) {
    // Sunrise and sunset fall at noon, where the sun stands at h = 90 - |f| - |d| due south
    // (north in the south), just outside the horizon: r = (1 - h / 90) 250. The label is drawn
    // when h is above -1, 10 right of the point and 4 higher, December 4 more.
    struct TCase {
        double Latitude;
        int32_t Month;
        TIntPoint Noon;
        bool Labelled;
        TIntPoint Label;
    };
    const std::vector<TCase> Cases = {
        {70, 12, {275, 535}, false, {}},         // h -3.450: r 259.58
        {70, 11, {275, 526}, true, {285, 522}},  // d -20.1985, h -0.199: r 250.55
        {67, 12, {275, 526}, true, {285, 518}},  // h -0.450: r 251.25
        {-70, 6, {275, 15}, false, {}},          // h -3.449: r 259.58 to the north
    };
    for (const TCase& C : Cases) {
        const TCurveOps Curve = Screen(C.Latitude).Curves[C.Month - 6];
        // No ten-minute mark: the only line goes to the sunset point, on the noon point.
        ASSERT_EQ(Curve.Lines.size(), 1u) << C.Latitude << " " << C.Month;
        EXPECT_TRUE(Curve.Lines[0].SamePoint(Curve.Sunrise));
        EXPECT_EQ(Curve.Sunrise.At, (std::vector<int32_t>{C.Noon.X, C.Noon.Y})) << C.Latitude;
        EXPECT_TRUE(Curve.Dots().empty());
        if (!C.Labelled) {
            EXPECT_TRUE(Curve.After.empty()) << C.Latitude << " " << C.Month;
            continue;
        }
        ASSERT_EQ(Curve.After.size(), 1u);
        ASSERT_NE(Curve.MonthLabel(), nullptr);
        EXPECT_EQ(Curve.MonthLabel()->At, (std::vector<int32_t>{C.Label.X, C.Label.Y}))
            << C.Latitude << " " << C.Month;
    }
}

TEST(ScreenChart, MonthLabelsFivePerCentBeyondTheSunrisePoint) {
    // At 51 N the sun rises (h 0, r 250) at A from cos(180 + A) = sin d / cos 51; the label
    // stands at (1.05 x - 0.05 275, 1.05 y - 0.05 275 - 5) of the rounded sunrise point. June:
    // d 23.4486, A -129.221, point (468.679, 116.922) -> (469, 117), label (478.70, 104.10).
    // September's label lands on a half unit (x 537.5) and is left out of the table.
    const std::vector<std::tuple<int32_t, TIntPoint, TIntPoint>> Cases = {
        {6, {469, 117}, {479, 104}},  // as worked above
        {7, {484, 138}, {494, 126}},  // d 20.1725, A -123.228, (484.125, 138.008); (494.45, 126.15)
        {8, {512, 195}, {524, 186}},  // d 11.6499, A -108.716, (511.781, 194.782); (523.85, 186.00)
        {10,
         {512, 353},
         {524, 352}},  // d -11.3468, A -71.782, (512.468, 353.159); (523.85, 351.90)
        {11,
         {484, 412},
         {494, 414}},  // d -20.1985, A -56.726, (484.014, 412.161); (494.45, 413.85)
        {12,
         {469, 433},
         {479, 436}},  // d -23.4498, A -50.777, (468.673, 433.085); (478.70, 435.90)
    };
    const TScreen S = Screen(51);
    for (const auto& [Month, Rise, At] : Cases) {
        const TCurveOps& Curve = S.Curves[Month - 6];
        EXPECT_EQ(Curve.Sunrise.At, (std::vector<int32_t>{Rise.X, Rise.Y})) << Month;
        ASSERT_NE(Curve.MonthLabel(), nullptr) << Month;
        EXPECT_EQ(Curve.MonthLabel()->At, (std::vector<int32_t>{At.X, At.Y})) << Month;
    }
    for (size_t M = 0; M < S.Curves.size(); ++M) {
        const TCurveOps& Curve = S.Curves[M];
        ASSERT_NE(Curve.MonthLabel(), nullptr) << M + 6;
        const TOp& Label = *Curve.MonthLabel();
        EXPECT_EQ(Label.Text, std::string(" ") + MonthLabelText(int32_t(M) + 6) + " ");
        EXPECT_EQ(Label.FontColor, Orange);
        EXPECT_EQ(Label.Brush, clWhite);
        EXPECT_EQ(Label.FontSize, 10);
        EXPECT_EQ(Label.FontStyle, TFontStyle::Regular);
        for (const TOp& Line : Curve.Lines) EXPECT_EQ(Line.Pen, Orange);
    }
}

TEST(ScreenChart, EveryLatitudeStaysOnTheChart) {
    const TSkyFrame Frame{Cx, Cy, R};
    // The lowest point drawn is a polar-night noon, 23.45 degrees below the horizon.
    const double Lowest = (1 + 23.45 / 90) * R + 1;
    for (int32_t Quarter = -360; Quarter <= 360; ++Quarter) {
        const double Latitude = Quarter / 4.0;
        const TScreen S = Screen(Latitude);
        for (const TOp& Op : S.Ops)
            for (size_t I = 0; I < Op.At.size(); ++I) {
                const int32_t V = Op.At[I];
                ASSERT_TRUE(V > -60 && V < 680)
                    << Latitude << " " << OpKindName(Op.Kind) << " " << V;
            }
        for (const TCurveOps& Curve : S.Curves) {
            EXPECT_LE(std::hypot(Curve.Sunrise.X() - Cx, Curve.Sunrise.Y() - Cy), Lowest);
            for (const TOp& Line : Curve.Lines)
                EXPECT_LE(std::hypot(Line.X() - Cx, Line.Y() - Cy), Lowest) << Latitude;
            // Dots lie between sunrise and sunset, so on or inside the horizon.
            for (const TOp& Dot : Curve.Dots())
                EXPECT_LE(std::hypot(Dot.CentreX() - Cx, Dot.CentreY() - Cy), R + 1.5) << Latitude;
        }
        TSunPosition Sun;
        Sun.Init();
        Sun.SetLatitude(Latitude);
        TMonthCurve Curve;
        for (int32_t Month = 6; Month <= 12; ++Month) {
            TraceMonthCurve(Sun, Month, Frame, Curve);
            std::vector<TSunSample> Samples = Curve.HourDots;
            Samples.push_back(Curve.Sunrise);
            Samples.push_back(Curve.Sunset);
            for (const TSunSample& P : Samples)
                ASSERT_TRUE(std::isfinite(P.Elevation) && std::isfinite(P.Azimuth) &&
                            std::isfinite(P.Point.X) && std::isfinite(P.Point.Y))
                    << Latitude << " month " << Month << " at " << P.Time;
            for (const TSkyPoint& P : Curve.Path)
                ASSERT_TRUE(std::isfinite(P.X) && std::isfinite(P.Y)) << Latitude;
        }
    }
}

}  // namespace
