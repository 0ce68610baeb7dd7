// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/AccessReport.h"

#include <cmath>
#include <vector>

#include "chart/ChartBody.h"
#include "chart/PrintedChart.h"
#include "chart/SiteChart.h"
#include "report/BoxedChart.h"
#include "report/MonthBars.h"
#include "solar/U_Mathe.h"

namespace {

// The page in grid units: a header across the top, the chart and the key figures on the left,
// the bars and the table on the right, the footer where the printed chart has it.
constexpr double Margin = 10;
constexpr double PageRight = PrintGridWidth - Margin;
constexpr double ValueColumn = 62;  // the header's values, after "Surface"
constexpr double ChartTop = 92;
constexpr double ChartWidth = 285;
constexpr double RightColumn = 310;
constexpr TBarPlot Bars{338, 116, PageRight, 256};
constexpr double TableTop = 282;
constexpr double RowHeight = 15;
constexpr double TableSize = 9;
constexpr double HeadSize = 8;
constexpr TColor MutedColor = 0x505050;
constexpr TColor StripeColor = 0xF2F2F2;
constexpr size_t MaxPlaceCodePoints = 40;

std::string Number(double Value, int32_t Decimals) {
    return FormatReal(Value, 1, Decimals);
}

std::string Percent(const std::optional<double>& Value) {
    return Value ? Number(*Value, 1) : EmptyBarText;
}

std::string PercentWithSign(const std::optional<double>& Value) {
    return Value ? Number(*Value, 1) + " %" : EmptyBarText;
}

// A whole number of degrees without decimals, another with one.
std::string Degrees(double Value) {
    return Number(Value, Value == std::round(Value) ? 0 : 1) + "\u00B0";
}

const char* CompassPoint(double Facing) {
    static constexpr const char* Points[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    const double Turn = std::fmod(std::fmod(Facing, 360) + 360 + 22.5, 360);
    return Points[size_t(Turn / 45) % 8];
}

void DrawHeader(TCanvas& C, const TPageGrid& G, const TAccessReport& R) {
    const std::string Place =
        R.Place.empty() ? R.Coordinates : CutToCodePoints(R.Place, MaxPlaceCodePoints);
    G.SetFont(C, 18, TFontStyle::Bold, clBlack);
    G.Text(C, Margin, 8, "Solar access for " + Place);

    const std::string Lines[][2] = {
        {"Site", R.Coordinates + ", " + R.Zone + ", " + std::to_string(R.Year)},
        {"Surface", OrientationText(R.Tilt, R.Facing) + ", albedo " + Number(R.Albedo, 2)},
        {"Source", R.Source},
    };
    double Y = 36;
    for (const auto& [Label, Value] : Lines) {
        G.SetFont(C, 10, TFontStyle::Bold, MutedColor);
        G.Text(C, Margin, Y, Label);
        G.SetFont(C, 10, TFontStyle::Regular, clBlack);
        G.Text(C, ValueColumn, Y, Value);
        Y += 14;
    }
    C.Pen.Color = clGray;
    C.Pen.Width = std::max(1, G.Dev(0.5));
    G.Line(C, Margin, 82, PageRight, 82);
}

void DrawKeyFigure(TCanvas& C, const TPageGrid& G, double X, double Y, const char* Name,
                   const std::string& Value, const char* Meaning) {
    G.SetFont(C, 9, TFontStyle::Bold, MutedColor);
    G.Text(C, X, Y, Name);
    G.SetFont(C, 24, TFontStyle::Bold, clBlack);
    G.Text(C, X, Y + 12, Value);
    G.SetFont(C, 8, TFontStyle::Regular, MutedColor);
    G.Text(C, X, Y + 41, Meaning);
}

void DrawLeftColumn(TCanvas& C, const TPageGrid& G, const TAccessReport& R,
                    const TChartView& View) {
    DrawBoxedChart(C, G, View, Margin, ChartTop, ChartWidth);
    const double Below = ChartTop + BoxedChartHeight(ChartWidth);
    C.Brush.Color = clWhite;
    if (View.Site) {
        G.SetFont(C, 8, TFontStyle::Regular, MutedColor);
        G.Text(C, Margin, Below + 4, "Sun paths and the horizon; " + View.Site->HoursText());
    }
    const double Figures = Below + 25;
    DrawKeyFigure(C, G, Margin, Figures, "TOF", PercentWithSign(R.Tof),
                  "tilt and orientation factor");
    DrawKeyFigure(C, G, Margin + 140, Figures, "TSRF", PercentWithSign(R.Tsrf),
                  "total solar resource fraction");
    G.SetFont(C, 9, TFontStyle::Bold, MutedColor);
    G.Text(C, Margin, Figures + 64, "Best orientation");
    G.SetFont(C, 10, TFontStyle::Regular, clBlack);
    G.Text(C, Margin, Figures + 77, OrientationText(R.BestTilt, R.BestFacing));
}

struct TColumn {
    const char* Name;
    const char* Unit;
    double Right;  // grid x of the right edge; the first column is left-aligned instead
};
constexpr TColumn Columns[] = {
    {"Period", "", RightColumn},      {"Days", "", 365},
    {"Day length", "h", 420},         {"Sun hours", "h", 480},
    {"Unshaded", "kWh/m\u00B2", 550}, {"Shaded", "kWh/m\u00B2", 615},
    {"Solar access", "%", PageRight},
};

std::vector<std::string> RowCells(const std::string& Period, const TReportPeriod& P) {
    return {Period,
            std::to_string(P.Days),
            Number(P.DayLength, 1),
            Number(P.SunHours, 1),
            Number(P.Unshaded, 1),
            Number(P.Shaded, 1),
            Percent(P.SolarAccess)};
}

void DrawRow(TCanvas& C, const TPageGrid& G, double Y, const std::vector<std::string>& Cells) {
    G.Text(C, RightColumn, Y, Cells[0]);
    for (size_t I = 1; I < Cells.size(); ++I)
        if (!Cells[I].empty()) G.TextRight(C, Columns[I].Right, Y, Cells[I]);
}

void DrawRule(TCanvas& C, const TPageGrid& G, double Y) {
    C.Pen.Color = clGray;
    C.Pen.Width = std::max(1, G.Dev(0.5));
    G.Line(C, RightColumn, Y, PageRight, Y);
}

void DrawTable(TCanvas& C, const TPageGrid& G, const TAccessReport& R) {
    C.Brush.Color = clWhite;
    G.SetFont(C, HeadSize, TFontStyle::Bold, MutedColor);
    std::vector<std::string> Names, Units;
    for (const TColumn& Column : Columns)
        Names.push_back(Column.Name), Units.push_back(Column.Unit);
    DrawRow(C, G, TableTop, Names);
    G.SetFont(C, HeadSize, TFontStyle::Regular, MutedColor);
    DrawRow(C, G, TableTop + 10, Units);
    DrawRule(C, G, TableTop + 22);

    double Y = TableTop + 25;
    for (int32_t M = 1; M <= 12; ++M, Y += RowHeight) {
        const bool Striped = M % 2 == 0;
        C.Brush.Color = Striped ? StripeColor : clWhite;
        if (Striped) {
            C.Pen.Color = StripeColor;
            C.Pen.Width = 1;
            G.Box(C, RightColumn - 3, Y - 2.5, PageRight + 3, Y + RowHeight - 2.5);
        }
        G.SetFont(C, TableSize, TFontStyle::Regular, clBlack);
        DrawRow(C, G, Y, RowCells(ReportMonthName(M), R.Months[size_t(M - 1)]));
    }
    DrawRule(C, G, Y);
    C.Brush.Color = clWhite;
    G.SetFont(C, TableSize, TFontStyle::Bold, clBlack);
    DrawRow(C, G, Y + 3, RowCells("Year", R.Total));
}

void DrawRightColumn(TCanvas& C, const TPageGrid& G, const TAccessReport& R) {
    C.Brush.Color = clWhite;
    G.SetFont(C, 10, TFontStyle::Bold, clBlack);
    G.Text(C, RightColumn, ChartTop, "Solar access by month");
    std::array<std::optional<double>, 12> Values;
    std::array<std::string, 12> Names;
    for (size_t M = 0; M < 12; ++M) {
        Values[M] = R.Months[M].SolarAccess;
        Names[M] = ReportMonthName(int32_t(M + 1));
    }
    DrawMonthBars(C, G, Bars, Values, Names);
    DrawTable(C, G, R);
}

void DrawFooter(TCanvas& C, const TPageGrid& G) {
    C.Brush.Color = clWhite;
    G.SetFont(C, 10, TFontStyle::Regular, clBlack);
    G.Text(C, 378, 515, PrintedFooterText());  // where the printed chart has it on the grid
}

}  // namespace

std::string OrientationText(double Tilt, double Facing) {
    if (Tilt == 0) return "horizontal";
    return "tilt " + Degrees(Tilt) + ", facing " + Degrees(Facing) + " (" + CompassPoint(Facing) +
           ")";
}

std::string ReportMonthName(int32_t Month) {
    std::string Name = MonthAbbreviation(Month);
    if (!Name.empty()) Name[0] = char(Name[0] - 'a' + 'A');
    return Name;
}

void DrawAccessReport(TCanvas& C, const TReportPage& Page, const TAccessReport& Report,
                      const TChartView& View) {
    const TPageGrid G(Page);
    C.TextEncoding = TTextEncoding::Utf8;
    C.Brush.Color = clWhite;
    DrawHeader(C, G, Report);
    DrawLeftColumn(C, G, Report, View);
    C.TextEncoding = TTextEncoding::Utf8;
    DrawRightColumn(C, G, Report);
    DrawFooter(C, G);
}
