// SPDX-License-Identifier: GPL-3.0-or-later
// The sun chart on the printer's page: the screen chart's plan laid out in chart units inside a
// fixed frame, mapped onto the page through PrintScale, with a footer.
#pragma once

#include <cstdint>
#include <string>

#include "chart/Canvas.h"
#include "chart/ChartBody.h"
#include "chart/ChartView.h"

// The page is planned as a grid of 700 x 550 chart units from the printable area's top-left
// corner; the frame of 600 x 500 units stands at (PrintLeft, PrintTop) on it.
inline constexpr int32_t PrintGridWidth = 700;
inline constexpr int32_t PrintGridHeight = 550;
inline constexpr int32_t PrintLeft = 85;
inline constexpr int32_t PrintTop = 30;

// The rectangular chart's plot in frame units: room for the titles above, the elevation labels
// left and the azimuth labels, corner text and footer below.
inline constexpr TPlotArea PaperPlot{40, 50, 540, 390};

inline constexpr TColor MonthLabelColor = 26299;  // 0x0066BB, a darker orange for paper

// Device pixels per chart unit that fit the whole grid on a printable area of the given size.
double PrintScaleFor(double PageWidth, double PageHeight);

// "Helivar  (release 1.20)  ..." as the footer prints it.
extern const char* const PrintedFooterCredit;
// The footer's whole text: the program, its release and the credit.
std::string PrintedFooterText();

class TPrintedChart {
  public:
    // Device pixels per chart unit; set by the print job before each drawing.
    double PrintScale = 1;
    // What the chart is drawn for beyond the latitude.
    TChartView View;

    // Draws the chart for ChartLatitude on the current page of Canvas, driving SunPos. Leaves the
    // screen chart's frame alone.
    void DrawPrintedChart(TCanvas& Canvas);

    // Sets the printer font size in points; text keeps its size whatever the scale.
    void SetPrinterFontSize(TCanvas& Canvas, int32_t Size);

    // The chart body's placement on the page for a frame in chart units.
    TChartPlacement PaperPlacement(const TSkyFrame& Frame, TProjection Projection) const;

  private:
    int32_t FPrintChartWidth = 0;
    int32_t FPrintChartHeight = 0;
};
