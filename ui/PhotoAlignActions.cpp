// SPDX-License-Identifier: GPL-3.0-or-later
// The photo's alignment by hand in the main window: drags and keys on the chart, a landmark's
// typed azimuth, and the trace again with the photo as it is placed.
#include <QAction>
#include <QKeyEvent>
#include <QLabel>

#include "chart/ScreenChart.h"
#include "chart/SiteChart.h"
#include "clock/ChartClock.h"
#include "photo/HorizonTrace.h"
#include "photo/PhotoFault.h"
#include "photo/PhotoPicture.h"
#include "photo/SunSpot.h"
#include "qt/ChartImage.h"
#include "solar/SiteSun.h"
#include "ui/ChartMenu.h"
#include "ui/PhotoActions.h"
#include "ui/SUNMAIN2.h"

namespace {

// The instant the photo was taken at T, UTC seconds: by the offset it states, else on the chart's
// civil clock; none for a time that clock skips.
std::optional<int64_t> TakenUtc(const TPhotoClock& T, const std::optional<TChartZone>& Stated,
                                const TSiteChartSettings& Settings) {
    return TChartClock(Stated ? *Stated : Settings.Zone, T.Year, TClockKind::Civil)
        .ToUtc({T.Year, T.Month, T.Day}, T.Hour * 3600 + T.Minute * 60 + T.Second);
}

// The factor one press of + or - scales a fisheye's circle by.
constexpr double KeyScale = 1.01;

}  // namespace

void TPhotoActions::Place(const TPhotoGeometry& Geometry) {
    // A new picture warps afresh once; an unchanged one keeps what it warped.
    Picture_ = Picture_->WithGeometry(Geometry);
    TChartView Next = Form_.View;
    Next.Picture = Picture_;
    Show(Next);
}

void TPhotoActions::AlignHint() {
    Form_.StatusBar->setText(
        IsFisheye(Picture_->Geometry().Lens)
            ? QStringLiteral(" Align: drag the centre, the edge, or outside to turn; arrows move, "
                             "+/- size, [ ] turn, Enter ends, Esc undoes ")
            : QStringLiteral(" Align: drag to move and turn; arrows move, [ ] turn, Enter "
                             "ends, Esc undoes "));
}

void TPhotoActions::AlignClick() {
    if (Aligning_) {
        EndAlignment(true);
        return;
    }
    if (!Picture_) return;
    // One mode on the chart at a time.
    if (Form_.DrawingHorizon()) Form_.DrawHorizonClick();
    PickingLandmark_ = false;
    Aligning_ = true;
    AlignStart_ = Picture_->Geometry();
    Form_.Image1->setCursor(Qt::SizeAllCursor);
    if (!Form_.View.Picture) Place(AlignStart_);
    Update();
    AlignHint();
}

void TPhotoActions::EndAlignment(bool Keep) {
    Aligning_ = false;
    Grab_.reset();
    Form_.Image1->unsetCursor();
    if (!Keep) Place(AlignStart_);
    Update();
    Form_.StatusBar->setText(Keep ? QStringLiteral(" Photo aligned ")
                                  : QStringLiteral(" Alignment undone "));
}

void TPhotoActions::LandmarkClick() {
    if (!Picture_) return;
    if (Aligning_) EndAlignment(true);
    PickingLandmark_ = true;
    Form_.Image1->setCursor(Qt::CrossCursor);
    Form_.StatusBar->setText(
        QStringLiteral(" Click the landmark on the chart, then type its azimuth; Esc cancels "));
}

void TPhotoActions::TraceAgainClick() {
    if (!Picture_) return;
    THorizonTrace Trace;
    try {
        Trace = TraceHorizon(Picture_->Image(), Picture_->Geometry());
    } catch (...) {
        Trace.Error = CaughtPhotoFault(PhotoName_);
    }
    if (!Trace.Error.empty()) {
        Form_.Dialogs.Warning(QStringLiteral("The photo was not traced: ") +
                              QString::fromStdString(Trace.Error));
        return;
    }
    // As if the traced profile had been loaded: a drawing under way ends unkept.
    Form_.ClearHorizonClick();
    ShowTraced(Form_.View, Trace.Profile);
    if (!Trace.Note.empty())
        Form_.Dialogs.Warning(QString::fromStdString(PhotoName_ + ": " + Trace.Note));
}

