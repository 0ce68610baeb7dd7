// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart menu does in the main window: the place and time, the classic chart, the
// projection, copying and saving the chart. The horizon's items are in HorizonActions.cpp.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QStandardPaths>

#include "ChartMenu.h"
#include "Gazetteer.h"
#include "ImageOutput.h"
#include "PainterImage.h"
#include "PlaceDialog.h"
#include "PlacesFile.h"
#include "SUNMAIN2.h"
#include "ScreenChart.h"
#include "SiteChart.h"
#include "SiteOptions.h"

namespace {

std::optional<TSunMainForm1::TSaveTarget> AskWithFileDialog(QWidget* Parent) {
    QStringList Filters;
    for (const TChartFile& File : SavedChartFiles) Filters << ChartFileFilter(File);
    QString Filter = Filters.front();
    const QString Folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString Path = QFileDialog::getSaveFileName(
        Parent, QStringLiteral("Save Chart As"), QDir(Folder).filePath(QStringLiteral("sun-chart")),
        Filters.join(QStringLiteral(";;")), &Filter);
    if (Path.isEmpty()) return std::nullopt;
    const TChartFile File = ChartFileOfFilter(Filter);
    return TSunMainForm1::TSaveTarget{WithChartFileExtension(Path, File), File};
}

}  // namespace

void TSunMainForm1::ShowChart(const TChartView& NewView, double Latitude) {
    View = NewView;
    Latitude_ = View.Site ? View.Site->Settings().Site.Latitude : Latitude;
    ChangeLatitude(0);
    ChartMenu->Update();
}

void TSunMainForm1::SetProjection(TProjection Projection) {
    View.Projection = Projection;
    ChangeLatitude(0);
    ChartMenu->Update();
}

void TSunMainForm1::SetLayout(TChartLayout Layout) {
    View.Layout = Layout;
    ChangeLatitude(0);
    ChartMenu->Update();
}

void TSunMainForm1::ClassicChartClick() {
    TChartView Classic;
    Classic.Layout = View.Layout;
    Classic.Projection = View.Projection;
    Classic.Horizon = View.Horizon;
    Classic.Picture = View.Picture;
    ShowChart(Classic, Latitude_);
}

void TSunMainForm1::CopyChartClick() {
    auto* Data = new QMimeData;
    Data->setImageData(RenderScreenChart(View));
    Data->setData(QStringLiteral("image/svg+xml"), ScreenChartSvg(View));
    QGuiApplication::clipboard()->setMimeData(Data);
}

void TSunMainForm1::SaveChartAsClick() {
    const std::optional<TSaveTarget> Target =
        AskSaveTarget ? AskSaveTarget() : AskWithFileDialog(this);
    if (!Target) return;
    const QString Error =
        SaveChartFile(QFileInfo(Target->Path).absoluteFilePath(), Target->File, View);
    if (!Error.isEmpty()) Warn(QStringLiteral("The chart was not saved: ") + Error);
}

void TSunMainForm1::PlaceAndTimeClick() {
    TPlaceDialog Dialog(*Places(), this);
    Dialog.Preset(View.Site.get(), Latitude_, CurrentUtcYear());
    const bool Accepted =
        ExecutePlaceDialog ? ExecutePlaceDialog(Dialog) : Dialog.exec() == QDialog::Accepted;
    if (!Accepted || !Dialog.Result) return;
    TChartView Site;
    Site.Layout = View.Layout;
    Site.Projection = View.Projection;
    Site.Horizon = View.Horizon;
    Site.Picture = View.Picture;
    Site.Site = std::make_shared<const TSiteChart>(*Dialog.Result);
    ShowChart(Site, Latitude_);
}

void TSunMainForm1::Warn(const QString& Message) {
    if (ShowWarning)
        ShowWarning(Message);
    else
        QMessageBox::warning(this, QStringLiteral("Helivar"), Message);
}

const TGazetteer* TSunMainForm1::Places() {
    if (Places_) return Places_.get();
    Places_ = std::make_unique<TGazetteer>();
    std::string Error;
    // Without the places the dialog still takes coordinates and a zone.
    if (!Places_->Load(PlacesFilePath(), Error))
        Warn(QStringLiteral("The places could not be read, so only coordinates can be given: ") +
             QString::fromStdString(Error));
    return Places_.get();
}
