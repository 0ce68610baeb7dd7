// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoActions.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>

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

QString AskWithFileDialog(QWidget* Parent) {
    return QFileDialog::getOpenFileName(
        Parent, QStringLiteral("Horizon From Photo"), QDir::homePath(),
        QStringLiteral("Photos (*.jpg *.jpeg *.png);;All files (*)"));
}

std::optional<TPhotoLens> AskWithLensList(QWidget* Parent) {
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

void TPhotoActions::Warn(const QString& Message) {
    if (Form_.ShowWarning)
        Form_.ShowWarning(Message);
    else
        QMessageBox::warning(&Form_, QStringLiteral("Helivar"), Message);
}

void TPhotoActions::Redraw() {
    Form_.ChangeLatitude(0);
    Form_.ChartMenu->Update();
    Update();
}

void TPhotoActions::FromPhotoClick() {
    const QString Path = AskPhotoFile ? AskPhotoFile() : AskWithFileDialog(&Form_);
    if (Path.isEmpty()) return;
    const std::optional<TPhotoLens> Lens = AskLens ? AskLens() : AskWithLensList(&Form_);
    if (!Lens) return;
    TChartOptions Options;
    Options.Photo = QFile::encodeName(Path).toStdString();
    Options.Lens = *Lens;
    TPhotoHorizon Photo = PhotoHorizon(Options);
    if (!Photo.Error.empty()) {
        Warn(QStringLiteral("The photo was not opened: ") + QString::fromStdString(Photo.Error));
        return;
    }
    // As if the traced profile had been loaded: a drawing under way ends unkept.
    Form_.ClearHorizonClick();
    Picture_ = std::move(Photo.Picture);
    Form_.View.Picture = Picture_;
    if (!Photo.Profile.IsEmpty())
        Form_.View.Horizon = std::make_shared<const THorizonProfile>(std::move(Photo.Profile));
    Redraw();
}

void TPhotoActions::HideShowClick() {
    if (!Picture_) return;
    Form_.View.Picture = Form_.View.Picture ? nullptr : Picture_;
    Redraw();
}

void TPhotoActions::RemoveClick() {
    Picture_.reset();
    Form_.View.Picture = nullptr;
    Redraw();
}

void TPhotoActions::Update() {
    PhotoMenu->setEnabled(Picture_ != nullptr);
    HideShow->setChecked(Form_.View.Picture != nullptr);
}
