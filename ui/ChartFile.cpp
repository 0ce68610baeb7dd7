// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ChartFile.h"

#include <QDir>
#include <QFileInfo>

#include "output/OutputFile.h"
#include "output/QuotedText.h"
#include "qt/ChartFileBytes.h"

namespace {

// The row of a format the window saves; PNG's for one it does not.
const TFormatRow& SavedRow(const TChartFile& File) {
    const TFormatRow& Row = FormatRow(File.Format);
    return Row.SaveType ? Row : FormatRow(TChartFormat::Png);
}

}  // namespace

const std::vector<TChartFile>& SavedChartFiles() {
    static const std::vector<TChartFile> Files = [] {
        std::vector<TChartFile> Out;
        for (const TFormatRow& Row : FormatRows()) {
            if (Row.SaveType) Out.emplace_back(Row.Format);
            if (Row.SaveTypeEveryDay) Out.emplace_back(Row.Format, true);
        }
        return Out;
    }();
    return Files;
}

QString ChartFileFilter(const TChartFile& File) {
    const TFormatRow& Row = SavedRow(File);
    const char* Type = File.AllDays && Row.SaveTypeEveryDay ? Row.SaveTypeEveryDay : Row.SaveType;
    return QString::fromLatin1(Type) + QStringLiteral(" (*") + QString::fromLatin1(Row.Extension) +
           QLatin1Char(')');
}

TChartFile ChartFileOfFilter(const QString& Filter) {
    for (const TChartFile& File : SavedChartFiles())
        if (Filter == ChartFileFilter(File)) return File;
    return {TChartFormat::Png};
}

QString WithChartFileExtension(const QString& Path, const TChartFile& File) {
    const QString Extension = QString::fromLatin1(SavedRow(File).Extension);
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

QString WhereWritten(const QString& Path) {
    const QFileInfo File(Path);
    QString Text = File.fileName() + QStringLiteral(" in ") +
                   QDir::toNativeSeparators(File.absoluteDir().absolutePath());
    for (QChar& C : Text)
        if (C.category() == QChar::Other_Control) C = QLatin1Char('?');
    return Text;
}
