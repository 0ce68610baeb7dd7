// SPDX-License-Identifier: GPL-3.0-or-later
// What the user waits for in the window: from creating it to the first chart on the screen, and a
// held Up key at the keyboard's repeat rate.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "chart/ChartPlan.h"
#include "qt/ChartImage.h"
#include "ui/About.h"
#include "ui/ProgramIcon.h"
#include "ui/ProgramWindows.h"
#include "ui/SUNMAIN2.h"

namespace {

using TClock = std::chrono::steady_clock;

double MsSince(TClock::time_point Start) {
    return std::chrono::duration<double, std::milli>(TClock::now() - Start).count();
}

// Counts the paint events a widget receives.
class TPaintCounter : public QObject {
  public:
    explicit TPaintCounter(QWidget* Widget) { Widget->installEventFilter(this); }
    int Paints = 0;

  protected:
    bool eventFilter(QObject* /*Watched*/, QEvent* Event) override {
        if (Event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

// Shows the window and runs the event loop until the chart image has painted; false after 5 s.
bool ShowUntilPainted(TSunMainForm1& Form, TPaintCounter& Image1Paints) {
    Form.show();
    const TClock::time_point Start = TClock::now();
    while (Image1Paints.Paints == 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (MsSince(Start) > 5000) return false;
    }
    return true;
}

// The first window of the process pays for loading fonts and styles; later ones do not.
double FirstWindowMs = -1;

void BM_WindowFirstPaint(benchmark::State& State) {
    for (auto _ : State) {
        const TClock::time_point Start = TClock::now();
        TProgramWindows Windows;
        TPaintCounter Image1Paints(Windows.Main().Image1);
        if (!ShowUntilPainted(Windows.Main(), Image1Paints)) {
            State.SkipWithError("the chart image never painted");
            break;
        }
        const double Ms = MsSince(Start);
        if (FirstWindowMs < 0) FirstWindowMs = Ms;
        State.SetIterationTime(Ms / 1000);
    }
    State.counters["first_window_ms"] = FirstWindowMs;
}
BENCHMARK(BM_WindowFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

// A held Up key from 90 S: a thread of its own posts one key press every 33 ms, as a keyboard
// repeating 30 times a second does, for 90 repeats (which reach the equator). The window handles
// each through its key handler; the backlog is how many were posted and not yet fully handled
// when a new one was posted, so 1 means every repeat was drawn before the next arrived.
class THeldKey : public QObject {
  public:
    static constexpr int Repeats = 90;
    static constexpr std::chrono::milliseconds Interval{33};

    explicit THeldKey(TSunMainForm1& Form) : Form_(Form) { Form.installEventFilter(this); }

    void Run() {
        QEventLoop Loop;
        QTimer Poll;
        const TClock::time_point Start = TClock::now();
        QObject::connect(&Poll, &QTimer::timeout, &Loop, [&] {
            const bool AllHandled = Handled.load() == Repeats;
            if (AllHandled || MsSince(Start) > 10000) Loop.quit();
        });
        Poll.start(5);
        // Made here, on the window's thread: a key event asks for it and would else create it on
        // the keyboard's.
        QInputDevice::primaryKeyboard();
        std::thread Keyboard([this] { PostRepeats(); });
        Loop.exec();
        Keyboard.join();
        // The repaint of the last step.
        QCoreApplication::processEvents();
    }

    std::atomic<int> Posted{0};
    std::atomic<int> Handled{0};
    std::atomic<int> MaxBacklog{0};
    int Redraws = 0;
    double TotalHandlingMs = 0;
    double MaxHandlingMs = 0;

  protected:
    bool eventFilter(QObject* /*Watched*/, QEvent* Event) override {
        if (Event->type() != QEvent::KeyPress || Forwarding_) return false;
        // Handled here through the window's own handler, so that its end can be timed.
        const auto* Key = static_cast<QKeyEvent*>(Event);
        QKeyEvent Copy(QEvent::KeyPress, Key->key(), Key->modifiers(), Key->text(),
                       Key->isAutoRepeat());
        const double Before = ChartLatitude;
        const TClock::time_point Start = TClock::now();
        Forwarding_ = true;
        QCoreApplication::sendEvent(&Form_, &Copy);
        Forwarding_ = false;
        const double Ms = MsSince(Start);
        TotalHandlingMs += Ms;
        MaxHandlingMs = std::max(MaxHandlingMs, Ms);
        if (ChartLatitude != Before) ++Redraws;
        ++Handled;
        return true;
    }

  private:
    void PostRepeats() {
        const TClock::time_point Start = TClock::now();
        for (int I = 0; I < Repeats; ++I) {
            std::this_thread::sleep_until(Start + I * Interval);
            // The first press is not a repeat; the ones after it are.
            QCoreApplication::postEvent(&Form_, new QKeyEvent(QEvent::KeyPress, Qt::Key_Up,
                                                              Qt::NoModifier, QString(), I > 0));
            const int Backlog = ++Posted - Handled.load();
            int Max = MaxBacklog.load();
            while (Backlog > Max && !MaxBacklog.compare_exchange_weak(Max, Backlog)) {
            }
        }
    }

    TSunMainForm1& Form_;
    bool Forwarding_ = false;
};

void BM_HeldUpKey(benchmark::State& State) {
    for (auto _ : State) {
        TProgramWindows Windows;
        TSunMainForm1& Form = Windows.Main();
        TPaintCounter Image1Paints(Form.Image1);
        if (!ShowUntilPainted(Form, Image1Paints)) {
            State.SkipWithError("the chart image never painted");
            break;
        }
        Form.ChangeLatitude(-90 - ChartLatitude);
        QCoreApplication::processEvents();
        const int PaintsBefore = Image1Paints.Paints;

        THeldKey Key(Form);
        Key.Run();

        const int Handled = Key.Handled.load();
        State.SetIterationTime(Handled > 0 ? Key.TotalHandlingMs / Handled / 1000 : 0);
        State.counters["repeats_posted"] = Key.Posted.load();
        State.counters["repeats_handled"] = Handled;
        State.counters["redraws"] = Key.Redraws;
        State.counters["image_paints"] = Image1Paints.Paints - PaintsBefore;
        State.counters["max_backlog"] = Key.MaxBacklog.load();
        State.counters["max_handling_ms"] = Key.MaxHandlingMs;
        State.counters["latitude_reached"] = ChartLatitude;
        if (Form.Label1->text() != QString::fromUtf16(u"  0.0\u00B0N "))
            State.SkipWithError("the latitude label did not reach the equator");
    }
}
// Reported time: the mean time the window takes to handle one repeat.
BENCHMARK(BM_HeldUpKey)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    // What the program's main block sets before it creates the forms.
    QApplication::setApplicationName(QStringLiteral("Helivar"));
    QApplication::setWindowIcon(HelivarIcon());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
