// SPDX-License-Identifier: GPL-3.0-or-later
// The chart menu's Solar Access item in the main window: opens the panel beside the chart.
#include <QScreen>

#include "qt/ChartImage.h"
#include "ui/PanelPlace.h"
#include "ui/SUNMAIN2.h"
#include "ui/SolarAccessPanel.h"

void TSunMainForm1::SolarAccessClick() {
    if (!View.Site) return;
    const bool First = !AccessPanel;
    if (!AccessPanel) {
        AccessPanel = new TSolarAccessPanel(Dialogs, this);
        AccessPanel->PrintPage = [this](const TReportDrawing& Draw) { PrintReport(Draw); };
        AccessPanel->Tell = [this](const QString& Done) { ShowStatus(Done, TStatusLife::Passing); };
    }
    AccessPanel->ChartChanged(View);
    if (First) {
        // Beside the chart, not over it where a dialog would open; later it opens where the user
        // left it. Its frame is taken as thick as the window's.
        AccessPanel->adjustSize();
        const QSize Frame = frameGeometry().size() - size();
        const QRect Chart(Image1->mapToGlobal(QPoint(0, 0)), Image1->size());
        const QRect Screen = screen() ? screen()->availableGeometry() : frameGeometry();
        AccessPanel->move(PanelPlace(frameGeometry(), Chart, AccessPanel->size() + Frame, Screen));
    }
    AccessPanel->show();
    AccessPanel->raise();
    AccessPanel->activateWindow();
}
