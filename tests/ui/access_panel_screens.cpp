// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the main window with the chart helivar's options choose, opens the Solar Access panel and
// uses it, saving what the screen shows: by keyboard (the Menu key, the item's mnemonic, a tilt
// and a facing typed in: panel-keyboard.png), then by mouse (the tilt's arrows clicked and a
// horizon point clicked on the chart: panel-mouse.png), and the panel alone (panel.png).
// Usage: access_panel_screens DIRECTORY [helivar's options]
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <cmath>
#include <cstdio>

#include "chart/ScreenChart.h"
#include "qt/ChartImage.h"
#include "qt/ScaleFactor.h"
#include "sky/SkyProjection.h"
#include "ui/ChartMenu.h"
#include "ui/HelivarOptions.h"
#include "ui/ProgramIcon.h"
#include "ui/ProgramWindows.h"
#include "ui/SUNMAIN2.h"
#include "ui/SolarAccessPanel.h"

namespace {

bool SaveScreen(const QString& Path) {
    return QGuiApplication::primaryScreen()->grabWindow(0).save(Path);
}

// The centre of a spin box's up arrow, in its own pixels.
QPoint UpArrow(QDoubleSpinBox& Box) {
    QStyleOptionSpinBox Option;
    Option.initFrom(&Box);
    Option.subControls = QStyle::SC_SpinBoxUp;
    Option.frame = true;
    return Box.style()
        ->subControlRect(QStyle::CC_SpinBox, &Option, QStyle::SC_SpinBoxUp, &Box)
        .center();
}

}  // namespace

int main(int argc, char** argv) {
    DropUnusableScaleFactor("access_panel_screens");
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Helivar"));
    QApplication::setWindowIcon(HelivarIcon());
    const QDir Out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    std::vector<std::string> Args;
    for (int I = 2; I < argc; ++I) Args.emplace_back(argv[I]);
    const THelivarStart Start = HelivarStart(Args);
    if (Start.ExitStatus >= 0) {
        std::fputs(Start.Errors.c_str(), stderr);
        return Start.ExitStatus;
    }

    TProgramWindows Windows;
    Windows.StartWith(Start);
    TSunMainForm1& MainForm = Windows.Main();
    MainForm.move(10, 10);
    MainForm.show();
    if (!QTest::qWaitForWindowExposed(&MainForm)) return 1;
    MainForm.activateWindow();
    QTest::qWait(300);

    // By keyboard: the Menu key opens the chart menu, L picks Solar Access.
    QTest::keyClick(MainForm.windowHandle(), Qt::Key_Menu);
    QTest::qWait(300);
    QTest::keyClick(MainForm.ChartMenu->Menu, Qt::Key_L);
    QTest::qWait(500);
    TSolarAccessPanel* Panel = MainForm.AccessPanel;
    if (!Panel) return 1;
    Panel->move(MainForm.frameGeometry().right() + 12, MainForm.y());
    QTest::qWait(300);
    QTest::keyClick(Panel, Qt::Key_T, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("165"));
    QTest::qWait(300);
    bool Ok = SaveScreen(Out.filePath(QStringLiteral("panel-keyboard.png")));

    // By mouse: five clicks on the tilt's up arrow, then a tree drawn in on the chart.
    for (int I = 0; I < 5; ++I) {
        QTest::mouseClick(Panel->Tilt, Qt::LeftButton, {}, UpArrow(*Panel->Tilt));
        QTest::qWait(50);
    }
    MainForm.DrawHorizonClick();
    const TSkyPoint Tree = SkyProjection(35, 200 - 180, {ChartCenterX, ChartCenterY, ChartRadius},
                                         MainForm.View.Projection);
    QTest::mouseClick(MainForm.Image1, Qt::LeftButton, {},
                      QPoint(int(std::lround(Tree.X)), int(std::lround(Tree.Y))));
    QTest::qWait(300);
    Ok = SaveScreen(Out.filePath(QStringLiteral("panel-mouse.png"))) && Ok;
    Ok = Panel->grab().save(Out.filePath(QStringLiteral("panel.png"))) && Ok;
    return Ok ? 0 : 1;
}
