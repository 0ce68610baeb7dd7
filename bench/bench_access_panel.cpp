// SPDX-License-Identifier: GPL-3.0-or-later
// The Solar Access panel's answer to what the user does: a new tilt typed in (the year's sky
// kept), and a horizon point added by a click (the profile's part rebuilt), each until the bars
// have painted. Berlin's site chart behind the bench's 48-point skyline.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <memory>

#include "bench/BenchSkyline.h"
#include "ui/HelivarOptions.h"
#include "ui/MonthBarsView.h"
#include "ui/ProgramWindows.h"
#include "ui/SUNMAIN2.h"
#include "ui/SolarAccessPanel.h"

namespace {

struct TOpenPanel {
    TProgramWindows Windows;
    TSolarAccessPanel* Panel = nullptr;

    TOpenPanel() {
        THelivarStart Start = HelivarStart({"--latitude", "52.52", "--longitude", "13.40", "--zone",
                                            "Europe/Berlin", "--year", "2027"});
        Start.View.Horizon = std::make_shared<const THorizonProfile>(BenchSkyline());
        Windows.StartWith(Start);
        Windows.Main().show();
        Windows.Main().SolarAccessClick();
        Panel = Windows.Main().AccessPanel;
        QCoreApplication::processEvents();
    }
    // The bars painted, as the screen shows them.
    void Paint() { Panel->Bars->repaint(); }
};

void BM_PanelTiltChange(benchmark::State& State) {
    TOpenPanel Open;
    int Tilt = 0;
    for (auto _ : State) {
        Tilt = (Tilt + 7) % 91;
        Open.Panel->Tilt->setValue(Tilt);
        Open.Paint();
    }
}
BENCHMARK(BM_PanelTiltChange)->Unit(benchmark::kMillisecond);

void BM_PanelHorizonPoint(benchmark::State& State) {
    TOpenPanel Open;
    TSunMainForm1& Form = Open.Windows.Main();
    Open.Panel->Tilt->setValue(30);
    const THorizonProfile Skyline = BenchSkyline();
    int Step = 0;
    for (auto _ : State) {
        // The skyline with one of its points raised, as a click while drawing gives it.
        std::vector<THorizonPoint> Points = Skyline.Points();
        Points[size_t(Step++ % 48)].Elevation += 10;
        TChartView Next = Form.View;
        Next.Horizon = std::make_shared<const THorizonProfile>(BuildHorizonProfile(Points).Profile);
        Form.ShowView(Next);
        Open.Paint();
    }
}
BENCHMARK(BM_PanelHorizonPoint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
