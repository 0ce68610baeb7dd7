// SPDX-License-Identifier: GPL-3.0-or-later
// The main window under a storm of random input: keys with any code and modifiers, pointer moves
// anywhere, spin-arrow presses, moves and releases, resizes from one pixel to 4000 x 3000, and the
// event loop run in between so that repaints and the arrows' repeat timers fire. After every event
// the window must still show a well-formed latitude and status line and keep its chart in place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "chart/ChartPlan.h"
#include "chart/ScreenChart.h"
#include "qt/ChartImage.h"
#include "tests/support/WindowTest.h"
#include "ui/About.h"
#include "ui/SUNMAIN2.h"
#include "ui/SpinButton.h"

#ifndef HELIVAR_STORM_EVENTS
#define HELIVAR_STORM_EVENTS 100000
#endif

namespace {

constexpr uint32_t DefaultSeed = 20260611;

// HELIVAR_STORM_SEED and HELIVAR_STORM_EVENTS replay or lengthen a run.
uint32_t EnvNumber(const char* Name, uint32_t Default) {
    const QByteArray Value = qgetenv(Name);
    return Value.isEmpty() ? Default : uint32_t(std::strtoul(Value.constData(), nullptr, 10));
}

// Keys a user can press, the eight that step the latitude among them, and their steps.
const std::vector<std::pair<int, double>>& KnownKeys() {
    static const std::vector<std::pair<int, double>> Keys = [] {
        std::vector<std::pair<int, double>> K = {
            {Qt::Key_PageUp, 10}, {Qt::Key_PageDown, -10}, {Qt::Key_End, -180},
            {Qt::Key_Home, 180},  {Qt::Key_Left, 10},      {Qt::Key_Up, 1},
            {Qt::Key_Right, -10}, {Qt::Key_Down, -1},
        };
        for (int Key :
             {Qt::Key_Tab,     Qt::Key_Backtab,   Qt::Key_Return,  Qt::Key_Enter,   Qt::Key_Escape,
              Qt::Key_Space,   Qt::Key_Backspace, Qt::Key_Delete,  Qt::Key_Insert,  Qt::Key_Shift,
              Qt::Key_Control, Qt::Key_Alt,       Qt::Key_Meta,    Qt::Key_Menu,    Qt::Key_Print,
              Qt::Key_Close,   Qt::Key_Back,      Qt::Key_Forward, Qt::Key_unknown, Qt::Key(0)}) {
            K.emplace_back(Key, 0);
        }
        for (int Key = Qt::Key_A; Key <= Qt::Key_Z; ++Key) K.emplace_back(Key, 0);
        for (int Key = Qt::Key_0; Key <= Qt::Key_9; ++Key) K.emplace_back(Key, 0);
        for (int Key = Qt::Key_F1; Key <= Qt::Key_F35; ++Key) K.emplace_back(Key, 0);
        return K;
    }();
    return Keys;
}

double StepOfKey(int Key) {
    for (const auto& [Known, Step] : KnownKeys())
        if (Known == Key) return Step;
    return 0;
}

double Clamped(double Latitude) {
    return Latitude < -90 ? -90 : Latitude > 90 ? 90 : Latitude;
}

class TStorm {
  public:
    TStorm(TSunMainForm1& Form, uint32_t Seed) : Form_(Form), Random_(Seed) {
        for (QWidget* Child : Form_.findChildren<QWidget*>()) {
            if (Child->window() == &Form_ && Child != Form_.Label1)
                Layout_.emplace_back(Child, Child->geometry());
        }
        LabelPlace_ = Form_.Label1->pos();
    }

