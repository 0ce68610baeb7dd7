// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartRun.h"

#include "ChartOps.h"
#include "ChartPlan.h"
#include "M_Sonne.h"

namespace {
void InitOnce() {
    static const bool Ready = (SunPos.Init(), true);
    (void)Ready;
}
}  // namespace

std::string ScreenOps(double Latitude) {
    InitOnce();
    TChartView View;
    View.Latitude = Latitude;
    return ScreenChartOps(View);
}

std::string PrintedOps(double Latitude, double PageWidth, double PageHeight) {
    InitOnce();
    TChartView View;
    View.Latitude = Latitude;
    return PrintedChartOps(PageWidth, PageHeight, View);
}
