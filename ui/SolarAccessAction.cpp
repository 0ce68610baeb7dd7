// SPDX-License-Identifier: GPL-3.0-or-later
// The chart menu's Solar Access item in the main window: opens the panel beside the chart.
#include "ui/SUNMAIN2.h"
#include "ui/SolarAccessPanel.h"

void TSunMainForm1::SolarAccessClick() {
    if (!View.Site) return;
    if (!AccessPanel) {
        AccessPanel = new TSolarAccessPanel(Dialogs, this);
        AccessPanel->PrintPage = [this](const TReportDrawing& Draw) { PrintReport(Draw); };
    }
    AccessPanel->ChartChanged(View);
    AccessPanel->show();
    AccessPanel->raise();
    AccessPanel->activateWindow();
}
