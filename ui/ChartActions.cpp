// SPDX-License-Identifier: GPL-3.0-or-later
// What the chart menu does in the main window: the place and time, the classic chart, the
// layout and the projection, copying and saving the chart. The horizon's items are in
// HorizonActions.cpp.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>

#include "chart/ScreenChart.h"
#include "chart/SiteChart.h"
#include "cli/SiteOptions.h"
#include "places/Gazetteer.h"
#include "places/PlacesFile.h"
#include "qt/ChartImage.h"
#include "qt/ImageOutput.h"
#include "qt/PainterImage.h"
#include "ui/ChartMenu.h"
#include "ui/PlaceDialog.h"
#include "ui/SUNMAIN2.h"

namespace {

// What a new chart keeps of the one shown: the layout, the projection, the horizon and the photo
// under it.
TChartView KeptChoices(const TChartView& Shown) {
    TChartView Kept;
    Kept.Layout = Shown.Layout;
    Kept.Projection = Shown.Projection;
    Kept.Horizon = Shown.Horizon;
    Kept.Picture = Shown.Picture;
    return Kept;
}

}  // namespace

void TSunMainForm1::ConnectChartMenu() {
    const auto On = [this](QAction* Action, void (TSunMainForm1::*Click)()) {
        connect(Action, &QAction::triggered, this, [this, Click] { (this->*Click)(); });
    };
    On(ChartMenu->PlaceAndTime, &TSunMainForm1::PlaceAndTimeClick);
    On(ChartMenu->ClassicChart, &TSunMainForm1::ClassicChartClick);
    On(ChartMenu->LoadHorizon, &TSunMainForm1::LoadHorizonClick);
    On(ChartMenu->DrawHorizon, &TSunMainForm1::DrawHorizonClick);
    On(ChartMenu->SaveHorizon, &TSunMainForm1::SaveHorizonClick);
    On(ChartMenu->ClearHorizon, &TSunMainForm1::ClearHorizonClick);
    On(ChartMenu->CopyChart, &TSunMainForm1::CopyChartClick);
    On(ChartMenu->SolarAccess, &TSunMainForm1::SolarAccessClick);
    On(ChartMenu->SaveChartAs, &TSunMainForm1::SaveChartAsClick);
    On(ChartMenu->Print, &TSunMainForm1::SpeedButton1Click);
    On(ChartMenu->About, &TSunMainForm1::SpeedButton2Click);
    connect(ChartMenu->Layouts, &QActionGroup::triggered, this, [this](const QAction* Chosen) {
        TChartView Next = View;
        Next.Layout = TChartLayout(Chosen->data().toInt());
        ShowView(Next);
    });
    connect(ChartMenu->Projections, &QActionGroup::triggered, this, [this](const QAction* Chosen) {
        TChartView Next = View;
        Next.Projection = TProjection(Chosen->data().toInt());
        ShowView(Next);
    });
    // From the keyboard the menu opens over the chart's zenith, where the pointer would be.
    connect(ChartMenu->OpenMenu, &QAction::triggered, this,
            [this] { PopUpChartMenu(ChartCenterX, ChartCenterY); });
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { PopUpChartMenu(At.x(), At.y()); });
}

void TSunMainForm1::PopUpChartMenu(int X, int Y) {
    ChartMenu->Update(View, DrawingHorizon());
    ChartMenu->Menu->popup(Image1->mapToGlobal(QPoint(X, Y)));
}

void TSunMainForm1::ClassicChartClick() {
    ShowView(KeptChoices(View));
}

void TSunMainForm1::CopyChartClick() {
    auto* Data = new QMimeData;
    Data->setImageData(RenderScreenChart(View));
    Data->setData(QStringLiteral("image/svg+xml"), ScreenChartSvg(View));
    QGuiApplication::clipboard()->setMimeData(Data);
}

void TSunMainForm1::SaveChartAsClick() {
    const std::optional<TSaveTarget> Target = Dialogs.SaveTarget();
    if (!Target) return;
    const QString Error =
        SaveChartFile(QFileInfo(Target->Path).absoluteFilePath(), Target->File, View);
    if (!Error.isEmpty()) Dialogs.Warning(QStringLiteral("The chart was not saved: ") + Error);
}

void TSunMainForm1::PlaceAndTimeClick() {
    TPlaceDialog Dialog(*Places(), this);
    Dialog.Preset(View.Site.get(), Latitude_, CurrentUtcYear());
    if (!Dialogs.Place(Dialog) || !Dialog.Result) return;
    TChartView Site = KeptChoices(View);
    Site.Site = std::make_shared<const TSiteChart>(*Dialog.Result);
    ShowView(Site);
}

const TGazetteer* TSunMainForm1::Places() {
    if (Places_) return Places_.get();
    Places_ = std::make_unique<TGazetteer>();
    std::string Error;
    // Without the places the dialog still takes coordinates and a zone.
    if (!Places_->Load(PlacesFilePath(), Error))
        Dialogs.Warning(
            QStringLiteral("The places could not be read, so only coordinates can be given: ") +
            QString::fromStdString(Error));
    return Places_.get();
}
