// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HorizonDrawTool.h"

#include <QKeyEvent>
#include <cmath>

#include "chart/ScreenChart.h"
#include "horizon/HorizonProfile.h"
#include "horizon/HorizonSketch.h"
#include "solar/CompassAzimuth.h"
#include "ui/SUNMAIN2.h"

namespace {

// What the read-out shows, so that the saved point is the one the user saw.
double Tenths(double Degrees) {
    return std::round(Degrees * 10) / 10;
}

}  // namespace

TChartView WithHorizon(TChartView View, const THorizonProfile& Profile) {
    View.Horizon = Profile.IsEmpty() ? nullptr : std::make_shared<const THorizonProfile>(Profile);
    return View;
}

THorizonDrawTool::THorizonDrawTool(TSunMainForm1& Form) : Form_(Form) {}

THorizonDrawTool::~THorizonDrawTool() = default;

void THorizonDrawTool::Begin(const THorizonProfile& Start) {
    Sketch_ = std::make_unique<THorizonSketch>(Start);
}

bool THorizonDrawTool::Press(double X, double Y) {
    const TSkyReading Sky = ScreenMapping(Form_.View).Read(X, Y);
    // A click beside the sky adds nothing, but is still the drawing's.
    if (!Sky.OnSky) return true;
    // The reading counts from south, west positive; a profile from north through east (the
    // sketch takes 360 as north, 0).
    Sketch_->Add({Tenths(CompassFromSouthAzimuth(Sky.Azimuth)), Tenths(Sky.Elevation)});
    Form_.ShowView(WithHorizon(Form_.View, Sketch_->Profile()));
    Move(X, Y);
    return true;
}

void THorizonDrawTool::Move(double X, double Y) {
    const QString Reading = Form_.SkyReadingText(X, Y);
    // The line has no room for the sun's times as well.
    Form_.ShowStatus(Reading.isEmpty() ? Hint() : Reading + QStringLiteral("  ") + Hint());
}

bool THorizonDrawTool::DoubleClick() {
    Form_.EndTool();
    return true;
}

bool THorizonDrawTool::Key(const QKeyEvent& Event) {
    switch (Event.key()) {
        case Qt::Key_Backspace:
            if (Sketch_->TakeBack()) Form_.ShowView(WithHorizon(Form_.View, Sketch_->Profile()));
            Form_.ShowStatus(Hint());
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Form_.EndTool();
            return true;
        case Qt::Key_Escape: {
            // Cancel drops the sketch: what it started from is shown again here.
            const THorizonProfile Start = Sketch_->Start();
            Form_.CancelTool();
            Form_.ShowView(WithHorizon(Form_.View, Start));
            Form_.ShowStatus(QStringLiteral(" Drawing cancelled "), TStatusLife::Passing);
            return true;
        }
        default:
            return false;
    }
}

void THorizonDrawTool::End() {
    // With every point taken back (or none added) nothing was drawn: the horizon stays.
    const bool Drawn = Sketch_->AddedCount() > 0;
    const THorizonProfile Profile = Drawn ? Sketch_->Profile() : Sketch_->Start();
    Sketch_.reset();
    Form_.ShowView(WithHorizon(Form_.View, Profile));
    Form_.ShowStatus(Drawn ? QStringLiteral(" Horizon drawn ")
                           : QStringLiteral(" No points drawn: the horizon is unchanged "),
                     TStatusLife::Passing);
}

void THorizonDrawTool::Cancel() {
    Sketch_.reset();
}

QString THorizonDrawTool::Hint() const {
    const size_t Count = Sketch_ ? Sketch_->Profile().Points().size() : 0;
    return QStringLiteral(
               " Horizon: %1 point%2. Click adds, Backspace takes back, Enter ends, "
               "Esc cancels ")
        .arg(Count)
        .arg(Count == 1 ? "" : "s");
}
