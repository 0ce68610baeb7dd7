#include "OpsOutput.h"

#include "PrintedChart.h"
#include "RecordingCanvas.h"
#include "ScreenChart.h"

std::string ScreenChartOps() {
    TRecordingImage Image;
    DrawSunChart(Image);
    return Image.Canvas().Ops();
}

std::string PrintedChartOps(TPaperArea Paper) {
    TPrintedChart Chart;
    Chart.PrintScale = PrintScaleFor(Paper.Width, Paper.Height);
    TRecordingCanvas Canvas;
    Chart.DrawPrintedChart(Canvas);
    return Canvas.Ops();
}
