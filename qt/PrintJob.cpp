#include "PrintJob.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

#include "QtCanvas.h"

QString PrintTargetName(const QPrinter& Printer) {
    if (Printer.outputFormat() == QPrinter::PdfFormat)
        return QStringLiteral("the file \"%1\"").arg(Printer.outputFileName());
    const QString Name = Printer.printerName();
    return Name.isEmpty() ? QStringLiteral("the default printer")
                          : QStringLiteral("the printer \"%1\"").arg(Name);
}

namespace {

bool WritesPdf(const QPrinter& Printer) {
    return Printer.outputFormat() == QPrinter::PdfFormat && !Printer.outputFileName().isEmpty();
}

// Qt gives no reason when a PDF cannot be begun; opening the file ourselves does.
QString WhyFileCannotBeWritten(const QString& Path) {
    const bool Existed = QFileInfo::exists(Path);
    QFile Probe(Path);
    if (!Probe.open(QIODevice::WriteOnly | QIODevice::Append)) return Probe.errorString();
    Probe.close();
    if (!Existed) QFile::remove(Path);
    return QStringLiteral("the file could not be written");
}

TPrintResult Failure(const QPrinter& Printer, const QString& Reason) {
    return {
        false,
        QStringLiteral("Helivar could not print to %1: %2.").arg(PrintTargetName(Printer), Reason)};
}

}  // namespace

TPrintResult PrintSunChartPages(QPrinter& Printer, TPageRange Range, TPrintedChart& Chart,
                                const std::function<void()>& OnBegun) {
    if (Printer.printerState() == QPrinter::Active) Printer.abort();
    Printer.setDocName(QString::fromLatin1(PrintDocumentTitle));
    Printer.setPageOrientation(QPageLayout::Landscape);

    QPainter Painter;
    if (!Painter.begin(&Printer)) {
        const QString Reason = WritesPdf(Printer)
                                   ? WhyFileCannotBeWritten(Printer.outputFileName())
                                   : QStringLiteral("the printer did not accept the document");
        return Failure(Printer, Reason);
    }

    Chart.PrintScale = PrintScaleFor(Printer.width(), Printer.height());
    if (OnBegun) OnBegun();

    TQtCanvas Canvas(Painter);
    for (int Page = Range.First; Page <= Range.Last; ++Page) Chart.DrawPrintedChart(Canvas);

    if (!Painter.end() || Printer.printerState() == QPrinter::Error) {
        if (WritesPdf(Printer)) QFile::remove(Printer.outputFileName());
        return Failure(Printer, QStringLiteral("the document could not be finished"));
    }
    return {true, {}};
}
