// SPDX-License-Identifier: GPL-3.0-or-later
// The photo's alignment by hand in the main window: drags and keys on the chart, a landmark's
// typed azimuth, and the trace again with the photo as it is placed.
#include <QAction>
#include <QKeyEvent>

#include "chart/ScreenChart.h"
#include "chart/SiteChart.h"
#include "clock/ChartClock.h"
#include "photo/HorizonTrace.h"
#include "photo/PhotoFault.h"
#include "photo/PhotoPicture.h"
#include "photo/SunSpot.h"
#include "solar/SiteSun.h"
#include "ui/ChartMenu.h"
#include "ui/PhotoActions.h"
#include "ui/PhotoTools.h"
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

void TPhotoActions::MakeTools() {
    Align_ = std::make_unique<TAlignTool>(*this);
    Landmark_ = std::make_unique<TLandmarkTool>(*this);
}

TPhotoActions::~TPhotoActions() = default;

bool TPhotoActions::Aligning() const {
    return Form_.UsingTool(*Align_);
}

bool TPhotoActions::UsingPhotoTool() const {
    return Form_.UsingTool(*Align_) || Form_.UsingTool(*Landmark_);
}

void TPhotoActions::Place(const TPhotoGeometry& Geometry) {
    // A new picture warps afresh once; an unchanged one keeps what it warped.
    Picture_ = Picture_->WithGeometry(Geometry);
    TChartView Next = Form_.View;
    Next.Picture = Picture_;
    Show(Next);
}

QString TPhotoActions::TAlignTool::Hint() const {
    return IsFisheye(Photo_.Picture_->Geometry().Lens)
               ? QStringLiteral(
                     " Align: drag the centre, the edge, or outside to turn; arrows move, "
                     "+/- size, [ ] turn, Enter ends, Esc undoes ")
               : QStringLiteral(
                     " Align: drag to move and turn; arrows move, [ ] turn, Enter "
                     "ends, Esc undoes ");
}

void TPhotoActions::AlignClick() {
    if (Aligning()) {
        Form_.EndTool();
        return;
    }
    if (!Picture_) return;
    Align_->Start = Picture_->Geometry();
    Form_.TakeTool(*Align_);
    if (!Form_.View.Picture) Place(Align_->Start);
    Update();
}

void TPhotoActions::TAlignTool::End() {
    Grab_.reset();
    Photo_.Update();
    Photo_.Form_.ShowStatus(QStringLiteral(" Photo aligned "), TStatusLife::Passing);
}

void TPhotoActions::LandmarkClick() {
    if (!Picture_) return;
    Form_.TakeTool(*Landmark_);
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
    THorizonProfile Profile = Trace.Profile;
    Profile.SetSource({THorizonOrigin::Photo, PhotoName_});
    ShowTraced(Form_.View, Profile);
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
    Form_.ShowStatus(
        QStringLiteral(" Photo turned by %1\u00B0 to the sun at its time ").arg(*Turn, 0, 'f', 1),
        TStatusLife::Passing);
}

bool TPhotoActions::TLandmarkTool::Press(double X, double Y) {
    TSunMainForm1& Form = Photo_.Form_;
    const double Shown = ChartCompass(ScreenMapping(Form.View), {double(X), double(Y)});
    // One landmark a pick: the read-out is back while the azimuth is asked.
    Form.CancelTool();
    const std::optional<double> Typed = Form.Dialogs.LandmarkAzimuth(Shown);
    if (!Typed) {
        Form.ShowStatus(QStringLiteral(" Landmark cancelled "), TStatusLife::Passing);
        return true;
    }
    Photo_.Place(Turned(Photo_.Picture_->Geometry(), *Typed - Shown));
    Form.ShowStatus(QStringLiteral(" Photo turned to the landmark "), TStatusLife::Passing);
    return true;
}

void TPhotoActions::TLandmarkTool::Move(double X, double Y) {
    TSunMainForm1& Form = Photo_.Form_;
    const TSkyMapping Mapping = ScreenMapping(Form.View);
    const TSkyReading Sky = Mapping.Read(X, Y);
    if (!Sky.OnSky) {
        Form.ShowStatus(Hint());
        return;
    }
    // In the compass degrees the azimuth is typed in.
    Form.ShowStatus(QStringLiteral(" Landmark at compass %1\u00B0, elevation %2\u00B0: click it, "
                                   "then type its azimuth; Esc cancels ")
                        .arg(ChartCompass(Mapping, {double(X), double(Y)}), 0, 'f', 1)
                        .arg(Sky.Elevation, 0, 'f', 1));
}

bool TPhotoActions::TLandmarkTool::Key(const QKeyEvent& Event) {
    if (Event.key() != Qt::Key_Escape) return false;
    Photo_.Form_.CancelTool();
    Photo_.Form_.ShowStatus(QStringLiteral(" Landmark cancelled "), TStatusLife::Passing);
    return true;
}

bool TPhotoActions::TAlignTool::Press(double X, double Y) {
    const TSkyPoint At{double(X), double(Y)};
    Grab_ = GrabAt(ScreenMapping(Photo_.Form_.View), Photo_.Picture_->Geometry(), At);
    PressAt_ = At;
    AtPress_ = Photo_.Picture_->Geometry();
    return true;
}

void TPhotoActions::TAlignTool::Move(double X, double Y) {
    if (Grab_)
        Photo_.Place(Dragged(AtPress_, *Grab_, ScreenMapping(Photo_.Form_.View), PressAt_,
                             {double(X), double(Y)}));
    Photo_.Form_.ShowStatus(Hint());
}

bool TPhotoActions::TAlignTool::Key(const QKeyEvent& Event) {
    const TPhotoGeometry& Now = Photo_.Picture_->Geometry();
    const TSkyMapping Mapping = ScreenMapping(Photo_.Form_.View);
    const auto Place = [&](const TPhotoGeometry& Geometry) { Photo_.Place(Geometry); };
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
            Photo_.Form_.EndTool();
            return true;
        case Qt::Key_Escape: {
            const TPhotoGeometry Back = Start;
            Photo_.Form_.CancelTool();
            Place(Back);
            Photo_.Update();
            Photo_.Form_.ShowStatus(QStringLiteral(" Alignment undone "), TStatusLife::Passing);
            return true;
        }
        default:
            return false;
    }
    Photo_.Form_.ShowStatus(Hint());
    return true;
}
