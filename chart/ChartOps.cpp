// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartOps.h"

#include "chart/PrintedChart.h"
#include "chart/RecordingCanvas.h"
#include "chart/ScreenChart.h"

namespace {

// The polar layout is the one a listing need not name.
std::string LayoutLine(const TChartView& View) {
    if (View.Layout == TChartLayout::Polar) return "";
    return std::string("layout ") + LayoutName(View.Layout) + "\n";
}

}  // namespace

std::string ScreenChartOps(const TChartView& View) {
    TRecordingImage Image;
    DrawSunChart(Image, View);
    return LayoutLine(View) + Image.Canvas().Ops();
}

std::string PrintedChartOps(double PageWidth, double PageHeight, const TChartView& View) {
    TPrintedChart Chart;
    Chart.View = View;
    Chart.PrintScale = PrintScaleFor(PageWidth, PageHeight);
    TRecordingCanvas Canvas;
    Chart.DrawPrintedChart(Canvas);
    return LayoutLine(View) + Canvas.Ops();
}
