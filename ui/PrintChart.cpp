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
#include "ui/ChartFile.h"
#include "ui/FileProposal.h"
#include "ui/SUNMAIN2.h"

namespace {

const char* const PrintingStatus = " Printing sun chart ";

// Without any printer the dialog's one choice is a PDF file; each job names its own in it.
void OfferPdfFileWhenNoPrinters(QPrinter& Printer) {
    if (!QPrinterInfo::availablePrinters().isEmpty()) return;
    Printer.setOutputFormat(QPrinter::PdfFormat);
}

// " on Office laser " or " to sun-chart.pdf in /home/ann ", for the line that confirms a job.
QString PrintedWhere(const QPrinter& Printer) {
    if (Printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral(" to ") + WhereWritten(Printer.outputFileName()) +
               QStringLiteral(" ");
    return QStringLiteral(" on ") + Printer.printerName() + QStringLiteral(" ");
}

}  // namespace

void TSunMainForm1::PrintChart() {
    // The classic chart's line keeps saying it is printing until the pointer next moves.
    RunPrintJob(
        ProposedName(View, QStringLiteral("sun-chart.pdf")),
        [this](QPrinter& P) {
            PrintedChart.View = View;  // the page shows the chart the window shows
            return PrintSunChartPages(P, ChosenPageRange(P), PrintedChart,
                                      [this] { ShowStatus(QString::fromLatin1(PrintingStatus)); });
        },
        View.Site ? QStringLiteral(" Sun chart printed") : QString());
}

void TSunMainForm1::PrintReport(const TReportDrawing& Draw) {
    RunPrintJob(
        ProposedName(View, QStringLiteral("solar-access.pdf")),
        [&Draw](QPrinter& P) { return PrintReportPage(P, Draw); },
        QStringLiteral(" Report printed"));
}

void TSunMainForm1::RunPrintJob(const QString& FileName,
                                const std::function<TPrintResult(QPrinter&)>& Job,
                                const QString& Done) {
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
    }
    // A PDF file is offered under the name of what is printed, in the folder last printed to;
    // the next job of the same document keeps the file the user chose for it. The dialog reads
    // the name when it is made.
    if (Printer->outputFormat() == QPrinter::PdfFormat &&
        (FileName != PrintFileName_ || Printer->outputFileName().isEmpty())) {
        Printer->setOutputFileName(ProposedPath(TFileKind::Print, FileName));
        delete PrintDialog1;
        PrintDialog1 = nullptr;
    }
    PrintFileName_ = FileName;
    if (!PrintDialog1) PrintDialog1 = new QPrintDialog(Printer.get(), this);

    PreparePrintDialog(*PrintDialog1);
    if (!Dialogs.Print(*PrintDialog1)) return;
    if (Printer->outputFormat() == QPrinter::PdfFormat)
        RememberFolder(TFileKind::Print, Printer->outputFileName());

    const QString StatusBefore = StatusBar->text();
    const TPrintResult Result = Job(*Printer);
    if (!Result.Printed) {
        ShowStatus(StatusBefore);
        Dialogs.Warning(Result.Error);
        return;
    }
    if (!Done.isEmpty()) ShowStatus(Done + PrintedWhere(*Printer), TStatusLife::Passing);
}
