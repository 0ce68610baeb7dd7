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

std::optional<TSaveTarget> AskSaveTarget(QWidget& Parent) {
    QStringList Filters;
    for (const TChartFile& File : SavedChartFiles) Filters << ChartFileFilter(File);
    QString Filter = Filters.front();
    const QString Folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString Path =
        QFileDialog::getSaveFileName(&Parent, QStringLiteral("Save Chart As"),
                                     QDir(Folder).filePath(QStringLiteral("sun-chart")),
                                     Filters.join(QStringLiteral(";;")), &Filter);
    if (Path.isEmpty()) return std::nullopt;
    const TChartFile File = ChartFileOfFilter(Filter);
    return TSaveTarget{WithChartFileExtension(Path, File), File};
}

QString AskHorizonFile(QWidget& Parent, bool ForSaving) {
    const QString Folder = QDir::homePath();
    if (!ForSaving)
        return QFileDialog::getOpenFileName(
            &Parent, QStringLiteral("Load Horizon"), Folder,
            QStringLiteral("Horizon profiles (*.txt *.csv);;All files (*)"));
    QString Path =
        QFileDialog::getSaveFileName(&Parent, QStringLiteral("Save Horizon"),
                                     QDir(Folder).filePath(QStringLiteral("horizon.txt")),
                                     QStringLiteral("Horizon profile (*.txt)"));
    if (!Path.isEmpty() && QFileInfo(Path).suffix().isEmpty()) Path += QStringLiteral(".txt");
    return Path;
}

QString AskPhotoFile(QWidget* Parent) {
    return QFileDialog::getOpenFileName(
        Parent, QStringLiteral("Horizon From Photo"), QDir::homePath(),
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
    const char* Name;
    const char* Filter;
    const char* Suffix;
};
TSaveKind KindOf(bool Report) {
    return Report ? TSaveKind{"Save Report", "solar-access.pdf", "PDF page (*.pdf)", "pdf"}
                  : TSaveKind{"Save Table", "solar-access.csv", "CSV table (*.csv)", "csv"};
}

QString AskAccessFile(QWidget* Parent, bool Report) {
    const TSaveKind Kind = KindOf(Report);
    QString Path = QFileDialog::getSaveFileName(
        Parent, QString::fromLatin1(Kind.Title),
        QDir(QDir::homePath()).filePath(QString::fromLatin1(Kind.Name)),
        QString::fromLatin1(Kind.Filter));
    if (!Path.isEmpty() && QFileInfo(Path).suffix().isEmpty())
        Path += QLatin1Char('.') + QString::fromLatin1(Kind.Suffix);
    return Path;
}

QString AskWeatherFile(QWidget* Parent) {
    return QFileDialog::getOpenFileName(Parent, QStringLiteral("Weather File"), QDir::homePath(),
                                        QStringLiteral("EnergyPlus weather (*.epw);;"
                                                       "All files (*)"));
}

}  // namespace

TWindowDialogs ModalDialogs(QWidget& Parent) {
    TWindowDialogs Dialogs;
    Dialogs.Print = [](QPrintDialog& Dialog) { return Dialog.exec() == QDialog::Accepted; };
    Dialogs.Place = [](TPlaceDialog& Dialog) { return Dialog.exec() == QDialog::Accepted; };
    Dialogs.SaveTarget = [&Parent] { return AskSaveTarget(Parent); };
    Dialogs.HorizonFile = [&Parent](bool ForSaving) { return AskHorizonFile(Parent, ForSaving); };
    Dialogs.PhotoFile = [&Parent] { return AskPhotoFile(&Parent); };
    Dialogs.PhotoLens = [&Parent] { return AskPhotoLens(&Parent); };
    Dialogs.LandmarkAzimuth = [&Parent](double Shown) {
        return AskLandmarkAzimuth(&Parent, Shown);
    };
    Dialogs.Ask = [&Parent](const QString& Question) {
        return QMessageBox::question(&Parent, QStringLiteral("Helivar"), Question) ==
               QMessageBox::Yes;
    };
    Dialogs.WeatherFile = [&Parent] { return AskWeatherFile(&Parent); };
    Dialogs.AccessFile = [&Parent](bool Report) { return AskAccessFile(&Parent, Report); };
    Dialogs.Warning = [&Parent](const QString& Message) {
        QMessageBox::warning(&Parent, QStringLiteral("Helivar"), Message);
    };
    return Dialogs;
}
