// The screen chart, read back from the ops it draws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "ChartPlan.h"
#include "ChartRun.h"
#include "M_Sonne.h"
#include "OpsText.h"
#include "PrintedChart.h"
#include "RecordingCanvas.h"
#include "ScreenChart.h"

namespace {

constexpr int32_t Cx = 275, Cy = 275, R = 250;
constexpr int32_t ChartDays[] = {172, 203, 233, 264, 294, 325, 355};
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

// The hours that get a dot: every whole hour after sunrise up to sunset.
std::vector<int32_t> DotHours(double Latitude, int32_t Day) {
    const TSunTimes T = SunTimes(Latitude, Day);
    std::vector<int32_t> Hours;
    for (int32_t H = int32_t(T.Sunrise) + 1; H <= int32_t(T.Sunset); ++H) Hours.push_back(H);
    return Hours;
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
    const std::vector<std::tuple<std::string, int32_t, int32_t, std::string, TColor>> Expected = {
        {"Sun Chart", 6, 5, "bold", 0x000000},
        {"for    51.00\u00B0N", 6, 25, "regular", 0x000000},
        {"hours are in ", 6, 505, "regular", 0x0000FF},
        {"local solar time", 6, 525, "regular", 0x0000FF},
        {" N ", 265, 3, "regular", 0x808080},
        {" S ", 265, 528, "regular", 0x808080},
        {" W ", 1, 268, "regular", 0x808080},
        {" E", 523, 268, "regular", 0x808080},
    };
    for (size_t I = 0; I < Expected.size(); ++I) {
        const TOp& Op = Ops[16 + I];
        const auto& [Text, X, Y, Style, Colour] = Expected[I];
        ASSERT_TRUE(Op.Is("text")) << I;
        EXPECT_EQ(Op.Text, Text);
        EXPECT_EQ(Op.X(), X) << Text;
        EXPECT_EQ(Op.Y(), Y) << Text;
        EXPECT_EQ(Op.FontName, "Arial");
        EXPECT_EQ(Op.FontSize, 10);
        EXPECT_EQ(Op.FontStyle, Style) << Text;
        EXPECT_EQ(Op.FontColor, Colour) << Text;
        EXPECT_EQ(Op.Brush, clWhite) << Text;
    }
    EXPECT_TRUE(Ops[24].Is("move"));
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

TEST(ScreenChart, DotsAtEveryHourRedEveryThird) {
    for (const double Latitude : {51.0, 0.0, -30.0, 70.0, -75.0, 90.0}) {
        const TScreen S = Screen(Latitude);
        for (size_t M = 0; M < S.Curves.size(); ++M) {
            const std::vector<TOp> Dots = S.Curves[M].Dots();
            const std::vector<int32_t> Hours = DotHours(Latitude, ChartDays[M]);
            ASSERT_EQ(Dots.size(), Hours.size()) << Latitude << " month " << M + 6;
            for (size_t I = 0; I < Dots.size(); ++I) {
                const TColor Want = Hours[I] % 3 == 0 ? clRed : Orange;
                EXPECT_EQ(Dots[I].Pen, Want) << Latitude << " hour " << Hours[I];
                EXPECT_EQ(Dots[I].Brush, Want) << Latitude << " hour " << Hours[I];
                EXPECT_EQ(Dots[I].PenWidth, 1);
                EXPECT_EQ(Dots[I].At[2] - Dots[I].At[0], 4);
                EXPECT_EQ(Dots[I].At[3] - Dots[I].At[1], 4);
            }
        }
    }
}

TEST(ScreenChart, HourLabelsStandBeforeTheirDotsTowardThePole) {
    // latitude, pole point y, June labelled, December labelled
    const std::vector<std::tuple<double, int32_t, bool, bool>> Cases = {
        {51, 167, true, false}, {0, 25, true, false},  {-30, 442, false, true},
        {70, 219, true, false}, {90, 275, true, true}, {-90, 275, true, true},
    };
    for (const auto& [Latitude, PoleY, June, December] : Cases) {
        const TScreen S = Screen(Latitude);
        int32_t Labels = 0;
        for (size_t M = 0; M < S.Curves.size(); ++M) {
            const TCurveOps& Curve = S.Curves[M];
            const bool Labelled = (M == 0 && June) || (M == 6 && December);
            const std::vector<int32_t> Hours = DotHours(Latitude, ChartDays[M]);
            size_t Dot = 0;
            for (size_t I = 0; I < Curve.After.size(); ++I) {
                const TOp& Op = Curve.After[I];
                if (Op.Is("ellipse")) {
                    ++Dot;
                    continue;
                }
                if (&Op == Curve.MonthLabel()) continue;
                ++Labels;
                ASSERT_TRUE(Labelled) << Latitude << " month " << M + 6 << ": " << Op.Text;
                ASSERT_LT(I + 1, Curve.After.size());
                const TOp& Next = Curve.After[I + 1];
                ASSERT_TRUE(Next.Is("ellipse")) << "the dot is drawn right after its label";
                ASSERT_LT(Dot, Hours.size());
                EXPECT_EQ(Hours[Dot] % 3, 0);
                EXPECT_EQ(Op.Text, std::to_string(Hours[Dot]) + "h");
                EXPECT_EQ(Op.X(), RoundEven(0.9 * Next.CentreX() + 0.1 * Cx - 5)) << Op.Text;
                EXPECT_EQ(Op.Y(), RoundEven(0.9 * Next.CentreY() + 0.1 * PoleY - 5)) << Op.Text;
                EXPECT_EQ(Op.FontColor, clRed);
                EXPECT_EQ(Op.Brush, clWhite);
                EXPECT_EQ(Op.FontSize, 10);
                EXPECT_EQ(Op.FontStyle, "regular");
            }
            if (Labelled) {
                size_t ThirdHours = 0;
                for (const int32_t H : Hours) ThirdHours += H % 3 == 0;
                EXPECT_EQ(Curve.HourLabels().size(), ThirdHours) << Latitude << " month " << M + 6;
            }
        }
        EXPECT_GT(Labels, 0) << Latitude;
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
    // From the midnight point, north of the zenith, round through 144 marks back to it.
    EXPECT_EQ(June.Sunrise.X(), Cx);
    EXPECT_LT(June.Sunrise.Y(), Cy);
    ASSERT_EQ(June.Lines.size(), 145u);
    EXPECT_TRUE(June.Lines[143].SamePoint(June.Sunrise));
    EXPECT_TRUE(June.Lines[144].SamePoint(June.Sunrise));
    const std::vector<TOp> Dots = June.Dots();
    ASSERT_EQ(Dots.size(), 24u);
    EXPECT_EQ(Dots.back().CentreX(), June.Sunrise.X());
    EXPECT_EQ(Dots.back().CentreY(), June.Sunrise.Y());
    EXPECT_EQ(Texts(June.HourLabels()),
              (std::vector<std::string>{"3h", "6h", "9h", "12h", "15h", "18h", "21h", "24h"}));
    // Beside the midnight point: level with it for June, four higher for the other months.
    ASSERT_NE(June.MonthLabel(), nullptr);
    EXPECT_EQ(June.MonthLabel()->X(), June.Sunrise.X() + 10);
    EXPECT_EQ(June.MonthLabel()->Y(), June.Sunrise.Y());
    const TCurveOps& MayJuly = S.Curves[1];
    ASSERT_EQ(MayJuly.Lines.size(), 145u);
    ASSERT_NE(MayJuly.MonthLabel(), nullptr);
    EXPECT_EQ(MayJuly.MonthLabel()->X(), MayJuly.Sunrise.X() + 10);
    EXPECT_EQ(MayJuly.MonthLabel()->Y(), MayJuly.Sunrise.Y() - 4);
    EXPECT_EQ(MayJuly.MonthLabel()->Text, " may, jul ");
    EXPECT_EQ(MayJuly.MonthLabel()->FontColor, Orange);
}

TEST(ScreenChart, SunThatNeverRises) {
    // latitude, month, label drawn (noon elevation above -1), label y offset from the noon point
    const std::vector<std::tuple<double, int32_t, bool, int32_t>> Cases = {
        {70, 12, false, 0},  // noon at -3.45 degrees
        {70, 11, true, -4},  // noon at about -0.2 degrees
        {67, 12, true, -8},  // noon at -0.45 degrees, December raised by four more
        {-70, 6, false, 0},
    };
    for (const auto& [Latitude, Month, Labelled, Dy] : Cases) {
        const TCurveOps Curve = Screen(Latitude).Curves[Month - 6];
        // No ten-minute mark: the only line goes to the sunset point, on the noon point,
        // just outside the horizon on the side of the equator.
        ASSERT_EQ(Curve.Lines.size(), 1u) << Latitude << " " << Month;
        EXPECT_TRUE(Curve.Lines[0].SamePoint(Curve.Sunrise));
        EXPECT_EQ(Curve.Sunrise.X(), Cx);
        EXPECT_GT(std::abs(Curve.Sunrise.Y() - Cy), R);
        EXPECT_TRUE(Curve.Dots().empty());
        if (!Labelled) {
            EXPECT_TRUE(Curve.After.empty()) << Latitude << " " << Month;
            continue;
        }
        ASSERT_EQ(Curve.After.size(), 1u);
        ASSERT_NE(Curve.MonthLabel(), nullptr);
        EXPECT_EQ(Curve.MonthLabel()->X(), Curve.Sunrise.X() + 10);
        EXPECT_EQ(Curve.MonthLabel()->Y(), Curve.Sunrise.Y() + Dy);
    }
}

TEST(ScreenChart, MonthLabelsFivePerCentBeyondTheSunrisePoint) {
    const TScreen S = Screen(51);
    for (size_t M = 0; M < S.Curves.size(); ++M) {
        const TCurveOps& Curve = S.Curves[M];
        ASSERT_NE(Curve.MonthLabel(), nullptr) << M + 6;
        const TOp& Label = *Curve.MonthLabel();
        EXPECT_EQ(Label.Text, std::string(" ") + MonthLabelText(int32_t(M) + 6) + " ");
        EXPECT_EQ(Label.X(), RoundEven(1.05 * Curve.Sunrise.X() - 0.05 * Cx));
        EXPECT_EQ(Label.Y(), RoundEven(1.05 * Curve.Sunrise.Y() - 0.05 * Cy - 5));
        EXPECT_EQ(Label.FontColor, Orange);
        EXPECT_EQ(Label.Brush, clWhite);
        EXPECT_EQ(Label.FontSize, 10);
        EXPECT_EQ(Label.FontStyle, "regular");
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
                ASSERT_TRUE(V > -60 && V < 680) << Latitude << " " << Op.Kind << " " << V;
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
