// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/PdfOutput.h"

#include <QPageSize>
#include <QPrinter>

#include "qt/PrintJob.h"
#include "report/AccessReport.h"

namespace {

QPageSize::PageSizeId PageSizeId(TPageSizeName Size) {
    switch (Size) {
        case TPageSizeName::A3:
            return QPageSize::A3;
        case TPageSizeName::A4:
            return QPageSize::A4;
        case TPageSizeName::A5:
            return QPageSize::A5;
        case TPageSizeName::B4:
            return QPageSize::B4;
        case TPageSizeName::B5:
            return QPageSize::B5;
        case TPageSizeName::Letter:
            return QPageSize::Letter;
        case TPageSizeName::Legal:
            return QPageSize::Legal;
        case TPageSizeName::Executive:
            return QPageSize::Executive;
        case TPageSizeName::Tabloid:
            return QPageSize::Tabloid;
    }
    return QPageSize::A4;
}

// A PDF printer for one page of Size, as the Print button's printer is set up.
void SetUpPdf(QPrinter& Printer, TPageSizeName Size) {
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setPageSize(QPageSize(PageSizeId(Size)));
}

}  // namespace

TPdfPrint PrintedChartPdf(TPageSizeName Size, const TChartView& View) {
    QPrinter Printer(QPrinter::HighResolution);
    SetUpPdf(Printer, Size);
    TPrintedChart Chart;
    Chart.View = View;
    return PrintSunChartPdf(Printer, TPageRange{1, 1}, Chart);
}

TPdfPrint AccessReportPdf(TPageSizeName Size, const TAccessReport& Report, const TChartView& View) {
    QPrinter Printer(QPrinter::HighResolution);
    SetUpPdf(Printer, Size);
    return PrintReportPdf(Printer, [&](TCanvas& Canvas, const TReportPage& Page) {
        DrawAccessReport(Canvas, Page, Report, View);
    });
}