    // Sends one random event and answers what it was, for the failure message.
    std::string SendOne() {
        const double Before = ChartLatitude;
        const int Kind = Pick(0, 99);
        std::string What;
        // The latitude afterwards: exactly Expected, or within Lowest..Highest steps of Before.
        double Expected = Before;
        bool ExactLatitude = true;
        double Lowest = 0, Highest = 0;
        if (Kind < 40) {
            What = SendKey(Expected);
            if (Expected != Before) ++Tally.KeySteps;
        } else if (Kind < 75) {
            What = SendPointerMove();
        } else if (Kind < 90) {
            bool Up = false, Release = false;
            What = SendSpinArrowEvent(Up, Release);
            // A click comes only with a release, one step the arrow's way.
            ExactLatitude = false;
            if (Release && Up) Highest = 1;
            if (Release && !Up) Lowest = -1;
            if (ChartLatitude != Before) ++Tally.ArrowSteps;
        } else if (Kind < 92) {
            // Resizing a shown window lets the platform deliver what is due, a held arrow's
            // repeat among it.
            const bool UpHeld = Form_.SpinButton1->UpButton->isDown();
            const bool DownHeld = Form_.SpinButton1->DownButton->isDown();
            QElapsedTimer Ran;
            Ran.start();
            What = SendResize();
            const double MostRepeats = double(Ran.elapsed() / SpinRepeatInterval + 1);
            ExactLatitude = !UpHeld && !DownHeld;
            if (UpHeld) Highest = MostRepeats;
            if (DownHeld) Lowest = -MostRepeats;
        } else {
            // Only an arrow held down repeats: once 400 ms after its press, then every 100 ms.
            const bool UpHeld = Form_.SpinButton1->UpButton->isDown();
            const bool DownHeld = Form_.SpinButton1->DownButton->isDown();
            QElapsedTimer Ran;
            Ran.start();
            if ((UpHeld || DownHeld) && WaitedMs_ < MaxWaitMs && OneIn(15)) {
                const int Ms = Pick(50, 700);
                QTest::qWait(Ms);
                WaitedMs_ += Ms;
                What = "event loop run for " + std::to_string(Ms) + " ms with an arrow held";
            } else {
                QCoreApplication::processEvents();
                What = "event loop run";
            }
            const double MostRepeats = double(Ran.elapsed() / SpinRepeatInterval + 1);
            ExactLatitude = false;
            if (UpHeld) Highest = MostRepeats;
            if (DownHeld) Lowest = -MostRepeats;
            if (ChartLatitude != Before) ++Tally.RepeatRuns;
        }
        if (ExactLatitude && ChartLatitude != Expected) {
            Fault_ = "latitude " + std::to_string(ChartLatitude) + ", expected " +
                     std::to_string(Expected);
        } else if (!ExactLatitude &&
                   (ChartLatitude - Before < Lowest || ChartLatitude - Before > Highest)) {
            Fault_ = "latitude went from " + std::to_string(Before) + " to " +
                     std::to_string(ChartLatitude);
        }
        return What;
    }

