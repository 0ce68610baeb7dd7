// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the main window on the current display, steps it and opens the About box, and saves
// what the screen shows at each step: start.png, home.png, about.png, print-dialog.png and
// printed.png, and the window alone as main-window.png and, with the pointer over the chart,
// readout.png; then the chart menu (menu.png), the Place and Time dialog with a name typed
// (place-dialog.png) and the site chart it gives with the pointer's times (site-chart.png); then
// the horizon menu (horizon-menu.png), a skyline drawn by clicks (horizon-drawing.png) and the
// site chart with it and the pointer's times (site-horizon.png); then the chart menu with its
// layout submenu open (layout-menu.png) and the site chart with its horizon on the rectangular
// layout (rectangular-window.png). The printed page goes to sun-chart.pdf beside them. A message
// box that nothing here answers ends the run with its text. Given a fisheye photo of the sky,
// it opens that through From Photo and saves the chart over it (photo.png) and its alignment by
// a drag under way (photo-align.png); then a surveyor's round: traced again (photo-traced.png),
// two points corrected by clicks (photo-corrected.png), the horizon saved (photo-horizon.txt) and
// the solar access report printed (photo-access.png, photo-report.pdf).
// Usage: ui_screens DIRECTORY [PHOTO]
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "chart/ScreenChart.h"
#include "qt/ChartImage.h"
#include "qt/ScaleFactor.h"
#include "sky/SkyProjection.h"
#include "ui/About.h"
#include "ui/ChartMenu.h"
#include "ui/PhotoActions.h"
#include "ui/PlaceDialog.h"
#include "ui/ProgramIcon.h"
#include "ui/ProgramWindows.h"
#include "ui/SUNMAIN2.h"
#include "ui/SolarAccessPanel.h"

namespace {

bool SaveScreen(const QString& Path) {
    return QGuiApplication::primaryScreen()->grabWindow(0).save(Path);
}

// The part of the screen the widgets cover, so that a window placed partly off the screen still
// shows whole with its open menus.
bool SaveScreenAround(const QString& Path, std::initializer_list<const QWidget*> Widgets) {
    QRect Area;
    for (const QWidget* W : Widgets) Area |= W->frameGeometry();
    QScreen* Screen = QGuiApplication::primaryScreen();
    Area &= Screen->geometry();
    return Screen->grabWindow(0, Area.x(), Area.y(), Area.width(), Area.height()).save(Path);
}

// Runs Action on the modal dialog once it shows: a dialog may take longer to open than any fixed
// wait under a loaded display.
void WhenModalShows(QObject* Context, std::function<void(QDialog&)> Action) {
    auto* Poll = new QTimer(Context);
    Poll->setInterval(50);
    QObject::connect(Poll, &QTimer::timeout, Context, [Poll, Action] {
        auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!Dialog || !Dialog->isVisible()) return;
        Poll->stop();
        Poll->deleteLater();
        QTimer::singleShot(300, Dialog, [Dialog, Action] { Action(*Dialog); });
    });
    Poll->start();
}

// A message box would wait for a click that never comes: the run ends with its text instead.
void EndOnAnyMessageBox(QObject* Context) {
    auto* Poll = new QTimer(Context);
    Poll->setInterval(200);
    QObject::connect(Poll, &QTimer::timeout, Context, [] {
        const auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box) return;
        std::fprintf(stderr, "ui_screens: a message box nothing answers: %s\n",
                     Box->text().toLocal8Bit().constData());
        std::fflush(stderr);
        std::_Exit(1);
    });
    Poll->start();
}

// Opens the chart menu, then its submenu Sub, as a user would with the mouse.
void OpenSubmenu(TSunMainForm1& Form, QMenu* Sub) {
    Form.PopUpChartMenu(300, 200);
    QTest::qWait(300);
    QMenu* Menu = Form.ChartMenu->Menu;
    QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(Sub->menuAction()).center());
    QTest::qWait(500);
}

