// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/WindowDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QStringList>

#include "ui/PlaceDialog.h"

namespace {

std::optional<TSaveTarget> AskSaveTarget(QWidget& Parent, const QString& Start) {
    QStringList Filters;
    for (const TChartFile& File : SavedChartFiles()) Filters << ChartFileFilter(File);
    QString Filter = Filters.front();
    const QString Path =
        QFileDialog::getSaveFileName(&Parent, QStringLiteral("Save Chart As"), Start,
                                     Filters.join(QStringLiteral(";;")), &Filter);
    if (Path.isEmpty()) return std::nullopt;
    const TChartFile File = ChartFileOfFilter(Filter);
    return TSaveTarget{WithChartFileExtension(Path, File), File};
}

QString AskHorizonFile(QWidget& Parent, bool ForSaving, const QString& Start) {
    if (!ForSaving)
        return QFileDialog::getOpenFileName(
            &Parent, QStringLiteral("Load Horizon"), Start,
            QStringLiteral("Horizon profiles (*.txt *.csv);;All files (*)"));
    QString Path = QFileDialog::getSaveFileName(&Parent, QStringLiteral("Save Horizon"), Start,
                                                QStringLiteral("Horizon profile (*.txt)"));
    if (!Path.isEmpty() && QFileInfo(Path).suffix().isEmpty()) Path += QStringLiteral(".txt");
    return Path;
}

QString AskPhotoFile(QWidget* Parent, const QString& Start) {
    return QFileDialog::getOpenFileName(
        Parent, QStringLiteral("Horizon From Photo"), Start,
        QStringLiteral("Photos (*.jpg *.jpeg *.png);;All files (*)"));
}

std::optional<TPhotoLens> AskPhotoLens(QWidget* Parent) {
    QStringList Names;
    for (const TPhotoLens Lens : AllPhotoLenses) Names << QString::fromLatin1(PhotoLensName(Lens));
    bool Chosen = false;
    // The usual fisheye chosen to begin with.
    const int Default =
        int(Names.indexOf(QString::fromLatin1(PhotoLensName(TPhotoLens::Equisolid))));
    const QString Name = QInputDialog::getItem(
        Parent, QStringLiteral("Horizon From Photo"),
        QStringLiteral("How the photo maps onto the sky (a fisheye's projection, or panorama):"),
        Names, Default, false, &Chosen);
    if (!Chosen) return std::nullopt;
    return PhotoLensByName(Name.toStdString());
}

std::optional<double> AskLandmarkAzimuth(QWidget* Parent, double Shown) {
    bool Chosen = false;
    const double Azimuth = QInputDialog::getDouble(
        Parent, QStringLiteral("Landmark Azimuth"),
        QStringLiteral("The landmark's compass azimuth (degrees from north through east):"), Shown,
        0, 360, 1, &Chosen);
    if (!Chosen) return std::nullopt;
    return Azimuth;
}

// "Name (*.ext)" and the extension a bare name gets.
struct TSaveKind {
    const char* Title;
    const char* Filter;
    const char* Suffix;
};
TSaveKind KindOf(bool Report) {
    return Report ? TSaveKind{"Save Report", "PDF page (*.pdf)", "pdf"}
                  : TSaveKind{"Save Table", "CSV table (*.csv)", "csv"};
}

QString AskAccessFile(QWidget* Parent, bool Report, const QString& Start) {
    const TSaveKind Kind = KindOf(Report);
    QString Path = QFileDialog::getSaveFileName(Parent, QString::fromLatin1(Kind.Title), Start,
                                                QString::fromLatin1(Kind.Filter));
    if (!Path.isEmpty() && QFileInfo(Path).suffix().isEmpty())
        Path += QLatin1Char('.') + QString::fromLatin1(Kind.Suffix);
    return Path;
}

QString AskWeatherFile(QWidget* Parent, const QString& Start) {
    return QFileDialog::getOpenFileName(Parent, QStringLiteral("Weather File"), Start,
                                        QStringLiteral("EnergyPlus weather (*.epw);;"
                                                       "All files (*)"));
}

// A message box over Parent. Its text often holds a file's contents (a weather file's line, a
// photo's EXIF): shown as it is, never as markup.
QMessageBox::StandardButton ShowMessage(QWidget& Parent, QMessageBox::Icon Icon,
                                        const QString& Text, QMessageBox::StandardButtons Buttons) {
    QMessageBox Box(Icon, QStringLiteral("Helivar"), Text, Buttons, &Parent);
    Box.setTextFormat(Qt::PlainText);
    return QMessageBox::StandardButton(Box.exec());
}

}  // namespace

TWindowDialogs ModalDialogs(QWidget& Parent) {
    TWindowDialogs Dialogs;
    Dialogs.Print = [](QPrintDialog& Dialog) { return Dialog.exec() == QDialog::Accepted; };
    Dialogs.Place = [](TPlaceDialog& Dialog) { return Dialog.exec() == QDialog::Accepted; };
    Dialogs.SaveTarget = [&Parent](const QString& Start) { return AskSaveTarget(Parent, Start); };
    Dialogs.HorizonFile = [&Parent](bool ForSaving, const QString& Start) {
        return AskHorizonFile(Parent, ForSaving, Start);
    };
    Dialogs.PhotoFile = [&Parent](const QString& Start) { return AskPhotoFile(&Parent, Start); };
    Dialogs.PhotoLens = [&Parent] { return AskPhotoLens(&Parent); };
    Dialogs.LandmarkAzimuth = [&Parent](double Shown) {
        return AskLandmarkAzimuth(&Parent, Shown);
    };
    Dialogs.Ask = [&Parent](const QString& Question) {
        return ShowMessage(Parent, QMessageBox::Question, Question,
                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    Dialogs.WeatherFile = [&Parent](const QString& Start) {
        return AskWeatherFile(&Parent, Start);
    };
    Dialogs.AccessFile = [&Parent](bool Report, const QString& Start) {
        return AskAccessFile(&Parent, Report, Start);
    };
    Dialogs.SaveChanges = [&Parent](const QString& Question) {
        switch (ShowMessage(Parent, QMessageBox::Question, Question,
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)) {
            case QMessageBox::Save:
                return TSaveChoice::Save;
            case QMessageBox::Discard:
                return TSaveChoice::Discard;
            default:
                return TSaveChoice::Cancel;
        }
    };
    Dialogs.Warning = [&Parent](const QString& Message) {
        ShowMessage(Parent, QMessageBox::Warning, Message, QMessageBox::Ok);
    };
    return Dialogs;
}
