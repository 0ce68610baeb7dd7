// SPDX-License-Identifier: GPL-3.0-or-later
// What a latitude step and a print job cost in pixels.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>

#include "bench/OpsReplay.h"
#include "chart/ChartOps.h"
#include "chart/ChartPlan.h"
#include "chart/RecordingCanvas.h"
#include "chart/ScreenChart.h"
#include "qt/PainterImage.h"
#include "qt/PrintJob.h"
#include "solar/M_Sonne.h"

namespace {

void BM_ScreenChartRaster(benchmark::State& State) {
    SunPos.Init();
    ChartLatitude = 51;
    QImage Bitmap(ChartImageWidth, ChartImageHeight, QImage::Format_RGB32);
    for (auto _ : State) {
        QPainter Painter(&Bitmap);
        TPainterImage Image(Painter, ChartImageWidth, ChartImageHeight);
        DrawSunChart(Image);
    }
}
BENCHMARK(BM_ScreenChartRaster)->Unit(benchmark::kMicrosecond);

// The same pixels with nothing but QPainter calls: the floor the chart is measured against.
void BM_ScreenChartBareReplay(benchmark::State& State) {
    SunPos.Init();
    ChartLatitude = 51;
    const TOpsReading Reading = ReadOps(ScreenChartOps());
    if (!Reading.Errors.empty()) {
        State.SkipWithError(Reading.Errors.front().c_str());
        return;
    }
    const std::vector<TReplayOp> Ops = ReplayOps(Reading.Ops);
    QImage Bitmap(ChartImageWidth, ChartImageHeight, QImage::Format_RGB32);
    for (auto _ : State) {
        QPainter Painter(&Bitmap);
        Replay(Painter, Ops);
    }
}
BENCHMARK(BM_ScreenChartBareReplay)->Unit(benchmark::kMicrosecond);

void BM_PrintedPagePdf(benchmark::State& State) {
    SunPos.Init();
    ChartLatitude = 51;
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("page.pdf");
    TPrintedChart Chart;
    for (auto _ : State) {
        QPrinter Printer(QPrinter::HighResolution);
        Printer.setOutputFormat(QPrinter::PdfFormat);
        Printer.setOutputFileName(Path);
        Printer.setPageSize(QPageSize(QPageSize::A4));
        const TPrintResult Result = PrintSunChartPages(Printer, {1, 1}, Chart);
        if (!Result.Printed) State.SkipWithError(Result.Error.toStdString().c_str());
    }
}
BENCHMARK(BM_PrintedPagePdf)->Unit(benchmark::kMillisecond);

}  // namespace
