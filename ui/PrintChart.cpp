// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's print job: the print dialog, then the page routine shared with
// helivar-chart's PDF output.
#include <QDir>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "qt/PrintDialogSettings.h"
#include "qt/PrintJob.h"
#include "ui/SUNMAIN2.h"

namespace {

const char* const PrintingStatus = " Printing sun chart ";

// Without any printer the dialog's one choice is a PDF file: offer one in the home folder rather
// than a bare "print.pdf". The dialog reads this when it is made.
void OfferPdfFileWhenNoPrinters(QPrinter& Printer) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) return;
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(QDir::home().filePath(QStringLiteral("sun-chart.pdf")));
}

}  // namespace

void TSunMainForm1::PrintChart() {
    RunPrintJob([this](QPrinter& P) {
        PrintedChart.View = View;  // the page shows the chart the window shows
        return PrintSunChartPages(P, ChosenPageRange(P), PrintedChart, [this] {
            StatusBar->setText(QString::fromLatin1(PrintingStatus));
        });
    });
}

void TSunMainForm1::PrintReport(const TReportDrawing& Draw) {
    RunPrintJob([&Draw](QPrinter& P) { return PrintReportPage(P, Draw); });
}

void TSunMainForm1::RunPrintJob(const std::function<TPrintResult(QPrinter&)>& Job) {
    // Nothing here runs an event loop once the dialog is answered, but a job must never start
    // inside another one.
    if (PrintJobRunning_) return;
    PrintJobRunning_ = true;
    struct TJobEnd {
        bool& Flag;
        ~TJobEnd() { Flag = false; }
    } JobEnd{PrintJobRunning_};

    if (!Printer) {
        Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        OfferPdfFileWhenNoPrinters(*Printer);
        PrintDialog1 = new QPrintDialog(Printer.get(), this);
    }

    PreparePrintDialog(*PrintDialog1);
    if (!Dialogs.Print(*PrintDialog1)) return;

    const QString StatusBefore = StatusBar->text();
    const TPrintResult Result = Job(*Printer);
    if (!Result.Printed) {
        StatusBar->setText(StatusBefore);
        Dialogs.Warning(Result.Error);
    }
}
