// SPDX-License-Identifier: GPL-3.0-or-later
// The print job once the dialog has been answered: one landscape page with the printed sun chart
// for ChartLatitude, scaled to the printable area. The Print button and helivar-chart's PDF
// output both print through it.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "chart/PrintedChart.h"
#include "report/PageGrid.h"

class QPrinter;

inline constexpr const char* PrintDocumentTitle = " Helivar - printing ";

struct TPageRange {
    int First = 1;
    int Last = 1;
};

struct TPrintResult {
    bool Printed = false;
    QString Error;  // when not printed: what went wrong, naming the printer or file
};

// Discards a document still open on Printer, titles the job, turns the page to landscape, begins
// the document, sets Chart.PrintScale from the printable area, calls OnBegun, draws the chart once
// for every page of Range onto the one sheet and ends the document. On failure nothing is left
// open. A PDF file is printed into memory first and then written as helivar-chart writes its
// output: whole or not at all, an old file kept as it was when writing fails (a full disk, say).
TPrintResult PrintSunChartPages(QPrinter& Printer, TPageRange Range, TPrintedChart& Chart,
                                const std::function<void()>& OnBegun = {});

struct TPdfPrint {
    std::string Bytes;  // the whole PDF file when Error is empty
    QString Error;
};

// The same job on Printer, which must have the PDF output format, printed into memory instead of
// to its file; the printer's file name and format are as they were afterwards.
TPdfPrint PrintSunChartPdf(QPrinter& Printer, TPageRange Range, TPrintedChart& Chart,
                           const std::function<void()>& OnBegun = {});

// A page other than the chart, drawn for the printable area at hand.
using TReportDrawing = std::function<void(TCanvas&, const TReportPage&)>;

// One landscape page drawn by Draw on Printer, which must have the PDF output format, printed
// into memory as PrintSunChartPdf prints the chart.
TPdfPrint PrintReportPdf(QPrinter& Printer, const TReportDrawing& Draw);

// One landscape page drawn by Draw on Printer as the print dialog left it: a printer, or a PDF
// file written whole or not at all, as PrintSunChartPages prints the chart.
TPrintResult PrintReportPage(QPrinter& Printer, const TReportDrawing& Draw);
