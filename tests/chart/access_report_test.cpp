// SPDX-License-Identifier: GPL-3.0-or-later
// The solar access report page, read back from the ops it draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chart/ChartBody.h"
#include "chart/RecordingCanvas.h"
#include "horizon/HorizonProfile.h"
#include "report/AccessReport.h"
#include "report/MonthBars.h"
#include "tests/chart/OpsText.h"
#include "tests/chart/SiteChartFixtures.h"

namespace {

struct TPaper {
    const char* Name;
    double Width, Height;  // device pixels
};
// The printable areas of Qt's PDF printer at 1200 dots an inch, landscape, for every page size
// helivar-chart prints on.
const std::vector<TPaper> Papers = {
    {"A3", 19516, 13699},   {"A4", 13699, 9583},        {"A5", 9583, 6666},
    {"B4", 16349, 11483},   {"B5", 11483, 7983},        {"Letter", 12866, 9866},
    {"Legal", 16466, 9866}, {"Executive", 11666, 8666}, {"Tabloid", 20066, 12866},
};
const TPaper& A4 = Papers[1];
const TPaper& Letter = Papers[5];
constexpr double DotsPerInch = 1200;

// The months' solar access; November has no unshaded insolation.
const std::array<std::optional<double>, 12> Access = {89.66, 50,   25,   0,   75, 12.5,
                                                      100,   87.5, 37.5, 3.2, {}, 62.5};

TAccessReport SampleReport() {
    TAccessReport R;
    R.Place = "Berlin";
    R.Coordinates = "52.52\u00B0N 13.41\u00B0E";
    R.Zone = "Europe/Berlin, civil time";
    R.Year = 2027;
    R.Tilt = 30;
    R.Facing = 180;
    R.Albedo = 0.2;
    R.Source = "clear sky (ASHRAE)";
    for (size_t M = 0; M < 12; ++M) {
        TReportPeriod& P = R.Months[M];
        P.Days = 30;
        P.DayLength = 300 + double(M);
        P.SunHours = 200 + double(M);
        P.Unshaded = 100 + double(M);
        P.Shaded = 50 + double(M);
        P.SolarAccess = Access[M];
    }
    R.Months[0] = {31, 247.34, 198.56, 45.123, 40.456, 89.66};
    R.Total = {365, 4386.12, 2944.08, 1488.64, 1144.31, 76.87};
    R.Tof = 96.43;
    R.Tsrf = 74.12;
    R.BestTilt = 38;
    R.BestFacing = 180;
    return R;
}

TChartView BerlinView() {
    TChartView View;
    View.Site = std::make_shared<const TSiteChart>(SiteChartOf(Berlin));
    View.Horizon = std::make_shared<const THorizonProfile>(
        BuildHorizonProfile({{0, 5}, {100, 25}, {200, 30}, {300, 6}}).Profile);
    return View;
}

std::vector<TOp> ReportOps(const TPaper& Paper, const TAccessReport& Report = SampleReport()) {
    static const TChartView View = BerlinView();
    TRecordingCanvas Canvas;
    DrawAccessReport(Canvas, {Paper.Width, Paper.Height, DotsPerInch}, Report, View);
    return ParseOps(Canvas.Ops());
}

std::vector<const TOp*> TextsContaining(const std::vector<TOp>& Ops, const std::string& Part) {
    std::vector<const TOp*> Found;
    for (const TOp& Op : Ops)
        if (Op.Is(TOpKind::Text) && Op.Text.find(Part) != std::string::npos) Found.push_back(&Op);
    return Found;
}

// A text's box on the page: 0.6 em a code point (wider than Arial's average), 1.15 em high
// (its ascent and descent), the em from the font's points at the page's resolution.
struct TBox {
    double L, T, R, B;
};
TBox TextBox(const TOp& Op) {
    const double Em = Op.FontSize * DotsPerInch / 72;
    size_t CodePoints = 0;
    for (const char Ch : Op.Text) CodePoints += (static_cast<unsigned char>(Ch) & 0xC0) != 0x80;
    return {double(Op.X()), double(Op.Y()), Op.X() + 0.6 * Em * double(CodePoints),
            Op.Y() + 1.15 * Em};
}
bool Overlap(const TBox& A, const TBox& B) {
    return A.L < B.R && B.L < A.R && A.T < B.B && B.T < A.B;
}
bool Inside(const TBox& In, const TBox& Out) {
    return In.L >= Out.L && In.R <= Out.R && In.T >= Out.T && In.B <= Out.B;
}

TEST(AccessReportBars, HeightsFollowTheValuesOnTheAxis) {
    for (const TPaper* Paper : {&A4, &Letter}) {
        const std::vector<TOp> Ops = ReportOps(*Paper);
        // The scale's lines at 25, 50, 75 and 100 %, and the black base line under the same span.
        std::vector<TSegment> Grid;
        for (const TSegment& S : Segments(Ops))
            if (S.Pen == BarGridColor) Grid.push_back(S);
        ASSERT_EQ(Grid.size(), 4u) << Paper->Name;
        const int32_t Top = std::min_element(Grid.begin(), Grid.end(), [](auto& A, auto& B) {
                                return A.Y1 < B.Y1;
                            })->Y1;
        int32_t Base = -1;
        for (const TSegment& S : Segments(Ops))
            if (S.Pen == clBlack && S.X1 == Grid[0].X1 && S.X2 == Grid[0].X2 && S.Y1 == S.Y2)
                Base = S.Y1;
        ASSERT_GT(Base, Top) << Paper->Name;
        const double Axis = Base - Top;

        std::vector<TOp> Bars;
        for (const TOp& Op : Ops)
            if (Op.Is(TOpKind::Rect) && Op.Brush == MonthBarColor) Bars.push_back(Op);
        std::sort(Bars.begin(), Bars.end(), [](auto& A, auto& B) { return A.X() < B.X(); });
        // No bar for 0 % and none for the empty month.
        ASSERT_EQ(Bars.size(), 10u) << Paper->Name;
        const std::vector<double> Heights = {89.66, 50, 25, 75, 12.5, 100, 87.5, 37.5, 3.2, 62.5};
        const std::vector<std::string> Labels = {"89.7",  "50.0", "25.0", "75.0", "12.5",
                                                 "100.0", "87.5", "37.5", "3.2",  "62.5"};
        for (size_t I = 0; I < Bars.size(); ++I) {
            const TOp& Bar = Bars[I];
            EXPECT_EQ(Bar.At[3], Base) << Paper->Name << " bar " << I;
            EXPECT_NEAR(Base - Bar.At[1], Heights[I] / 100 * Axis, 1.0)
                << Paper->Name << " bar " << I;
            // Its value on it or just above it, within its width.
            bool Written = false;
            for (const TOp* Text : TextsContaining(Ops, Labels[I]))
                Written |= Text->Text == Labels[I] && Text->X() >= Bar.At[0] &&
                           TextBox(*Text).R <= Bar.At[2] + 0.1 * Axis && Text->Y() < Base &&
                           Text->Y() > Top - 0.15 * Axis;
            EXPECT_TRUE(Written) << Paper->Name << " " << Labels[I];
        }
        // Each month's name under its slot, in order; the dash for November between October's and
        // December's bars, on the axis.
        const char* Names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        int32_t LastX = 0;
        for (const char* Name : Names) {
            const std::vector<const TOp*> Found = TextsContaining(Ops, Name);
            const auto Under = std::find_if(Found.begin(), Found.end(), [&](const TOp* Op) {
                return Op->Text == Name && Op->Y() > Base && Op->Y() < Base + 0.2 * Axis;
            });
            ASSERT_NE(Under, Found.end()) << Paper->Name << " " << Name;
            EXPECT_GT((*Under)->X(), LastX) << Name;
            LastX = (*Under)->X();
        }
        const std::vector<const TOp*> Dashes = TextsContaining(Ops, EmptyBarText);
        const bool DashOnAxis = std::any_of(Dashes.begin(), Dashes.end(), [&](const TOp* Op) {
            return Op->X() > Bars[8].At[2] && Op->X() < Bars[9].At[0] && Op->Y() < Base &&
                   Op->Y() > Top;
        });
        EXPECT_TRUE(DashOnAxis) << Paper->Name;
    }
}

TEST(AccessReportTexts, EveryPartOfTheReportOnce) {
    const std::vector<TOp> Ops = ReportOps(A4);
    for (const std::string Part :
         {"Solar access for Berlin", "52.52\u00B0N 13.41\u00B0E", "Europe/Berlin, civil time",
          "2027", "clear sky (ASHRAE)", "tilt 30\u00B0, facing 180\u00B0 (S), albedo 0.20",
          "tilt 38\u00B0, facing 180\u00B0 (S)", "96.4 %", "74.1 %", "hours are in CET/CEST"})
        EXPECT_EQ(TextsContaining(Ops, Part).size(), 1u) << Part;
    EXPECT_EQ(TextsContaining(Ops, "Helivar  (release ").size(), 1u);

    // The table's rows: each period's name, then its cells in the columns' order.
    const std::vector<std::vector<std::string>> Rows = {
        {"Period", "Days", "Day length", "Sun hours", "Unshaded", "Shaded", "Solar access"},
        {"Jan", "31", "247.3", "198.6", "45.1", "40.5", "89.7"},
        {"Jul", "30", "306.0", "206.0", "106.0", "56.0", "100.0"},
        {"Nov", "30", "310.0", "210.0", "110.0", "60.0", EmptyBarText},
        {"Year", "365", "4386.1", "2944.1", "1488.6", "1144.3", "76.9"},
    };
    for (const std::vector<std::string>& Row : Rows) {
        // The row's first cell is the last text of that name: the bars' names come first.
        size_t At = Ops.size();
        for (size_t I = 0; I < Ops.size(); ++I)
            if (Ops[I].Is(TOpKind::Text) && Ops[I].Text == Row[0]) At = I;
        ASSERT_LT(At, Ops.size()) << Row[0];
        std::vector<std::string> Cells;
        for (size_t I = At; I < Ops.size() && Cells.size() < Row.size(); ++I) {
            if (!Ops[I].Is(TOpKind::Text)) continue;
            EXPECT_EQ(Ops[I].Y(), Ops[At].Y()) << Row[0] << " " << Ops[I].Text;
            Cells.push_back(Ops[I].Text);
        }
        EXPECT_EQ(Cells, Row);
    }
}

TEST(AccessReportTexts, EmptyPeriodsAndAHorizontalSurface) {
    TAccessReport Report = SampleReport();
    Report.Tilt = 0;
    Report.Tsrf.reset();
    Report.Total.SolarAccess.reset();
    const std::vector<TOp> Ops = ReportOps(A4, Report);
    EXPECT_EQ(TextsContaining(Ops, "horizontal, albedo 0.20").size(), 1u);
    EXPECT_TRUE(TextsContaining(Ops, "facing 180\u00B0 (S), albedo").empty());
    // TSRF, the year's and November's solar access in the table, November's bar.
    EXPECT_EQ(TextsContaining(Ops, EmptyBarText).size(), 4u);
    EXPECT_TRUE(TextsContaining(Ops, "74.1").empty());
}

TEST(AccessReportLayout, NothingOutsideThePageOnAnyPaper) {
    for (const TPaper& Paper : Papers) {
        const std::vector<TOp> Ops = ReportOps(Paper);
        ASSERT_GT(Ops.size(), 100u) << Paper.Name;
        for (const TOp& Op : Ops) {
            for (size_t I = 0; I < Op.At.size(); ++I) {
                const double Limit = I % 2 == 0 ? Paper.Width : Paper.Height;
                ASSERT_TRUE(Op.At[I] >= 0 && Op.At[I] <= Limit)
                    << Paper.Name << " " << OpKindName(Op.Kind) << " " << Op.At[I];
            }
            if (!Op.Is(TOpKind::Text)) continue;
            const TBox Box = TextBox(Op);
            EXPECT_TRUE(Box.R <= Paper.Width && Box.B <= Paper.Height)
                << Paper.Name << " " << Op.Text;
        }
    }
}

// The chart's box: the largest white box outlined in black.
TBox ChartBox(const std::vector<TOp>& Ops) {
    TBox Chart{0, 0, 0, 0};
    for (const TOp& Op : Ops)
        if (Op.Is(TOpKind::Rect) && Op.Pen == clBlack && Op.Brush == clWhite &&
            (Op.At[2] - Op.At[0]) > (Chart.R - Chart.L))
            Chart = {double(Op.At[0]), double(Op.At[1]), double(Op.At[2]), double(Op.At[3])};
    return Chart;
}

TEST(AccessReportLayout, TheChartWithItsHorizonInItsBox) {
    for (const TPaper* Paper : {&A4, &Letter}) {
        const std::vector<TOp> Ops = ReportOps(*Paper);
        const TBox Chart = ChartBox(Ops);
        ASSERT_GT(Chart.R - Chart.L, 0) << Paper->Name;
        // The horizon ring in the middle of the box across, its top 20 / 500 of the box's height
        // below the box's top, as on the printed chart.
        const auto Ring = std::find_if(Ops.begin(), Ops.end(), [](const TOp& Op) {
            return Op.Is(TOpKind::Ellipse) && Op.Pen == clGray;
        });
        ASSERT_NE(Ring, Ops.end());
        EXPECT_NEAR(Ring->CentreX(), (Chart.L + Chart.R) / 2, 1.5) << Paper->Name;
        EXPECT_NEAR(Ring->At[1] - Chart.T, (Chart.B - Chart.T) * 20 / 500, 1.5) << Paper->Name;
        size_t Horizons = 0;
        for (const TOp& Op : Ops) {
            if (!Op.Is(TOpKind::Polygon) || Op.Brush != HorizonFillColor) continue;
            ++Horizons;
            for (size_t I = 0; I + 1 < Op.At.size(); I += 2) {
                EXPECT_TRUE(Op.At[I] > Chart.L && Op.At[I] < Chart.R) << Paper->Name;
                EXPECT_TRUE(Op.At[I + 1] > Chart.T && Op.At[I + 1] < Chart.B) << Paper->Name;
            }
        }
        EXPECT_EQ(Horizons, 1u) << Paper->Name;
    }
}

TEST(AccessReportLayout, NoTextOverAnotherOnA4AndLetter) {
    for (const TPaper* Paper : {&A4, &Letter}) {
        const std::vector<TOp> Ops = ReportOps(*Paper);
        // The chart's own labels are the chart body's business; nothing else may reach into it.
        const TBox Chart = ChartBox(Ops);
        ASSERT_GT(Chart.R - Chart.L, 0) << Paper->Name;
        std::vector<const TOp*> Texts;
        for (const TOp& Op : Ops)
            if (Op.Is(TOpKind::Text)) Texts.push_back(&Op);
        for (size_t I = 0; I < Texts.size(); ++I) {
            const TBox A = TextBox(*Texts[I]);
            const bool InChart = Inside(A, Chart);
            if (!InChart) {
                EXPECT_FALSE(Overlap(A, Chart)) << Paper->Name << " " << Texts[I]->Text;
            }
            for (size_t J = 0; J < I; ++J) {
                if (InChart && Inside(TextBox(*Texts[J]), Chart)) continue;
                EXPECT_FALSE(Overlap(A, TextBox(*Texts[J])))
                    << Paper->Name << " \"" << Texts[J]->Text << "\" and \"" << Texts[I]->Text
                    << "\"";
            }
        }
    }
}

}  // namespace