    // Lets go of any arrow still held, so that the window is left quiet.
    void ReleaseArrows() {
        for (QToolButton* Arrow : {Form_.SpinButton1->UpButton, Form_.SpinButton1->DownButton}) {
            QMouseEvent Release(QEvent::MouseButtonRelease, QPointF(-5, -5),
                                Arrow->mapToGlobal(QPointF(-5, -5)), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(Arrow, &Release);
        }
        QCoreApplication::processEvents();
    }

    // Empty when the window is as it must be after any event; else what is wrong.
    std::string Check() {
        if (!Fault_.empty()) return std::exchange(Fault_, {});
        if (!Form_.isVisible()) return "the window closed";
        if (std::string F = CheckLatitudeLabel(); !F.empty()) return F;
        if (std::string F = CheckStatusLine(); !F.empty()) return F;
        if (ChartCenterX != 275 || ChartCenterY != 275 || ChartRadius != 250) {
            return "chart frame (" + std::to_string(ChartCenterX) + ", " +
                   std::to_string(ChartCenterY) + ", " + std::to_string(ChartRadius) + ")";
        }
        for (const auto& [Child, Geometry] : Layout_) {
            if (Child->geometry() != Geometry) {
                return std::string(Child->metaObject()->className()) + " moved to " +
                       Text(Child->geometry());
            }
        }
        if (Form_.Label1->pos() != LabelPlace_) return "Label1 moved";
        if (Form_.Image1->geometry() != QRect(0, 0, ChartImageWidth, ChartImageHeight))
            return "Image1 at " + Text(Form_.Image1->geometry());
        return {};
    }

    // What the storm reached, so that a run that passes also shows it went somewhere.
    struct {
        int KeySteps = 0;    // key presses that stepped the latitude
        int ArrowSteps = 0;  // arrow events that did
        int RepeatRuns = 0;  // event loop runs in which a held arrow repeated
        int ReadOuts = 0;    // pointer moves that showed elevation and azimuth
        int Blanks = 0;      // and that showed the blank
        int Resizes = 0;
    } Tally;

  private:
    int Pick(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(Random_); }
    bool OneIn(int N) { return Pick(1, N) == 1; }

    static std::string Text(const QRect& R) {
        return QStringLiteral("(%1, %2, %3, %4)")
            .arg(R.x())
            .arg(R.y())
            .arg(R.width())
            .arg(R.height())
            .toStdString();
    }

    Qt::KeyboardModifiers AnyModifiers() {
        if (OneIn(4)) return Qt::KeyboardModifiers::fromInt(Pick(INT32_MIN, INT32_MAX));
        int Bits = 0;
        for (Qt::KeyboardModifier M :
             {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier,
              Qt::KeypadModifier, Qt::GroupSwitchModifier}) {
            if (OneIn(3)) Bits |= M;
        }
        return Qt::KeyboardModifiers::fromInt(Bits);
    }

    std::string SendKey(double& Expected) {
        int Key;
        if (OneIn(4)) {
            Key = KnownKeys()[size_t(Pick(0, 7))].first;  // the stepping keys come first
        } else if (OneIn(3)) {
            Key = KnownKeys()[size_t(Pick(0, int(KnownKeys().size()) - 1))].first;
        } else if (OneIn(2)) {
            Key = Pick(INT32_MIN, INT32_MAX);
        } else {
            // Near the stepping keys' codes and their virtual-key codes, and 16-bit wrap-arounds
            // of them: a code that only matches after truncation must not step.
            Key =
                Pick(0, 80) + (OneIn(2) ? 0 : Pick(1, 3) * 0x10000) + (OneIn(2) ? 0 : Qt::Key_Home);
        }
        const bool Press = Pick(0, 2) > 0;
        const Qt::KeyboardModifiers Mods = AnyModifiers();
        const bool AutoRepeat = OneIn(3);
        const QString KeyText = OneIn(2) ? QString() : QString(QChar(char16_t(Pick(1, 0xD7FF))));
        QKeyEvent Event(Press ? QEvent::KeyPress : QEvent::KeyRelease, Key, Mods, KeyText,
                        AutoRepeat);
        // Straight to the form, or through its window as a real key press comes.
        const bool ThroughWindow = OneIn(3);
        if (ThroughWindow) {
            QCoreApplication::sendEvent(Form_.windowHandle(), &Event);
        } else {
            QCoreApplication::sendEvent(&Form_, &Event);
        }
        if (Press) Expected = Clamped(Expected + StepOfKey(Key));
        return std::string(Press ? "key press" : "key release") + " 0x" +
               QString::number(uint32_t(Key), 16).toStdString() + " modifiers 0x" +
               QString::number(uint32_t(Mods.toInt()), 16).toStdString() +
               (AutoRepeat ? " repeat" : "") + (ThroughWindow ? " via window" : "");
    }

    double Coordinate(int Inside) {
        switch (Pick(0, 4)) {
            case 0:
                return Pick(-100000, 100000);
            case 1:
                return Pick(-(1 << 30), 1 << 30);
            case 2:
                return Pick(-20, Inside + 20) + Pick(0, 99) / 100.0;
            default:
                return Pick(0, Inside - 1);
        }
    }

    std::string SendPointerMove() {
        const QPointF At(Coordinate(ChartImageWidth), Coordinate(ChartImageHeight));
        const auto Buttons = Qt::MouseButtons::fromInt(OneIn(4) ? Pick(0, 7) : 0);
        QMouseEvent Move(QEvent::MouseMove, At, Form_.Image1->mapToGlobal(At), Qt::NoButton,
                         Buttons, AnyModifiers());
        QCoreApplication::sendEvent(Form_.Image1, &Move);
        const QPoint P = At.toPoint();
        const double Dx = double(P.x()) - ChartCenterX;
        const double Dy = double(P.y()) - ChartCenterY;
        ExpectBlankStatus_ = std::sqrt(Dx * Dx + Dy * Dy) > ChartRadius;
        Moved_ = true;
        ++(ExpectBlankStatus_ ? Tally.Blanks : Tally.ReadOuts);
        return "pointer move to (" + std::to_string(At.x()) + ", " + std::to_string(At.y()) + ")";
    }

    std::string SendSpinArrowEvent(bool& Up, bool& Release) {
        Up = OneIn(2);
        QToolButton* Arrow = Up ? Form_.SpinButton1->UpButton : Form_.SpinButton1->DownButton;
        const QPointF At = OneIn(5)
                               ? QPointF(Pick(-50, 100), Pick(-50, 100))
                               : QPointF(Pick(0, Arrow->width() - 1), Pick(0, Arrow->height() - 1));
        const Qt::MouseButton Button =
            OneIn(5) ? (OneIn(2) ? Qt::RightButton : Qt::MiddleButton) : Qt::LeftButton;
        const int Kind = Pick(0, 4);
        const QEvent::Type Type = Kind < 2   ? QEvent::MouseButtonPress
                                  : Kind < 4 ? QEvent::MouseButtonRelease
                                             : QEvent::MouseMove;
        Release = Type == QEvent::MouseButtonRelease;
        const Qt::MouseButton Changed = Type == QEvent::MouseMove ? Qt::NoButton : Button;
        const Qt::MouseButtons Held =
            Type == QEvent::MouseButtonRelease ? Qt::MouseButtons() : Qt::MouseButtons(Button);
        QMouseEvent Event(Type, At, Arrow->mapToGlobal(At), Changed, Held, AnyModifiers());
        QCoreApplication::sendEvent(Arrow, &Event);
        const char* Names[] = {"press", "press", "release", "release", "move"};
        return std::string(Up ? "up" : "down") + " arrow " + Names[Kind] + " at (" +
               std::to_string(int(At.x())) + ", " + std::to_string(int(At.y())) + ") button " +
               std::to_string(int(Button));
    }

    std::string SendResize() {
        QSize Size;
        switch (Pick(0, 2)) {
            case 0:
                Size = QSize(Pick(1, 40), Pick(1, 40));
                break;
            case 1:
                Size = QSize(Pick(200, 1200), Pick(150, 900));
                break;
            default:
                Size = QSize(Pick(1, 4000), Pick(1, 3000));
                break;
        }
        Form_.resize(Size);
        ++Tally.Resizes;
        if (OneIn(2)) QCoreApplication::processEvents();
        return "resize to " + std::to_string(Size.width()) + " x " + std::to_string(Size.height());
    }

    std::string CheckLatitudeLabel() {
        static const QRegularExpression Form(QStringLiteral("^( *\\d+\\.\\d)\\x{B0}([NS]) $"));
        const QString Label = Form_.Label1->text();
        const QRegularExpressionMatch M = Form.match(Label);
        if (!M.hasMatch() || M.capturedLength(1) != 5)
            return "latitude label \"" + Label.toStdString() + "\"";
        const double Value = M.captured(1).toDouble();
        const bool North = M.captured(2) == QLatin1String("N");
        if (Value > 90 || (Value == 0 && !North))
            return "latitude label \"" + Label.toStdString() + "\"";
        if ((North ? Value : -Value) != ChartLatitude || ChartLatitude != std::round(ChartLatitude))
            return "label \"" + Label.toStdString() + "\" for latitude " +
                   std::to_string(ChartLatitude);
        return {};
    }

    std::string CheckStatusLine() {
        static const QRegularExpression ReadOut(
            QStringLiteral("^ Solar elevation =( *-?\\d+\\.\\d)\\x{B0}    Solar azimuth =( "
                           "*-?\\d+\\.\\d)\\x{B0} $"));
        const QString Status = Form_.StatusBar->text();
        const std::string Shown = "status \"" + Status.toStdString() + "\"";
        if (Status == QLatin1String(".")) return Moved_ ? Shown + " after a pointer move" : "";
        if (Status == QLatin1String(" ")) return ExpectBlankStatus_ ? "" : Shown + " inside";
        const QRegularExpressionMatch M = ReadOut.match(Status);
        if (!M.hasMatch() || M.capturedLength(1) != 6 || M.capturedLength(2) != 6) return Shown;
        if (ExpectBlankStatus_) return Shown + " outside the horizon";
        const double Elevation = M.captured(1).toDouble();
        const double Azimuth = M.captured(2).toDouble();
        if (Elevation < 0 || Elevation > 90 || Azimuth < -180 || Azimuth > 180) return Shown;
        return {};
    }

    TSunMainForm1& Form_;
    std::mt19937 Random_;
    std::vector<std::pair<QWidget*, QRect>> Layout_;
    QPoint LabelPlace_;
    static constexpr int MaxWaitMs = 6000;  // real time spent holding arrows, at most
    int WaitedMs_ = 0;
    std::string Fault_;
    bool ExpectBlankStatus_ = false;
    bool Moved_ = false;
};

using StormTest = TShownWindowTest;

TEST_F(StormTest, NoSequenceOfEventsBreaksTheWindow) {
    const uint32_t Seed = EnvNumber("HELIVAR_STORM_SEED", DefaultSeed);
    const uint32_t Events = EnvNumber("HELIVAR_STORM_EVENTS", HELIVAR_STORM_EVENTS);
    TStorm Storm(*Form, Seed);
    ASSERT_EQ(Storm.Check(), "") << "before the storm";
    QElapsedTimer Clock;
    Clock.start();
    for (uint32_t I = 0; I < Events; ++I) {
        const std::string What = Storm.SendOne();
        const std::string Fault = Storm.Check();
        if (!Fault.empty()) {
            Storm.ReleaseArrows();
            FAIL() << Fault << "\n  after event " << I << ": " << What << "\n  seed " << Seed
                   << " (replay with HELIVAR_STORM_SEED=" << Seed << ")";
        }
    }
    Storm.ReleaseArrows();
    EXPECT_EQ(Storm.Check(), "") << "after the storm, seed " << Seed;
    const auto& T = Storm.Tally;
    std::printf(
        "%u events, seed %u, %.1f s: %d key steps, %d arrow steps, %d runs with arrow repeats, "
        "%d read-outs, %d blanks, %d resizes\n",
        Events, Seed, double(Clock.elapsed()) / 1000, T.KeySteps, T.ArrowSteps, T.RepeatRuns,
        T.ReadOuts, T.Blanks, T.Resizes);
}

}  // namespace
