// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/PrintJob.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>

#include "output/ErrorText.h"
#include "output/MemoryFile.h"
#include "output/OutputFile.h"
#include "qt/QtCanvas.h"

namespace {

// The name of the printer or the file a job goes to, as a message names it.
QString PrintTargetName(const QPrinter& Printer) {
    if (Printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("the file \"%1\"").arg(Printer.outputFileName());
    const QString Name = Printer.printerName();
    return Name.isEmpty() ? QStringLiteral("the default printer")
                          : QStringLiteral("the printer \"%1\"").arg(Name);
}

}  // namespace

namespace {

bool WritesPdf(const QPrinter& Printer) {
    return Printer.outputFormat() == QPrinter::PdfFormat && !Printer.outputFileName().isEmpty();
}

QString Failure(const QString& Target, const QString& Reason) {
    return QStringLiteral("Helivar could not print to %1: %2.").arg(Target, Reason);
}

QString ReasonFor(int Error) {
    return QString::fromStdString(ErrorText(Error));
}

// What a job draws once the document is begun, onto the printer's canvas.
using TJobDrawing = std::function<void(QPrinter&, TCanvas&)>;

// The job itself, onto the printer as it is set up; Target names it in a message.
TPrintResult PrintPages(QPrinter& Printer, const TJobDrawing& Draw, const QString& Target) {
    if (Printer.printerState() == QPrinter::Active) Printer.abort();
    Printer.setDocName(QString::fromLatin1(PrintDocumentTitle));
    Printer.setPageOrientation(QPageLayout::Landscape);

    QPainter Painter;
    if (!Painter.begin(&Printer))
        return {false, Failure(Target, QStringLiteral("the printer did not accept the document"))};

    TQtCanvas Canvas(Painter);
    Draw(Printer, Canvas);

    if (!Painter.end() || Printer.printerState() == QPrinter::Error)
        return {false, Failure(Target, QStringLiteral("the document could not be finished"))};
    return {true, {}};
}

TJobDrawing ChartDrawing(TPageRange Range, TPrintedChart& Chart,
                         const std::function<void()>& OnBegun) {
    return [Range, &Chart, &OnBegun](QPrinter& Printer, TCanvas& Canvas) {
        Chart.PrintScale = PrintScaleFor(Printer.width(), Printer.height());
        if (OnBegun) OnBegun();
        for (int Page = Range.First; Page <= Range.Last; ++Page) Chart.DrawPrintedChart(Canvas);
    };
}

// The job printed into memory instead of to the printer's file.
TPdfPrint PrintPdf(QPrinter& Printer, const TJobDrawing& Draw) {
    const QString Target = PrintTargetName(Printer);
    // The printer writes only to a file it opens by name: a file in memory has one.
    const TMemoryFile Memory;
    if (Memory.Error() != 0)
        return {{},
                Failure(Target, QStringLiteral("no room in memory for the page: ") +
                                    ReasonFor(Memory.Error()))};

    const QString File = Printer.outputFileName();
    Printer.setOutputFileName(QString::fromStdString(Memory.Name()));
    const TPrintResult Printed = PrintPages(Printer, Draw, Target);
    Printer.setOutputFileName(File);
    Printer.setOutputFormat(QPrinter::PdfFormat);  // an empty name would have turned it off
    if (!Printed.Printed) return {{}, Printed.Error};

    TPdfPrint Pdf;
    if (const int Error = Memory.ReadAll(Pdf.Bytes); Error != 0)
        return {{}, Failure(Target, ReasonFor(Error))};
    return Pdf;
}

TJobDrawing ReportDrawing(const TReportDrawing& Draw) {
    return [&Draw](QPrinter& Printer, TCanvas& Canvas) {
        Draw(Canvas, TReportPage{double(Printer.width()), double(Printer.height()),
                                 double(Printer.resolution())});
    };
}

// The job on the printer or to the PDF file the user chose in the print dialog.
TPrintResult PrintChosen(QPrinter& Printer, const TJobDrawing& Draw) {
    const QString Target = PrintTargetName(Printer);
    if (!WritesPdf(Printer)) return PrintPages(Printer, Draw, Target);

    const std::string File = QFile::encodeName(Printer.outputFileName()).toStdString();
    const TPdfPrint Pdf = PrintPdf(Printer, Draw);
    if (!Pdf.Error.isEmpty()) return {false, Pdf.Error};
    // The user chose the file in the print dialog: a pipe there would hold the window.
    if (const std::string Reason = WriteChosenFile(File, Pdf.Bytes); !Reason.empty())
        return {false, Failure(Target, QString::fromStdString(Reason))};
    return {true, {}};
}

}  // namespace

TPdfPrint PrintSunChartPdf(QPrinter& Printer, TPageRange Range, TPrintedChart& Chart,
                           const std::function<void()>& OnBegun) {
    return PrintPdf(Printer, ChartDrawing(Range, Chart, OnBegun));
}

TPdfPrint PrintReportPdf(QPrinter& Printer, const TReportDrawing& Draw) {
    return PrintPdf(Printer, ReportDrawing(Draw));
}

TPrintResult PrintSunChartPages(QPrinter& Printer, TPageRange Range, TPrintedChart& Chart,
                                const std::function<void()>& OnBegun) {
    return PrintChosen(Printer, ChartDrawing(Range, Chart, OnBegun));
}

TPrintResult PrintReportPage(QPrinter& Printer, const TReportDrawing& Draw) {
    return PrintChosen(Printer, ReportDrawing(Draw));
}
