// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/PhotoActions.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>

#include "cli/ChartArguments.h"
#include "cli/PhotoHorizon.h"
#include "horizon/HorizonText.h"
#include "photo/HorizonTrace.h"
#include "qt/ChartImage.h"
#include "ui/ChartMenu.h"
#include "ui/SUNMAIN2.h"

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
    Align = MenuAction(this, QStringLiteral("&Align\u2026"), QStringLiteral("alignPhoto"),
                       QStringLiteral("Move, size and turn the photo by dragging on the chart or "
                                      "by the keys; Enter ends, Esc undoes"));
    Align->setCheckable(true);
    Landmark =
        MenuAction(this, QStringLiteral("&Landmark Azimuth\u2026"), QStringLiteral("photoLandmark"),
                   QStringLiteral("Click a landmark on the chart and type its compass "
                                  "azimuth: the photo turns so that it lies there"));
    TraceAgain = MenuAction(this, QStringLiteral("&Trace Again"), QStringLiteral("tracePhoto"),
                            QStringLiteral("Trace the photo as it is aligned now into the "
                                           "horizon"));
    SunAtPhotoTime =
        MenuAction(this, QStringLiteral("S&un at Photo Time"), QStringLiteral("photoSunTime"),
                   QStringLiteral("Turn the photo so that the sun's disc lies where "
                                  "the sun stood on the chart's site when the photo "
                                  "was taken"));
    PhotoMenu->addActions({HideShow, Align, Landmark, SunAtPhotoTime, TraceAgain, Remove});
    // The chart may have changed since: greyed as it is now.
    connect(PhotoMenu, &QMenu::aboutToShow, this, [this] { Update(); });
    // Right after the Horizon menu.
    const QList<QAction*> Items = Menu.Menu->actions();
    const qsizetype After = Items.indexOf(Menu.HorizonMenu->menuAction()) + 1;
    Menu.Menu->insertMenu(After < Items.size() ? Items[After] : nullptr, PhotoMenu);

    connect(FromPhoto, &QAction::triggered, this, [this] { FromPhotoClick(); });
    connect(HideShow, &QAction::triggered, this, [this] { HideShowClick(); });
    connect(Remove, &QAction::triggered, this, [this] { RemoveClick(); });
    connect(Align, &QAction::triggered, this, [this] { AlignClick(); });
    connect(Landmark, &QAction::triggered, this, [this] { LandmarkClick(); });
    connect(TraceAgain, &QAction::triggered, this, [this] { TraceAgainClick(); });
    connect(SunAtPhotoTime, &QAction::triggered, this, [this] { SunAtPhotoTimeClick(); });
    // One mode on the chart at a time: Draw ends the alignment, kept.
    connect(Menu.DrawHorizon, &QAction::triggered, this, [this] {
        if (Aligning_) EndAlignment(true);
    });
    // The chart's pointer goes to the alignment first while it runs.
    TChartImage& Image = *Form.Image1;
    Image.OnLeftPress = [this, Next = Image.OnLeftPress](int X, int Y) {
        return Press(X, Y) || (Next && Next(X, Y));
    };
    Image.OnMouseMove = [this, Next = Image.OnMouseMove](int X, int Y) {
        if (Next) Next(X, Y);
        Move(X, Y);
    };
    Image.OnLeftRelease = [this](int, int) { Release(); };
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
    TPhotoHorizon Photo = PhotoHorizon(Options, true);
    if (!Photo.Error.empty()) {
        Form_.Dialogs.Warning(QStringLiteral("The photo was not opened: ") +
                              QString::fromStdString(Photo.Error));
        return;
    }
    if (Aligning_) EndAlignment(true);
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
    Traced_ = Profile.IsEmpty() ? nullptr : std::make_shared<const THorizonProfile>(Profile);
    TracedFrom_ = PhotoName_;
    if (Traced_) Next.Horizon = Traced_;
    Show(Next);
}

std::string TPhotoActions::HorizonFileText(const THorizonProfile& Horizon) const {
    if (Traced_ && &Horizon == Traced_.get()) return TracedHorizonText(Horizon, TracedFrom_);
    return WriteHorizonText(Horizon);
}

void TPhotoActions::HideShowClick() {
    if (!Picture_) return;
    TChartView Next = Form_.View;
    Next.Picture = Next.Picture ? nullptr : Picture_;
    Show(Next);
}

void TPhotoActions::RemoveClick() {
    if (Aligning_) EndAlignment(true);
    PickingLandmark_ = false;
    Picture_.reset();
    TChartView Next = Form_.View;
    Next.Picture = nullptr;
    Show(Next);
}

void TPhotoActions::Update() {
    PhotoMenu->setEnabled(Picture_ != nullptr);
    HideShow->setChecked(Form_.View.Picture != nullptr);
    Align->setChecked(Aligning_);
    SunAtPhotoTime->setEnabled(Picture_ && ChartTaken() && Form_.View.Site);
}
