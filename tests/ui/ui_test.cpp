// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the About box, driven by real key and mouse events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "chart/ChartPlan.h"
#include "chart/ScreenChart.h"
#include "qt/ChartImage.h"
#include "tests/support/WindowTest.h"
#include "ui/About.h"
#include "ui/SUNMAIN2.h"
#include "ui/SpinButton.h"

// googletest calls a PrintTo overload when it prints the values of a failed expectation. These two
// print QString as quoted text and QRect in the same order as the geometry tables below, so a
// failed case reads like its own table row.
void PrintTo(const QString& Text, std::ostream* Out) {
    *Out << '"' << Text.toStdString() << '"';
}
// For example, QRect(630, 32, 33, 49) prints as (630, 32, 33 x 49): the size is printed, not the
// right and bottom edges.
void PrintTo(const QRect& R, std::ostream* Out) {
    *Out << '(' << R.x() << ", " << R.y() << ", " << R.width() << " x " << R.height() << ')';
}

namespace {

QString Text16(const char16_t* Text) {
    return QString::fromUtf16(Text);
}

// A red patch in the image's bottom-right corner, where no chart ever draws anything but white:
// a redraw wipes it, anything else leaves it.
void Scribble(TChartImage& Image) {
    // The patch lies right of the chart circle. With centre 275,275 and radius 250 the circle ends
    // at x 525, and the patch starts at x 600.
    TCanvas& C = Image.Canvas();
    C.Pen.Color = clRed;
    C.Brush.Color = clRed;
    // The probe pixel 607,535 that ScribbleWiped reads lies inside this rectangle. A fresh chart
    // leaves that pixel white, as the first test checks.
    C.Rectangle(600, 525, 615, 545);
}
bool ScribbleWiped(TChartImage& Image) {
    // Any colour other than white or red means something else was drawn there. That is reported as
    // an extra failure, while the return value still says only whether the patch is gone.
    const QColor Pixel = Image.Bitmap().pixelColor(607, 535);
    EXPECT_TRUE(Pixel == QColor(Qt::white) || Pixel == QColor(Qt::red))
        << Pixel.name().toStdString();
    return Pixel == QColor(Qt::white);
}

// Runs Action from inside the About box's modal loop, once the box is open.
void WhenAboutBoxOpens(std::function<void()> Action) {
    // The timer is a child of AboutBox and must be armed before the click that opens the box.
    // Opening the box blocks the caller in the box's modal loop, so only a timer can act inside
    // it. The poll stops and deletes itself, so Action runs at most once per arming.
    auto* Poll = new QTimer(AboutBox);
    Poll->setInterval(10);
    QObject::connect(Poll, &QTimer::timeout, AboutBox, [Poll, Action] {
        if (!AboutBox->isVisible()) return;
        Poll->stop();
        Poll->deleteLater();
        Action();
    });
    Poll->start();
}

// Each test gets Form and ShowForm from TWindowTest. Tests that need no geometry or focus work on
// the window without showing it.
class MainWindowTest : public TWindowTest {
  protected:
    // Moves the latitude to Start through the one change operation.
    void StartAt(double Start) { Form->ChangeLatitude(Start - ChartLatitude); }
    // The label holds the latitude right-aligned in five characters with one decimal, then the
    // hemisphere letter, padded by one space on each side.
    QString Latitude() const { return Form->Label1->text(); }
};

TEST_F(MainWindowTest, StartsAt51NorthWithTheFirstChartDrawn) {
    // Nothing has been shown or pressed yet, so this checks the state the window builds when it is
    // constructed.
    EXPECT_EQ(Latitude(), Text16(u" 51.0\u00B0N "));
    EXPECT_EQ(ChartLatitude, 51.0);
    EXPECT_EQ(Form->StatusBar->text(), QStringLiteral("."));
    EXPECT_EQ(Form->StatusBar->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // A frame of centre 275 and radius 250 spans 25 to 525 on each axis. It fits inside the 620 by
    // 550 bitmap and leaves the right-hand strip free.
    EXPECT_EQ(ChartCenterX, 275);
    EXPECT_EQ(ChartCenterY, 275);
    EXPECT_EQ(ChartRadius, 250);
    // "Helivar  " is nine characters, so the size check requires at least one more character after
    // the two spaces.
    EXPECT_TRUE(Form->windowTitle().startsWith(QStringLiteral("Helivar  ")));
    EXPECT_GT(Form->windowTitle().size(), 9);
    EXPECT_EQ(Form->Label2->text(), QStringLiteral("Latitude"));
    EXPECT_EQ(Form->SpeedButton1->text(), QStringLiteral("Print"));
    EXPECT_EQ(Form->SpeedButton2->text(), QStringLiteral("Info"));
    EXPECT_EQ(Form->ExitBtn->text(), QStringLiteral("Exit"));
    // The chart is on the bitmap before the window is shown: the black frame, white inside.
    const QImage& Bitmap = Form->Image1->Bitmap();
    ASSERT_EQ(Bitmap.size(), QSize(620, 550));
    // Opposite corners are black from the frame. The probe pixel is white, which is what Scribble
    // and ScribbleWiped rely on.
    EXPECT_EQ(Bitmap.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(Bitmap.pixelColor(619, 549), QColor(Qt::black));
    EXPECT_EQ(Bitmap.pixelColor(607, 535), QColor(Qt::white));
}

TEST_F(MainWindowTest, ControlsStandWhereTheLayoutPutsThem) {
    ShowForm();
    EXPECT_EQ(Form->size(), QSize(780, 580));
    // Labels are sized by their text, so their expected rectangle is a position plus sizeHint.
    // This keeps the case independent of the font.
    const auto ByText = [](QLabel* L, int X, int Y) { return QRect(QPoint(X, Y), L->sizeHint()); };
    const struct {
        const char* Name;
        QWidget* Control;
        QRect Expected;
    } Cases[] = {
        {"Image1", Form->Image1, QRect(0, 0, 620, 550)},
        {"Label2", Form->Label2, ByText(Form->Label2, 680, 32)},
        {"Label1", Form->Label1, ByText(Form->Label1, 680, 56)},
        {"SpinButton1", Form->SpinButton1, QRect(630, 32, 33, 49)},
        {"SpeedButton1", Form->SpeedButton1, QRect(630, 330, 130, 49)},
        {"SpeedButton2", Form->SpeedButton2, QRect(630, 410, 130, 49)},
        {"ExitBtn", Form->ExitBtn, QRect(630, 490, 130, 49)},
        {"StatusBar", Form->StatusBar, QRect(3, 555, 774, 22)},
    };
    // The streamed name tells which control of the table failed.
    for (const auto& C : Cases) EXPECT_EQ(C.Control->geometry(), C.Expected) << C.Name;
    // Up above down, splitting the spin button between them.
    const QRect Up = Form->SpinButton1->UpButton->geometry();
    const QRect Down = Form->SpinButton1->DownButton->geometry();
    EXPECT_EQ(Up.top(), 0);
    EXPECT_EQ(Down.top(), Up.bottom() + 1);
    EXPECT_EQ(Down.bottom(), 48);
}

// The table gives the key map: PageUp and Left add 10, PageDown and Right subtract 10, Up adds 1,
// Down subtracts 1, Home gives 90 and End gives -90. Results are clamped to ±90, so 85 with PageUp
// gives 90. Southern latitudes print without a sign and with S: -5 shows "  5.0°S". Zero shows N.
TEST_F(MainWindowTest, KeysStepTheLatitudeAndRedraw) {
    const Qt::KeyboardModifiers None = Qt::NoModifier;
    const struct {
        double Start;
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        double Latitude;
        const char16_t* Label;
        bool Redraws;
    } Cases[] = {
        {51, Qt::Key_PageUp, None, 61, u" 61.0\u00B0N ", true},
        {51, Qt::Key_PageDown, None, 41, u" 41.0\u00B0N ", true},
        {51, Qt::Key_End, None, -90, u" 90.0\u00B0S ", true},
        {51, Qt::Key_Home, None, 90, u" 90.0\u00B0N ", true},
        {51, Qt::Key_Left, None, 61, u" 61.0\u00B0N ", true},
        {51, Qt::Key_Up, None, 52, u" 52.0\u00B0N ", true},
        {51, Qt::Key_Right, None, 41, u" 41.0\u00B0N ", true},
        {51, Qt::Key_Down, None, 50, u" 50.0\u00B0N ", true},
        {-37, Qt::Key_Home, None, 90, u" 90.0\u00B0N ", true},
        {12, Qt::Key_End, None, -90, u" 90.0\u00B0S ", true},
        {5, Qt::Key_PageDown, None, -5, u"  5.0\u00B0S ", true},
        {-5, Qt::Key_Left, None, 5, u"  5.0\u00B0N ", true},
        {0, Qt::Key_Down, None, -1, u"  1.0\u00B0S ", true},
        {-1, Qt::Key_Up, None, 0, u"  0.0\u00B0N ", true},
        {85, Qt::Key_PageUp, None, 90, u" 90.0\u00B0N ", true},
        {-85, Qt::Key_Right, None, -90, u" 90.0\u00B0S ", true},
        // At a pole a step beyond it still rewrites the label and redraws the same chart.
        {90, Qt::Key_Up, None, 90, u" 90.0\u00B0N ", true},
        {90, Qt::Key_PageUp, None, 90, u" 90.0\u00B0N ", true},
        {90, Qt::Key_Left, None, 90, u" 90.0\u00B0N ", true},
        {90, Qt::Key_Home, None, 90, u" 90.0\u00B0N ", true},
        {-90, Qt::Key_Down, None, -90, u" 90.0\u00B0S ", true},
        {-90, Qt::Key_PageDown, None, -90, u" 90.0\u00B0S ", true},
        {-90, Qt::Key_Right, None, -90, u" 90.0\u00B0S ", true},
        {-90, Qt::Key_End, None, -90, u" 90.0\u00B0S ", true},
        // Modifiers make no difference.
        {51, Qt::Key_Up, Qt::ShiftModifier, 52, u" 52.0\u00B0N ", true},
        {51, Qt::Key_Home, Qt::ControlModifier, 90, u" 90.0\u00B0N ", true},
        {51, Qt::Key_PageDown, Qt::AltModifier, 41, u" 41.0\u00B0N ", true},
        {51, Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier, 50, u" 50.0\u00B0N ", true},
        // Every other key is ignored.
        {51, Qt::Key_A, None, 51, u" 51.0\u00B0N ", false},
        {51, Qt::Key_Z, Qt::ShiftModifier, 51, u" 51.0\u00B0N ", false},
        {51, Qt::Key_0, None, 51, u" 51.0\u00B0N ", false},
        {51, Qt::Key_9, None, 51, u" 51.0\u00B0N ", false},
        {51, Qt::Key_Tab, None, 51, u" 51.0\u00B0N ", false},
        {51, Qt::Key_Return, None, 51, u" 51.0\u00B0N ", false},
        {51, Qt::Key_Enter, None, 51, u" 51.0\u00B0N ", false},
        {51, Qt::Key_Escape, None, 51, u" 51.0\u00B0N ", false},
        {51, Qt::Key_Space, None, 51, u" 51.0\u00B0N ", false},
        {51, Qt::Key_F5, None, 51, u" 51.0\u00B0N ", false},
        {51, Qt::Key_Insert, None, 51, u" 51.0\u00B0N ", false},
    };
    for (const auto& C : Cases) {
        // The key is printed in hex, matching the Qt::Key enum values.
        SCOPED_TRACE(testing::Message() << "from " << C.Start << " key 0x" << std::hex << C.Key
                                        << " modifiers 0x" << C.Mods.toInt());
        // Each case starts from its own latitude through ChangeLatitude. It then draws a fresh
        // patch, so the redraw check belongs to this key alone.
        StartAt(C.Start);
        Scribble(*Form->Image1);
        // This keyClick goes straight to the widget. The focus test further down sends keys
        // through the window instead.
        QTest::keyClick(Form, C.Key, C.Mods);
        EXPECT_EQ(ChartLatitude, C.Latitude);
        EXPECT_EQ(Latitude(), Text16(C.Label));
        // Ignored keys must leave the patch, so a case with Redraws false fails if any redraw
        // happened.
        EXPECT_EQ(ScribbleWiped(*Form->Image1), C.Redraws);
    }
}

// From 51, five PageDowns give 41, 31, 21, 11 and 1. The sixth gives -9 rather than stopping at 0,
// so the 10-degree step keeps its grid across the equator.
TEST_F(MainWindowTest, PageDownCrossesTheEquatorOnTheTenDegreeGrid) {
    for (int I = 0; I < 5; ++I) QTest::keyClick(Form, Qt::Key_PageDown);
    EXPECT_EQ(Latitude(), Text16(u"  1.0\u00B0N "));
    QTest::keyClick(Form, Qt::Key_PageDown);
    EXPECT_EQ(Latitude(), Text16(u"  9.0\u00B0S "));
    EXPECT_EQ(ChartLatitude, -9.0);
}

TEST_F(MainWindowTest, SpinArrowsStepOncePerClickAndRepeatWhileHeld) {
    ShowForm();
    QToolButton* Up = Form->SpinButton1->UpButton;
    QToolButton* Down = Form->SpinButton1->DownButton;
    // A single click steps once: 51 to 52. Two clicks on Down then bring it to 50.
    QTest::mouseClick(Up, Qt::LeftButton);
    EXPECT_EQ(ChartLatitude, 52.0);
    EXPECT_EQ(Latitude(), Text16(u" 52.0\u00B0N "));
    QTest::mouseClick(Down, Qt::LeftButton);
    QTest::mouseClick(Down, Qt::LeftButton);
    EXPECT_EQ(ChartLatitude, 50.0);

    // Repeats at 400, 500 and 600 ms, then the release adds one more step. A busy machine may
    // deliver fewer repeats, but at least one (a click alone gives 51); more than the time held
    // allows (with one for timer slack) is a fault.
    QElapsedTimer Held;
    Held.start();
    QTest::mousePress(Up, Qt::LeftButton);
    QTest::qWait(700);
    // qWaitFor returns as soon as a repeat has moved the latitude. It only waits longer, up to 2
    // seconds, on a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ChartLatitude > 50.0; }, 2000)) << "no repeat";
    QTest::mouseRelease(Up, Qt::LeftButton);
    // The elapsed time is divided as an integer before conversion. Held for 700 ms, MostSteps is 2
    // + 3 + 1 = 6, allowing at most 56. The lower bound, 52, needs one repeat plus the release
    // step.
    const double MostSteps = 2 + double((Held.elapsed() - 400) / 100) + 1;
    EXPECT_GE(ChartLatitude, 50.0 + 2);
    EXPECT_LE(ChartLatitude, 50.0 + MostSteps);
}

// The global frame is set directly and a synthetic move is sent straight to Image1, so no shown
// window is needed. Elevation falls linearly from 90 at the centre to 0 at the radius. 100 pixels
// out gives 90 × 150 / 250 = 54. The point 200,100 lies 190.4 pixels out and gives 21.5. Past the
// radius the caption is a single space.
TEST_F(MainWindowTest, PointerReadOutInvertsThePublishedFrame) {
    const struct {
        int X, Y;
        TSkyFrame Frame;
        const char16_t* Caption;
    } Cases[] = {
        {275,
         275,
         {275, 275, 250},
         u" Solar elevation =  90.0\u00B0    Solar azimuth =  90.0\u00B0 "},
        {275,
         175,
         {275, 275, 250},
         u" Solar elevation =  54.0\u00B0    Solar azimuth = 180.0\u00B0 "},
        {275,
         375,
         {275, 275, 250},
         u" Solar elevation =  54.0\u00B0    Solar azimuth =  -0.0\u00B0 "},
        {175,
         275,
         {275, 275, 250},
         u" Solar elevation =  54.0\u00B0    Solar azimuth =  90.0\u00B0 "},
        {375,
         275,
         {275, 275, 250},
         u" Solar elevation =  54.0\u00B0    Solar azimuth = -90.0\u00B0 "},
        {275,
         525,
         {275, 275, 250},
         u" Solar elevation =   0.0\u00B0    Solar azimuth =  -0.0\u00B0 "},
        {525,
         275,
         {275, 275, 250},
         u" Solar elevation =   0.0\u00B0    Solar azimuth = -90.0\u00B0 "},
        {275, 526, {275, 275, 250}, u" "},
        {526, 275, {275, 275, 250}, u" "},
        {600, 100, {275, 275, 250}, u" "},
        {619, 549, {275, 275, 250}, u" "},
        // One point per quadrant: north-west, north-east, south-west, south-east.
        {200,
         100,
         {275, 275, 250},
         u" Solar elevation =  21.5\u00B0    Solar azimuth = 156.8\u00B0 "},
        {420,
         100,
         {275, 275, 250},
         u" Solar elevation =   8.2\u00B0    Solar azimuth =-140.4\u00B0 "},
        {90,
         400,
         {275, 275, 250},
         u" Solar elevation =   9.6\u00B0    Solar azimuth =  56.0\u00B0 "},
        {480,
         330,
         {275, 275, 250},
         u" Solar elevation =  13.6\u00B0    Solar azimuth = -75.0\u00B0 "},
        // Only the published frame counts.
        {100,
         150,
         {100, 120, 50},
         u" Solar elevation =  36.0\u00B0    Solar azimuth =  -0.0\u00B0 "},
        {100, 171, {100, 120, 50}, u" "},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << "pointer at " << C.X << ", " << C.Y);
        ChartCenterX = C.Frame.Cx;
        ChartCenterY = C.Frame.Cy;
        ChartRadius = C.Frame.R;
        // Both the local and the global position are given, as a real move carries both.
        QMouseEvent Move(QEvent::MouseMove, QPointF(C.X, C.Y),
                         Form->Image1->mapToGlobal(QPointF(C.X, C.Y)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(Form->Image1, &Move);
        EXPECT_EQ(Form->StatusBar->text(), Text16(C.Caption));
    }
}

TEST_F(MainWindowTest, NoControlTakesTheFocusSoKeysReachTheWindowAfterEveryButton) {
    for (QWidget* Child : Form->findChildren<QWidget*>()) {
        if (Child->window() != Form) continue;  // the About box is a window of its own
        EXPECT_EQ(Child->focusPolicy(), Qt::NoFocus) << Child->metaObject()->className();
    }
    ShowForm();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form));

    QWidget* const Buttons[] = {Form->SpinButton1->UpButton, Form->SpinButton1->DownButton,
                                Form->SpeedButton1, Form->SpeedButton2};
    for (QWidget* Button : Buttons) {
        SCOPED_TRACE(Button->metaObject()->className());
        // The About box is modal and blocks the click until it closes, so the code that closes it
        // is armed before the click.
        if (Button == Form->SpeedButton2) {
            WhenAboutBoxOpens([] { AboutBox->accept(); });
        }
        // The print hook gets the real dialog. A zero-delay single shot fires only once exec has
        // started its loop, and then rejects the dialog.
        if (Button == Form->SpeedButton1) {
            // The real print dialog opens; cancel it from inside its modal loop.
            Form->Dialogs.Print = [](QPrintDialog& Dialog) {
                QTimer::singleShot(0, &Dialog, [&Dialog] { Dialog.reject(); });
                return Dialog.exec() == QDialog::Accepted;
            };
        }
        QTest::mouseClick(Button, Qt::LeftButton);
        // A focused button would take the keys below (Space would press it).
        ASSERT_EQ(Form->focusWidget(), nullptr);
        // Through the window system, as a real key press arrives: to the focus widget if any.
        const double Before = ChartLatitude;
        // Up must still step the latitude after the button click.
        QTest::keyClick(Form->windowHandle(), Qt::Key_Up);
        EXPECT_EQ(ChartLatitude, Before + 1);
        // Space is ignored by the window, so the latitude stays at Before + 1. A focused button
        // would have taken it as a press.
        QTest::keyClick(Form->windowHandle(), Qt::Key_Space);
        EXPECT_EQ(ChartLatitude, Before + 1);
    }
}

// Round 0 closes the box with OK and expects Accepted. Round 1 closes it from the title bar and
// expects Rejected.
TEST_F(MainWindowTest, InfoShowsTheReleaseEveryTimeAndOnlyOkOrTheCloseBoxCloseIt) {
    ShowForm();
    for (int Round = 0; Round < 2; ++Round) {
        SCOPED_TRACE(Round);
        // "stale" is written before each opening, so reading the release string inside the box
        // shows that every opening rewrites it.
        AboutBox->Version->setText(QStringLiteral("stale"));
        bool Inspected = false;
        WhenAboutBoxOpens([&] {
            Inspected = true;
            EXPECT_TRUE(AboutBox->isVisible());
            EXPECT_TRUE(AboutBox->isModal());
            EXPECT_EQ(AboutBox->Version->text(), QStringLiteral("Release  1.20"));
            EXPECT_EQ(AboutBox->Version->size(), AboutBox->Version->sizeHint());
            EXPECT_EQ(AboutBox->focusWidget(), AboutBox->OKButton);
            // Escape is sent both to the button and to the memo, since either could hold the
            // focus. Neither may close the box.
            QTest::keyClick(AboutBox->OKButton, Qt::Key_Escape);
            QTest::keyClick(AboutBox->Memo1, Qt::Key_Escape);
            QCoreApplication::processEvents();
            EXPECT_TRUE(AboutBox->isVisible()) << "Escape closed the box";
            if (Round == 0) {
                QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
            } else {
                AboutBox->windowHandle()->close();  // the title bar's close button
            }
            // If the box is still open it is ended here. This lets the modal loop return, and the
            // test goes on instead of waiting for ever.
            if (AboutBox->isVisible()) {
                ADD_FAILURE() << "the box is still open";
                AboutBox->done(QDialog::Rejected);
            }
        });
        // click() returns only after the box's modal loop has ended, so Inspected and the result
        // are read afterwards.
        Form->SpeedButton2->click();
        EXPECT_TRUE(Inspected);
        EXPECT_FALSE(AboutBox->isVisible());
        EXPECT_EQ(AboutBox->result(), Round == 0 ? QDialog::Accepted : QDialog::Rejected);
    }
    // The main window takes input again.
    QTest::keyClick(Form->windowHandle(), Qt::Key_Down);
    EXPECT_EQ(ChartLatitude, 50.0);
}

// QApplication::exec runs the real event loop. The zero-delay shot closes the window from inside
// it, and the 5-second guard ends the loop and records the failure if closing does not.
TEST_F(MainWindowTest, ExitAndTheCloseBoxBothEndTheEventLoop) {
    for (bool ByButton : {true, false}) {
        SCOPED_TRACE(ByButton ? "Exit" : "close box");
        // The window is shown again for each way of closing, since the previous round closed it.
        ShowForm();
        QTimer::singleShot(0, Form, [&] {
            if (ByButton) {
                QTest::mouseClick(Form->ExitBtn, Qt::LeftButton);
            } else {
                Form->windowHandle()->close();
            }
        });
        bool TimedOut = false;
        QTimer Guard;
        Guard.setSingleShot(true);
        QObject::connect(&Guard, &QTimer::timeout, [&] {
            TimedOut = true;
            QCoreApplication::quit();
        });
        Guard.start(5000);
        QApplication::exec();
        EXPECT_FALSE(TimedOut) << "the event loop went on after the main window closed";
        EXPECT_FALSE(Form->isVisible());
    }
}

// Geometry of every child in the window is recorded once. The sizes are larger, smaller and 781 by
// 580, one pixel wider than the designed 780. After each size nothing may have moved, and the red
// patch must survive, so no resize redrew the chart.
TEST_F(MainWindowTest, ResizingMovesNothingAndDoesNotRedraw) {
    ShowForm();
    std::vector<std::pair<QWidget*, QRect>> Before;
    for (QWidget* Child : Form->findChildren<QWidget*>()) {
        if (Child->window() == Form) Before.emplace_back(Child, Child->geometry());
    }
    Scribble(*Form->Image1);
    for (const QSize Size : {QSize(900, 700), QSize(500, 300), QSize(781, 580)}) {
        Form->resize(Size);
        QCoreApplication::processEvents();
        for (const auto& [Child, Geometry] : Before) {
            EXPECT_EQ(Child->geometry(), Geometry) << Child->metaObject()->className();
        }
    }
    EXPECT_FALSE(ScribbleWiped(*Form->Image1));
}

// Each test builds its own box, apart from the global AboutBox the main window opens.
class AboutBoxTest : public ::testing::Test {
  protected:
    TAboutBox Box;
};

// A minimum size equal to the maximum keeps the box at the designed size.
TEST_F(AboutBoxTest, IsLaidOutAsDesigned) {
    EXPECT_EQ(Box.windowTitle(), QStringLiteral(" about Helivar"));
    EXPECT_EQ(Box.size(), QSize(490, 433));
    EXPECT_EQ(Box.minimumSize(), Box.maximumSize());
    EXPECT_FALSE(Box.windowFlags() & Qt::WindowContextHelpButtonHint);
    EXPECT_FALSE(Box.windowFlags() & Qt::WindowMinMaxButtonsHint);
    const struct {
        const char* Name;
        QWidget* Control;
        QRect Expected;
    } Cases[] = {
        {"Panel1", Box.Panel1, QRect(10, 10, 291, 101)},
        {"OKButton", Box.OKButton, QRect(310, 10, 81, 41)},
        {"ProgramIcon", Box.ProgramIcon, QRect(10, 10, 81, 81)},
        {"Memo1", Box.Memo1, QRect(10, 128, 471, 301)},
        {"ProductName", Box.ProductName, QRect(QPoint(100, 10), Box.ProductName->sizeHint())},
        {"Copyright", Box.Copyright, QRect(QPoint(100, 69), Box.Copyright->sizeHint())},
    };
    for (const auto& C : Cases) EXPECT_EQ(C.Control->geometry(), C.Expected) << C.Name;
    // ProgramIcon's rectangle is relative to Panel1, so its 10,10 is inside the panel and not in
    // the box.
    EXPECT_EQ(Box.ProgramIcon->parentWidget(), Box.Panel1);
    EXPECT_EQ(Box.Version->parentWidget(), Box.Panel1);
    EXPECT_EQ(Box.ProductName->text(), QStringLiteral("Helivar"));
    EXPECT_EQ(Box.Copyright->text(), QStringLiteral("the Helivar authors"));
    EXPECT_EQ(Box.OKButton->text(), QStringLiteral("OK"));
    EXPECT_TRUE(Box.OKButton->isDefault());
    // The 32 by 32 icon sits in the top-left corner of its 81 by 81 label.
    EXPECT_EQ(Box.ProgramIcon->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(Box.ProgramIcon->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

// The focus is put on the memo before showing, yet OK must hold it once the box is exposed.
TEST_F(AboutBoxTest, OpensWithOkFocusedAndTabGoesBetweenOkAndTheMemo) {
    Box.Memo1->setFocus();
    Box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Box));
    EXPECT_EQ(Box.focusWidget(), Box.OKButton);
    QTest::keyClick(Box.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Box.focusWidget(), Box.Memo1);
    // Two Tabs come back to OK, so Tab cycles between just these two.
    QTest::keyClick(Box.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(Box.focusWidget(), Box.OKButton);
    // Enter on the focused OK button closes the box with OK.
    QTest::keyClick(Box.focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Box.isVisible());
    EXPECT_EQ(Box.result(), QDialog::Accepted);
}

TEST_F(AboutBoxTest, MemoHoldsTheTextIndentedAndCannotBeEdited) {
    const QStringList Lines = Box.Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(Lines.size(), 29);
    EXPECT_EQ(Lines[1], QStringLiteral("  WHAT IS A SUN CHART ?"));
    EXPECT_EQ(Lines[3], QStringLiteral("  A sun chart shows the sun's path on the sky during "));
    EXPECT_EQ(Lines[6], QStringLiteral("   "));
    EXPECT_EQ(Lines[13], QStringLiteral("  bottom line of the program window."));
    EXPECT_EQ(Lines[14], QString());
    EXPECT_EQ(Lines[15], QString());
    for (const QString& Line : Lines) {
        if (!Line.isEmpty()) {
            EXPECT_TRUE(Line.startsWith(QStringLiteral("  "))) << Line.toStdString();
        }
    }
    EXPECT_FALSE(Lines[16].trimmed().isEmpty()) << "the second section begins with its heading";

    // The vertical scroll bar is always on, and lines wrap at the widget's width.
    EXPECT_EQ(Box.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Box.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    Box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Box));
    const QString Before = Box.Memo1->toPlainText();
    Box.Memo1->setFocus();
    // Typing, Backspace, Delete and a paste must all leave the text unchanged, and none of them
    // may close the box.
    QTest::keyClicks(Box.Memo1, QStringLiteral("typed"));
    QTest::keyClick(Box.Memo1, Qt::Key_Backspace);
    QTest::keyClick(Box.Memo1, Qt::Key_Delete);
    QTest::keyClick(Box.Memo1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Box.Memo1->toPlainText(), Before);
    EXPECT_TRUE(Box.isVisible());
}

// The notice must agree with COPYING (GPL 3 or later) and credit what the program builds on.
TEST_F(AboutBoxTest, NoticeGivesTheLicenceTheDisclaimerAndTheCredits) {
    // The lines from 16 on are joined with spaces and simplified, so a phrase broken across memo
    // lines still matches as one string. For example, "version 3 or" followed by "  any later
    // version" becomes "version 3 or any later version".
    const QString Notice = Box.Memo1->toPlainText()
                               .split(QLatin1Char('\n'))
                               .mid(16)
                               .join(QLatin1Char(' '))
                               .simplified();
    for (const char* Said : {
             "Helivar is free software",
             "under the GNU General Public License, version 3 or any later version",
             "no warranty of any kind",
             "Qt (LGPL 3)",
             "ERFA (3-clause BSD)",
             "cctz (Apache 2.0)",
             "GeoNames (www.geonames.org, CC BY 4.0)",
             "man helivar",
         }) {
        // On failure the message gives the missing phrase and the whole joined notice.
        EXPECT_TRUE(Notice.contains(QString::fromLatin1(Said)))
            << Said << "\nin: " << Notice.toStdString();
    }
    EXPECT_FALSE(Notice.contains(QStringLiteral("no fee"))) << "the old terms are gone";
}

}  // namespace
