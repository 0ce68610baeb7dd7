// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoActions.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include "ChartArguments.h"
#include "ChartMenu.h"
#include "PhotoHorizon.h"
#include "SUNMAIN2.h"

namespace {

QAction* MenuAction(QObject* Parent, const QString& Text, const QString& Name,
                    const QString& Description) {
    auto* Action = new QAction(Text, Parent);
    Action->setObjectName(Name);
    Action->setToolTip(Description);
    Action->setStatusTip(Description);
    return Action;
}

}  // namespace

TPhotoActions::TPhotoActions(TSunMainForm1& Form) : QObject(&Form), Form_(Form) {
    TChartMenu& Menu = *Form.ChartMenu;
    FromPhoto = MenuAction(this, QStringLiteral("From &Photo\u2026"), QStringLiteral("fromPhoto"),
                           QStringLiteral("Open a photo of the sky, lay it under the chart and "
                                          "trace its skyline into the horizon"));
    Menu.HorizonMenu->insertAction(Menu.DrawHorizon, FromPhoto);

    PhotoMenu = new QMenu(QStringLiteral("Pho&to"), Menu.Menu);
    PhotoMenu->setAccessibleName(QStringLiteral("Photo"));
    PhotoMenu->setAccessibleDescription(QStringLiteral("The photo under the chart"));
    HideShow = MenuAction(this, QStringLiteral("&Show"), QStringLiteral("showPhoto"),
                          QStringLiteral("Show the photo under the chart, or hide it"));
    HideShow->setCheckable(true);
    Remove = MenuAction(this, QStringLiteral("&Remove"), QStringLiteral("removePhoto"),
                        QStringLiteral("Take the photo away; the horizon traced from it stays"));
    PhotoMenu->addActions({HideShow, Remove});
    // Right after the Horizon menu.
    const QList<QAction*> Items = Menu.Menu->actions();
    const qsizetype After = Items.indexOf(Menu.HorizonMenu->menuAction()) + 1;
    Menu.Menu->insertMenu(After < Items.size() ? Items[After] : nullptr, PhotoMenu);

    connect(FromPhoto, &QAction::triggered, this, [this] { FromPhotoClick(); });
    connect(HideShow, &QAction::triggered, this, [this] { HideShowClick(); });
    connect(Remove, &QAction::triggered, this, [this] { RemoveClick(); });
    Update();
}

void TPhotoActions::Show(const TChartView& Next) {
    Form_.ShowView(Next);
    Update();
}

void TPhotoActions::FromPhotoClick() {
    const QString Path = Form_.Dialogs.PhotoFile();
    if (Path.isEmpty()) return;
    const std::optional<TPhotoLens> Lens = Form_.Dialogs.PhotoLens();
    if (!Lens) return;
    TChartOptions Options;
    Options.Photo = QFile::encodeName(Path).toStdString();
    Options.Lens = *Lens;
    TPhotoHorizon Photo = PhotoHorizon(Options);
    if (!Photo.Error.empty()) {
        Form_.Dialogs.Warning(QStringLiteral("The photo was not opened: ") +
                              QString::fromStdString(Photo.Error));
        return;
    }
    // As if the traced profile had been loaded: a drawing under way ends unkept.
    Form_.ClearHorizonClick();
    Picture_ = std::move(Photo.Picture);
    TChartView Next = Form_.View;
    Next.Picture = Picture_;
    if (!Photo.Profile.IsEmpty())
        Next.Horizon = std::make_shared<const THorizonProfile>(std::move(Photo.Profile));
    Show(Next);
}

void TPhotoActions::HideShowClick() {
    if (!Picture_) return;
    TChartView Next = Form_.View;
    Next.Picture = Next.Picture ? nullptr : Picture_;
    Show(Next);
}

void TPhotoActions::RemoveClick() {
    Picture_.reset();
    TChartView Next = Form_.View;
    Next.Picture = nullptr;
    Show(Next);
}

void TPhotoActions::Update() {
    PhotoMenu->setEnabled(Picture_ != nullptr);
    HideShow->setChecked(Form_.View.Picture != nullptr);
}
