// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/chart/ChartRun.h"

#include "chart/ChartOps.h"
#include "chart/ChartPlan.h"
#include "solar/M_Sonne.h"

namespace {
void InitOnce() {
    static const bool Ready = (SunPos.Init(), true);
    (void)Ready;
}
}  // namespace

std::string ScreenOps(double Latitude) {
    InitOnce();
    ChartLatitude = Latitude;
    return ScreenChartOps();
}

std::string PrintedOps(double Latitude, double PageWidth, double PageHeight) {
    InitOnce();
    ChartLatitude = Latitude;
    return PrintedChartOps(PageWidth, PageHeight);
}
