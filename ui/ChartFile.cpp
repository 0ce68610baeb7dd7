// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ChartFile.h"

#include "output/OutputFile.h"
#include "output/QuotedText.h"
#include "qt/ChartFileBytes.h"

namespace {

struct TTypeName {
    const char* Extension;  // with the dot
    const char* Filter;
};

TTypeName NameOf(const TChartFile& File) {
    switch (File.Format) {
        case TChartFormat::Svg:
            return {".svg", "SVG drawing (*.svg)"};
        case TChartFormat::Pdf:
            return {".pdf", "PDF page (*.pdf)"};
        case TChartFormat::Csv:
            return {".csv", "CSV data (*.csv)"};
        case TChartFormat::Hours:
            return File.AllDays ? TTypeName{".csv", "Sun hours of every day (*.csv)"}
                                : TTypeName{".csv", "Sun hours of the curves' days (*.csv)"};
        default:
            return {".png", "PNG image (*.png)"};
    }
}

}  // namespace

QString ChartFileFilter(const TChartFile& File) {
    return QString::fromLatin1(NameOf(File).Filter);
}

TChartFile ChartFileOfFilter(const QString& Filter) {
    for (const TChartFile& File : SavedChartFiles)
        if (Filter == ChartFileFilter(File)) return File;
    return {TChartFormat::Png};
}

QString WithChartFileExtension(const QString& Path, const TChartFile& File) {
    const QString Extension = QString::fromLatin1(NameOf(File).Extension);
    if (Path.endsWith(Extension, Qt::CaseInsensitive)) return Path;
    return Path + Extension;
}

QString SaveChartFile(const QString& Path, const TChartFile& File, const TChartView& View) {
    std::string Data;
    const std::string Error = ChartFileBytes(File, View, Data);
    if (!Error.empty()) return QString::fromStdString(Error);
    return WriteWholeFile(Path, Data);
}

QString WriteWholeFile(const QString& Path, const std::string& Data) {
    // Always a file: a bare "-" would otherwise mean standard output.
    const QString Target = Path == QStringLiteral("-") ? QStringLiteral("./-") : Path;
    const std::string Name = Target.toStdString();
    const std::string Reason = WriteChosenFile(Name, Data);
    if (Reason.empty()) return {};
    return QStringLiteral("cannot write %1: %2")
        .arg(QString::fromStdString(Quoted(Name)), QString::fromStdString(Reason));
}
