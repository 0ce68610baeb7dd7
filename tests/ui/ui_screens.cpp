// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the main window on the current display, steps it and opens the About box, and saves
// what the screen shows at each step: start.png, home.png, about.png, print-dialog.png and
// printed.png, and the window alone as main-window.png and, with the pointer over the chart,
// readout.png; then the chart menu (menu.png), the Place and Time dialog with a name typed
// (place-dialog.png) and the site chart it gives with the pointer's times (site-chart.png); then
// the horizon menu (horizon-menu.png), a skyline drawn by clicks (horizon-drawing.png) and the
// site chart with it and the pointer's times (site-horizon.png). Given a fisheye photo of the sky,
// it opens that through From Photo and saves the chart over it (photo.png).
// Usage: ui_screens DIRECTORY [PHOTO]
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "About.h"
#include "ChartImage.h"
#include "ChartMenu.h"
#include "PhotoActions.h"
#include "PlaceDialog.h"
#include "ProgramIcon.h"
#include "ProgramWindows.h"
#include "SUNMAIN2.h"
#include "ScaleFactor.h"
#include "ScreenChart.h"
#include "SkyProjection.h"

namespace {
bool SaveScreen(const QString& Path) {
    return QGuiApplication::primaryScreen()->grabWindow(0).save(Path);
}
}  // namespace

int main(int argc, char** argv) {
    DropUnusableScaleFactor("ui_screens");
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Helivar"));
    QApplication::setWindowIcon(HelivarIcon());
    const QDir Out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    TProgramWindows Windows;
    TSunMainForm1& MainForm = Windows.Main();
    MainForm.show();
    if (!QTest::qWaitForWindowExposed(&MainForm)) return 1;
    QTest::qWait(300);
    bool Ok = SaveScreen(Out.filePath(QStringLiteral("start.png")));
    Ok = MainForm.grab().save(Out.filePath(QStringLiteral("main-window.png"))) && Ok;

    QTest::mouseMove(MainForm.Image1, QPoint(200, 100));
    QTest::qWait(300);
    Ok = MainForm.grab().save(Out.filePath(QStringLiteral("readout.png"))) && Ok;

    QTest::keyClick(MainForm.windowHandle(), Qt::Key_Home);
    QTest::qWait(300);
    Ok = SaveScreen(Out.filePath(QStringLiteral("home.png"))) && Ok;

    QTimer::singleShot(500, AboutBox, [&] {
        Ok = SaveScreen(Out.filePath(QStringLiteral("about.png"))) && Ok;
        AboutBox->accept();
    });
    MainForm.SpeedButton2Click();

    // The real print dialog, answered with its default choice.
    QTimer::singleShot(800, &MainForm, [&] {
        Ok = SaveScreen(Out.filePath(QStringLiteral("print-dialog.png"))) && Ok;
        if (auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            Dialog->accept();
    });
    MainForm.SpeedButton1Click();
    QTest::qWait(300);
    Ok = SaveScreen(Out.filePath(QStringLiteral("printed.png"))) && Ok;

    MainForm.activateWindow();
    QTest::qWait(300);
    MainForm.ChartMenu->PopUpAt(300, 200);
    QTest::qWait(500);
    Ok = SaveScreen(Out.filePath(QStringLiteral("menu.png"))) && Ok;
    MainForm.ChartMenu->Menu->close();

    MainForm.ExecutePlaceDialog = [&](TPlaceDialog& Dialog) {
        QTimer::singleShot(300, &Dialog, [&] {
            QTest::keyClicks(Dialog.PlaceEdit, QStringLiteral("Berl"));
            QTest::qWait(300);
            Ok = SaveScreen(Out.filePath(QStringLiteral("place-dialog.png"))) && Ok;
            QTest::keyClick(Dialog.PlaceEdit, Qt::Key_Return);
        });
        return Dialog.exec() == QDialog::Accepted;
    };
    MainForm.PlaceAndTimeClick();
    QTest::qWait(300);
    QTest::mouseMove(MainForm.Image1, QPoint(330, 400));
    QTest::qWait(300);
    Ok = MainForm.grab().save(Out.filePath(QStringLiteral("site-chart.png"))) && Ok;

    MainForm.ChartMenu->PopUpAt(300, 200);
    QTest::qWait(300);
    QMenu* Menu = MainForm.ChartMenu->Menu;
    QTest::mouseClick(Menu, Qt::LeftButton, {},
                      Menu->actionGeometry(MainForm.ChartMenu->HorizonMenu->menuAction()).center());
    QTest::qWait(500);
    Ok = SaveScreen(Out.filePath(QStringLiteral("horizon-menu.png"))) && Ok;
    MainForm.ChartMenu->HorizonMenu->close();
    Menu->close();

    // A skyline: a low hill in the east, a house to the south-west, trees in the west.
    const double Skyline[][2] = {{0, 2},    {60, 3},   {90, 8},   {120, 6},  {150, 2},
                                 {195, 2},  {196, 24}, {225, 24}, {226, 10}, {250, 16},
                                 {280, 18}, {310, 9},  {340, 3}};
    auto PixelOf = [&](double Compass, double Elevation) {
        const TSkyPoint P =
            SkyProjection(Elevation, Compass - 180, {ChartCenterX, ChartCenterY, ChartRadius},
                          MainForm.View.Projection);
        return QPoint(int(std::lround(P.X)), int(std::lround(P.Y)));
    };
    MainForm.DrawHorizonClick();
    for (const auto& Point : Skyline) {
        QTest::mouseClick(MainForm.Image1, Qt::LeftButton, {}, PixelOf(Point[0], Point[1]));
        QTest::qWait(50);
    }
    QTest::mouseMove(MainForm.Image1, PixelOf(300, 12));
    QTest::qWait(300);
    Ok = MainForm.grab().save(Out.filePath(QStringLiteral("horizon-drawing.png"))) && Ok;
    QTest::keyClick(MainForm.windowHandle(), Qt::Key_Return);
    QTest::mouseMove(MainForm.Image1, PixelOf(225, 24));
    QTest::qWait(300);
    Ok = MainForm.grab().save(Out.filePath(QStringLiteral("site-horizon.png"))) && Ok;

    if (argc > 2) {
        MainForm.PhotoActions->AskPhotoFile = [&] { return QString::fromLocal8Bit(argv[2]); };
        MainForm.PhotoActions->AskLens = [] { return TPhotoLens::Equisolid; };
        MainForm.PhotoActions->FromPhoto->trigger();
        QTest::mouseMove(MainForm.Image1, PixelOf(60, 20));
        QTest::qWait(300);
        Ok = MainForm.grab().save(Out.filePath(QStringLiteral("photo.png"))) && Ok;
    }
    return Ok ? 0 : 1;
}
