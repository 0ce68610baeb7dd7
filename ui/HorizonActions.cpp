// SPDX-License-Identifier: GPL-3.0-or-later
// The chart menu's horizon items in the main window: loading a profile, drawing one by clicks on
// the chart, saving it in the program's own format, and clearing it.
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <cmath>

#include "chart/ScreenChart.h"
#include "horizon/HorizonFile.h"
#include "horizon/HorizonProfile.h"
#include "horizon/HorizonSketch.h"
#include "horizon/HorizonText.h"
#include "qt/ChartImage.h"
#include "sky/SkyProjection.h"
#include "solar/CompassAzimuth.h"
#include "ui/ChartMenu.h"
#include "ui/PhotoActions.h"
#include "ui/SUNMAIN2.h"
#include "ui/StatusAnnouncer.h"

namespace {

// View with Profile as its horizon; none when the profile is empty.
TChartView WithHorizon(TChartView View, const THorizonProfile& Profile) {
    View.Horizon = Profile.IsEmpty() ? nullptr : std::make_shared<const THorizonProfile>(Profile);
    return View;
}

// What the read-out shows, so that the saved point is the one the user saw.
double Tenths(double Degrees) {
    return std::round(Degrees * 10) / 10;
}

}  // namespace

void TSunMainForm1::LoadHorizonClick() {
    const QString Path = Dialogs.HorizonFile(false);
    if (Path.isEmpty()) return;
    // A named pipe or a device would hold the window until something writes to it.
    const THorizonRead Read = ReadHorizonRegularFile(QFile::encodeName(Path).toStdString());
    if (!Read.Error.empty()) {
        Dialogs.Warning(QStringLiteral("The horizon was not loaded: ") +
                        QString::fromStdString(Read.Error));
        return;
    }
    DropSketch();
    ShowView(WithHorizon(View, Read.Profile));
}

void TSunMainForm1::SaveHorizonClick() {
    if (!View.Horizon) return;
    const QString Path = Dialogs.HorizonFile(true);
    if (Path.isEmpty()) return;
    const QString Error = WriteWholeFile(QFileInfo(Path).absoluteFilePath(),
                                         PhotoActions ? PhotoActions->HorizonFileText(*View.Horizon)
                                                      : WriteHorizonText(*View.Horizon));
    if (!Error.isEmpty()) Dialogs.Warning(QStringLiteral("The horizon was not saved: ") + Error);
}

void TSunMainForm1::ClearHorizonClick() {
    DropSketch();
    ShowView(WithHorizon(View, {}));
}

void TSunMainForm1::DrawHorizonClick() {
    if (Sketch_) {
        EndHorizonDrawing(true);
        return;
    }
    Sketch_ = std::make_unique<THorizonSketch>(View.Horizon ? *View.Horizon : THorizonProfile());
    Image1->setCursor(Qt::CrossCursor);
    ChartMenu->Update(View, DrawingHorizon());
    StatusBar->setText(DrawingHint());
    Announcer_->Changed();
}

void TSunMainForm1::DropSketch() {
    Sketch_.reset();
    Image1->unsetCursor();
}

void TSunMainForm1::EndHorizonDrawing(bool Keep) {
    // With every point taken back (or none added) nothing was drawn: the horizon stays.
    const bool Drawn = Keep && Sketch_->AddedCount() > 0;
    const THorizonProfile Profile = Drawn ? Sketch_->Profile() : Sketch_->Start();
    DropSketch();
    ShowView(WithHorizon(View, Profile));
    StatusBar->setText(Drawn  ? QStringLiteral(" Horizon drawn ")
                       : Keep ? QStringLiteral(" No points drawn: the horizon is unchanged ")
                              : QStringLiteral(" Drawing cancelled "));
    Announcer_->Changed();
}

bool TSunMainForm1::AddHorizonPoint(int X, int Y) {
    if (!Sketch_) return false;
    const TSkyReading Sky = ScreenMapping(View).Read(X, Y);
    // A click beside the sky adds nothing, but is still the drawing's.
    if (!Sky.OnSky) return true;
    // The read-out counts from south, west positive; a profile from north through east (the
    // sketch takes 360 as north, 0).
    Sketch_->Add({Tenths(CompassFromSouthAzimuth(Sky.Azimuth)), Tenths(Sky.Elevation)});
    ShowView(WithHorizon(View, Sketch_->Profile()));
    Image1MouseMove(X, Y);
    Announcer_->Changed();
    return true;
}

bool TSunMainForm1::HandleDrawingKey(const QKeyEvent& Event) {
    switch (Event.key()) {
        case Qt::Key_Backspace:
            if (Sketch_->TakeBack()) ShowView(WithHorizon(View, Sketch_->Profile()));
            StatusBar->setText(DrawingHint());
            Announcer_->Changed();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            EndHorizonDrawing(true);
            return true;
        case Qt::Key_Escape:
            EndHorizonDrawing(false);
            return true;
        default:
            return false;
    }
}

QString TSunMainForm1::DrawingHint() const {
    const size_t Count = Sketch_->Profile().Points().size();
    return QStringLiteral(
               " Horizon: %1 point%2. Click adds, Backspace takes back, Enter ends, "
               "Esc cancels ")
        .arg(Count)
        .arg(Count == 1 ? "" : "s");
}