void CloseMenus(TSunMainForm1& Form, QMenu* Sub) {
    Sub->close();
    Form.ChartMenu->Menu->close();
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

    WhenModalShows(AboutBox, [&](QDialog& Shown) {
        Ok = SaveScreen(Out.filePath(QStringLiteral("about.png"))) && Ok;
        Shown.accept();
    });
    MainForm.SpeedButton2Click();

    // The real print dialog, answered with a PDF file in this run's folder: the home folder it
    // offers may not be writable.
    EndOnAnyMessageBox(&MainForm);
    const QString Printed = Out.absoluteFilePath(QStringLiteral("sun-chart.pdf"));
    QFile::remove(Printed);
    MainForm.Dialogs.Print = [&](QPrintDialog& Dialog) {
        WhenModalShows(&MainForm, [&](QDialog& Shown) {
            // As a user types another file name over the one offered.
            for (QLineEdit* Field : Shown.findChildren<QLineEdit*>())
                if (Field->text().endsWith(QStringLiteral(".pdf"))) Field->setText(Printed);
            QTest::qWait(200);
            Ok = SaveScreen(Out.filePath(QStringLiteral("print-dialog.png"))) && Ok;
            Shown.accept();
        });
        return Dialog.exec() == QDialog::Accepted;
    };
    MainForm.SpeedButton1Click();
    QTest::qWait(300);
    Ok = SaveScreen(Out.filePath(QStringLiteral("printed.png"))) && Ok;

    MainForm.activateWindow();
    QTest::qWait(300);
    MainForm.PopUpChartMenu(300, 200);
    QTest::qWait(500);
    Ok = SaveScreen(Out.filePath(QStringLiteral("menu.png"))) && Ok;
    MainForm.ChartMenu->Menu->close();

    MainForm.Dialogs.Place = [&](TPlaceDialog& Dialog) {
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

    OpenSubmenu(MainForm, MainForm.ChartMenu->HorizonMenu);
    Ok = SaveScreen(Out.filePath(QStringLiteral("horizon-menu.png"))) && Ok;
    CloseMenus(MainForm, MainForm.ChartMenu->HorizonMenu);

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

    QMenu* LayoutMenu = MainForm.ChartMenu->LayoutMenu;
    OpenSubmenu(MainForm, LayoutMenu);
    QAction* Rectangular = MainForm.ChartMenu->Layouts->actions().value(1);
    LayoutMenu->setActiveAction(Rectangular);
    QTest::qWait(300);
    Ok = SaveScreenAround(Out.filePath(QStringLiteral("layout-menu.png")),
                          {&MainForm, MainForm.ChartMenu->Menu, LayoutMenu}) &&
         Ok;
    QTest::mouseClick(LayoutMenu, Qt::LeftButton, {},
                      LayoutMenu->actionGeometry(Rectangular).center());
    QTest::qWait(300);
    // On the rectangular plot: the house to the south-west, just above its roof line.
    QTest::mouseMove(MainForm.Image1, QPoint(367, 350));
    QTest::qWait(300);
    Ok = MainForm.grab().save(Out.filePath(QStringLiteral("rectangular-window.png"))) && Ok;
    if (argc > 2) {
        MainForm.Dialogs.PhotoFile = [&] { return QString::fromLocal8Bit(argv[2]); };
        MainForm.Dialogs.PhotoLens = [] { return TPhotoLens::Equisolid; };
        MainForm.PhotoActions->FromPhoto->trigger();
        QTest::mouseMove(MainForm.Image1, PixelOf(60, 20));
        QTest::qWait(300);
        Ok = MainForm.grab().save(Out.filePath(QStringLiteral("photo.png"))) && Ok;
        // The alignment under way on the polar chart: the circle's centre held and dragged, the
        // hint on the status line.
        MainForm.ChartMenu->Layouts->actions().value(0)->trigger();
        MainForm.PhotoActions->Align->trigger();
        QTest::mousePress(MainForm.Image1, Qt::LeftButton, {}, QPoint(275, 275));
        QTest::mouseMove(MainForm.Image1, QPoint(305, 260));
        QTest::qWait(300);
        Ok = MainForm.grab().save(Out.filePath(QStringLiteral("photo-align.png"))) && Ok;
        QTest::mouseRelease(MainForm.Image1, Qt::LeftButton, {}, QPoint(305, 260));

        // A surveyor's round: the centre dragged back onto the zenith, the alignment ended, the
        // photo traced again, two points of the horizon corrected by clicks, the horizon saved
        // and the solar access report printed to a file (photo-horizon.txt, photo-report.pdf).
        QTest::mousePress(MainForm.Image1, Qt::LeftButton, {}, QPoint(305, 260));
        QTest::mouseMove(MainForm.Image1, QPoint(275, 275));
        QTest::mouseRelease(MainForm.Image1, Qt::LeftButton, {}, QPoint(275, 275));
        QTest::keyClick(&MainForm, Qt::Key_Return);
        MainForm.PhotoActions->TraceAgain->trigger();
        QTest::qWait(300);
        Ok = MainForm.grab().save(Out.filePath(QStringLiteral("photo-traced.png"))) && Ok;
        MainForm.ChartMenu->DrawHorizon->trigger();
        QTest::mouseClick(MainForm.Image1, Qt::LeftButton, {}, PixelOf(200, 25));
        QTest::mouseClick(MainForm.Image1, Qt::LeftButton, {}, PixelOf(215, 18));
        QTest::qWait(300);
        Ok = MainForm.grab().save(Out.filePath(QStringLiteral("photo-corrected.png"))) && Ok;
        QTest::keyClick(&MainForm, Qt::Key_Return);
        MainForm.Dialogs.HorizonFile = [&](bool) {
            return Out.filePath(QStringLiteral("photo-horizon.txt"));
        };
        MainForm.ChartMenu->SaveHorizon->trigger();
        MainForm.ChartMenu->SolarAccess->trigger();
        QTest::qWait(300);
        if (MainForm.AccessPanel) {
            MainForm.Dialogs.Print = [&](QPrintDialog& Dialog) {
                Dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
                Dialog.printer()->setOutputFileName(
                    Out.filePath(QStringLiteral("photo-report.pdf")));
                return true;
            };
            MainForm.AccessPanel->PrintReport->click();
            Ok = SaveScreenAround(Out.filePath(QStringLiteral("photo-access.png")),
                                  {&MainForm, MainForm.AccessPanel}) &&
                 Ok;
        }
    }
    return Ok ? 0 : 1;
}