void TPhotoActions::SunAtPhotoTimeClick() {
    const std::optional<TPhotoClock> Taken = ChartTaken();
    if (!Picture_ || !Taken || !Form_.View.Site) return;
    const TSiteChartSettings& Settings = Form_.View.Site->Settings();
    const std::optional<int64_t> Utc = TakenUtc(*Taken, PhotoClockZone(Info_), Settings);
    if (!Utc) {
        Form_.Dialogs.Warning(
            QStringLiteral("The photo's time does not occur on the chart's clock: not turned"));
        return;
    }
    const TSunPlace Sun = SunPlaceExact(Settings.Site, double(*Utc));
    if (Sun.ApparentElevation < 0) {
        Form_.Dialogs.Warning(QStringLiteral(
            "At the photo's time the sun was below the horizon of the chart's site: not turned"));
        return;
    }
    std::optional<double> Turn;
    try {
        Turn = SunSpotTurn(Picture_->Image(), Picture_->Geometry(), Sun.ApparentElevation,
                           Sun.CompassAzimuth);
    } catch (...) {
        Form_.Dialogs.Warning(QStringLiteral("The photo was not turned: ") +
                              QString::fromStdString(CaughtPhotoFault(PhotoName_)));
        return;
    }
    if (!Turn) {
        Form_.Dialogs.Warning(
            QStringLiteral("The photo does not show the sky around the sun's place: not turned"));
        return;
    }
    Place(Turned(Picture_->Geometry(), *Turn));
    Form_.StatusBar->setText(
        QStringLiteral(" Photo turned by %1\u00B0 to the sun at its time ").arg(*Turn, 0, 'f', 1));
}

bool TPhotoActions::Press(int X, int Y) {
    const TSkyPoint At{double(X), double(Y)};
    const TSkyMapping Mapping = ScreenMapping(Form_.View);
    if (PickingLandmark_) {
        PickingLandmark_ = false;
        Form_.Image1->unsetCursor();
        const double Shown = ChartCompass(Mapping, At);
        const std::optional<double> Typed = Form_.Dialogs.LandmarkAzimuth(Shown);
        if (!Typed) {
            Form_.StatusBar->setText(QStringLiteral(" Landmark cancelled "));
            return true;
        }
        Place(Turned(Picture_->Geometry(), *Typed - Shown));
        Form_.StatusBar->setText(QStringLiteral(" Photo turned to the landmark "));
        return true;
    }
    if (!Aligning_) return false;
    Grab_ = GrabAt(Mapping, Picture_->Geometry(), At);
    PressAt_ = At;
    AtPress_ = Picture_->Geometry();
    return true;
}

void TPhotoActions::Move(int X, int Y) {
    if (!Aligning_) return;
    if (Grab_)
        Place(
            Dragged(AtPress_, *Grab_, ScreenMapping(Form_.View), PressAt_, {double(X), double(Y)}));
    AlignHint();
}

void TPhotoActions::Release() {
    Grab_.reset();
}

bool TPhotoActions::HandleKey(const QKeyEvent& Event) {
    if (PickingLandmark_ && Event.key() == Qt::Key_Escape) {
        PickingLandmark_ = false;
        Form_.Image1->unsetCursor();
        Form_.StatusBar->setText(QStringLiteral(" Landmark cancelled "));
        return true;
    }
    if (!Aligning_) return false;
    const TPhotoGeometry& Now = Picture_->Geometry();
    const TSkyMapping Mapping = ScreenMapping(Form_.View);
    // An arrow drags by one pixel of the chart.
    const auto Nudge = [&](double Dx, double Dy) {
        const TSkyPoint From = KeyGrabPoint(Mapping, Now);
        Place(Dragged(Now, TAlignGrab::Centre, Mapping, From, {From.X + Dx, From.Y + Dy}));
    };
    switch (Event.key()) {
        case Qt::Key_Left:
            Nudge(-1, 0);
            break;
        case Qt::Key_Right:
            Nudge(1, 0);
            break;
        case Qt::Key_Up:
            Nudge(0, -1);
            break;
        case Qt::Key_Down:
            Nudge(0, 1);
            break;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            Place(Scaled(Now, KeyScale));
            break;
        case Qt::Key_Minus:
            Place(Scaled(Now, 1 / KeyScale));
            break;
        case Qt::Key_BracketRight:
            Place(Turned(Now, 1));
            break;
        case Qt::Key_BracketLeft:
            Place(Turned(Now, -1));
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            EndAlignment(true);
            return true;
        case Qt::Key_Escape:
            EndAlignment(false);
            return true;
        default:
            return false;
    }
    AlignHint();
    return true;
}
