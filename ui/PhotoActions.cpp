// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PhotoActions.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include "cli/ChartArguments.h"
#include "cli/PhotoHorizon.h"
#include "ui/ChartMenu.h"
#include "ui/FileProposal.h"
#include "ui/PhotoTools.h"
#include "ui/SUNMAIN2.h"

TPhotoActions::TPhotoActions(TSunMainForm1& Form) : QObject(&Form), Form_(Form) {
    MakeTools();
    const TChartMenu& Menu = *Form.ChartMenu;
    // The chart may have changed since: greyed as it is now.
    connect(Menu.PhotoMenu, &QMenu::aboutToShow, this, [this] { Update(); });
    const auto On = [this](QAction* Action, void (TPhotoActions::*Click)()) {
        connect(Action, &QAction::triggered, this, [this, Click] { (this->*Click)(); });
    };
    On(Menu.FromPhoto, &TPhotoActions::FromPhotoClick);
    On(Menu.ShowPhoto, &TPhotoActions::HideShowClick);
    On(Menu.RemovePhoto, &TPhotoActions::RemoveClick);
    On(Menu.AlignPhoto, &TPhotoActions::AlignClick);
    On(Menu.Landmark, &TPhotoActions::LandmarkClick);
    On(Menu.TraceAgain, &TPhotoActions::TraceAgainClick);
    On(Menu.SunAtPhotoTime, &TPhotoActions::SunAtPhotoTimeClick);
    Update();
}

void TPhotoActions::Show(const TChartView& Next) {
    Form_.ShowView(Next);
    Update();
}

void TPhotoActions::FromPhotoClick() {
    const QString Path = Form_.Dialogs.PhotoFile(LastFolder(TFileKind::Photo));
    if (Path.isEmpty()) return;
    RememberFolder(TFileKind::Photo, Path);
    const std::optional<TPhotoLens> Lens = Form_.Dialogs.PhotoLens();
    if (!Lens) return;
    TPhotoHorizon Photo = PhotoHorizon(
        {.Path = QFile::encodeName(Path).toStdString(), .Lens = *Lens, .GuessCircle = true});
    if (!Photo.Error.empty()) {
        Form_.Dialogs.Warning(QStringLiteral("The photo was not opened: ") +
                              QString::fromStdString(Photo.Error));
        return;
    }
    if (UsingPhotoTool()) Form_.EndTool();
    // As if the traced profile had been loaded: a drawing under way ends unkept.
    Form_.ClearHorizonClick();
    Picture_ = std::move(Photo.Picture);
    PhotoName_ = Photo.PhotoName;
    Info_ = Photo.Info;
    if (Photo.Profile.IsEmpty()) {
        // Nothing traced (a circle still to be aligned): the horizon stays as it was.
        TChartView Next = Form_.View;
        Next.Picture = Picture_;
        Show(Next);
    } else {
        // As if the traced profile had been loaded: a drawing under way ends unkept.
        Form_.ClearHorizonClick();
        TChartView Next = Form_.View;
        Next.Picture = Picture_;
        ShowTraced(Next, Photo.Profile);
    }
    // One dialog for all there is to say.
    QString Said;
    if (Photo.CircleGuessed)
        Said = QString::fromStdString(Photo.Notice) +
               QStringLiteral(
                   ": align its circle by hand (drag the centre and the edge on the "
                   "chart), then Trace Again");
    if (!Photo.TraceNote.empty())
        Said += (Said.isEmpty() ? QString() : QStringLiteral("\n")) +
                QString::fromStdString(Photo.TraceNote);
    if (!Said.isEmpty()) Form_.Dialogs.Warning(Said);
    OfferPhotoPlace();
    if (Photo.CircleGuessed) AlignClick();
}

void TPhotoActions::ShowTraced(TChartView Next, const THorizonProfile& Profile) {
    if (!Profile.IsEmpty()) Next.Horizon = std::make_shared<const THorizonProfile>(Profile);
    Show(Next);
}

void TPhotoActions::HideShowClick() {
    if (!Picture_) return;
    TChartView Next = Form_.View;
    Next.Picture = Next.Picture ? nullptr : Picture_;
    Show(Next);
}

void TPhotoActions::RemoveClick() {
    if (UsingPhotoTool()) Form_.EndTool();
    Picture_.reset();
    TChartView Next = Form_.View;
    Next.Picture = nullptr;
    Show(Next);
}

void TPhotoActions::Update() {
    const TChartMenu& Menu = *Form_.ChartMenu;
    Menu.PhotoMenu->setEnabled(Picture_ != nullptr);
    Menu.ShowPhoto->setChecked(Form_.View.Picture != nullptr);
    Menu.AlignPhoto->setChecked(Aligning());
    Menu.SunAtPhotoTime->setEnabled(Picture_ && ChartTaken() && Form_.View.Site);
}
