// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology sees of the main window and the About box: a name and a description
// for every control, the chart's description following the latitude, and the pointer read-out
// announced once the pointer rests instead of at every move.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <memory>

#include "qt/ChartImage.h"
#include "tests/support/WindowTest.h"
#include "ui/About.h"
#include "ui/SUNMAIN2.h"
#include "ui/SpinButton.h"

namespace {

QString Text16(const char16_t* Text) {
    return QString::fromUtf16(Text);
}

// What assistive technology reads, through the accessible interface rather than the widget.
QString Said(QWidget* Control, QAccessible::Text What) {
    QAccessibleInterface* Face = QAccessible::queryAccessibleInterface(Control);
    return Face ? Face->text(What) : QStringLiteral("<no interface>");
}

class AccessibilityTest : public TShownWindowTest {
  protected:
    void TearDown() override {
        QAccessible::setActive(false);
        TShownWindowTest::TearDown();
    }
    // A real pointer move over the chart, through the window.
    void MoveTo(QPoint At) {
        QTest::mouseMove(Form->windowHandle(), Form->Image1->mapTo(Form, At));
    }
    QTimer* Announcer() const { return Form->StatusBar->findChild<QTimer*>(); }
};

TEST_F(AccessibilityTest, EveryControlHasANameAndADescription) {
    const struct {
        QWidget* Control;
        const char16_t* Name;
    } Cases[] = {
        {Form->Image1, u"Sun chart"},
        {Form->SpinButton1, u"Latitude steps"},
        {Form->SpinButton1->UpButton, u"Latitude north"},
        {Form->SpinButton1->DownButton, u"Latitude south"},
        {Form->SpeedButton1, u"Print"},
        {Form->SpeedButton2, u"Info"},
        {Form->ExitBtn, u"Exit"},
        {Form->Label2, u"Latitude"},
        {Form->Label1, u"Latitude 51.0\u00B0 north"},
        {Form->StatusBar, u"Status line"},
        {AboutBox->Panel1, u"Program"},
        {AboutBox->ProgramIcon, u"Helivar icon"},
        {AboutBox->ProductName, u"Helivar"},
        {AboutBox->Version, u"Release"},
        {AboutBox->Copyright, u"the Helivar authors"},
        {AboutBox->OKButton, u"OK"},
        {AboutBox->Memo1, u"About sun charts"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Control->metaObject()->className());
        EXPECT_EQ(Said(C.Control, QAccessible::Name), Text16(C.Name));
        EXPECT_FALSE(Said(C.Control, QAccessible::Description).isEmpty());
    }
    // No control of the main window is left out, whatever it is.
    for (QWidget* Child : Form->findChildren<QWidget*>()) {
        if (Child->window() != Form) continue;
        SCOPED_TRACE(Child->metaObject()->className());
        EXPECT_FALSE(Child->accessibleName().isEmpty());
        EXPECT_FALSE(Child->accessibleDescription().isEmpty());
    }
}

TEST_F(AccessibilityTest, ChartAndLatitudeLabelNameTheLatitude) {
    const struct {
        double Step;
        const char16_t* Chart;
        const char16_t* Label;
    } Cases[] = {
        {0, u"Sun chart for 51.00\u00B0N", u"Latitude 51.0\u00B0 north"},
        {1, u"Sun chart for 52.00\u00B0N", u"Latitude 52.0\u00B0 north"},
        {-52, u"Sun chart for 0.00\u00B0N", u"Latitude 0.0\u00B0 north"},
        {-9, u"Sun chart for 9.00\u00B0S", u"Latitude 9.0\u00B0 south"},
        {-180, u"Sun chart for 90.00\u00B0S", u"Latitude 90.0\u00B0 south"},
        {180, u"Sun chart for 90.00\u00B0N", u"Latitude 90.0\u00B0 north"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << "step " << C.Step);
        Form->ChangeLatitude(C.Step);
        EXPECT_EQ(Said(Form->Image1, QAccessible::Description), Text16(C.Chart));
        EXPECT_EQ(Said(Form->Label1, QAccessible::Name), Text16(C.Label));
    }
    // The keys go through the same change.
    QTest::keyClick(Form, Qt::Key_PageDown);
    EXPECT_EQ(Said(Form->Image1, QAccessible::Description), Text16(u"Sun chart for 80.00\u00B0N"));
}

TEST_F(AccessibilityTest, WithoutAssistiveTechnologyTheReadOutStartsNoTimer) {
    ASSERT_FALSE(QAccessible::isActive());
    ASSERT_NE(Announcer(), nullptr);
    MoveTo({275, 175});
    EXPECT_EQ(Form->StatusBar->text(),
              Text16(u" Solar elevation =  54.0\u00B0    Solar azimuth = 180.0\u00B0 "));
    EXPECT_FALSE(Announcer()->isActive());
    EXPECT_EQ(Form->StatusBar->accessibleName(), QStringLiteral("Status line"));
}

TEST_F(AccessibilityTest, ReadOutIsAnnouncedOnceThePointerRests) {
    // What a screen reader's arrival tells the program; the name it reads is the status text.
    QAccessible::setActive(true);
    const auto StatusName = [this] { return Said(Form->StatusBar, QAccessible::Name); };
    EXPECT_EQ(StatusName(), QStringLiteral("Status line"));

    // A sweep down the north-south line: the text follows every move at once, the name that is
    // announced stays as it was while the pointer keeps moving.
    QElapsedTimer Clock;
    Clock.start();
    for (int Y = 100; Y <= 250; Y += 10) {
        MoveTo({275, Y});
        EXPECT_TRUE(Form->StatusBar->text().startsWith(QStringLiteral(" Solar elevation =")));
        if (Clock.elapsed() < 250) {
            EXPECT_EQ(StatusName(), QStringLiteral("Status line"));
        }
    }
    const qint64 LastMove = Clock.elapsed();
    EXPECT_EQ(Form->StatusBar->text(),
              Text16(u" Solar elevation =  81.0\u00B0    Solar azimuth = 180.0\u00B0 "));
    EXPECT_TRUE(Announcer()->isActive());

    const QString Rested = Text16(u"Solar elevation = 81.0\u00B0 Solar azimuth = 180.0\u00B0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return StatusName() == Rested; }, 2000)) << "never announced";
    EXPECT_GE(Clock.elapsed() - LastMove, 250);

    // Outside the horizon the line is blank, and says what it is.
    MoveTo({10, 10});
    EXPECT_EQ(Form->StatusBar->text(), QStringLiteral(" "));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return StatusName() == QStringLiteral("Status line"); }, 2000));

    // Once the screen reader has gone, moves cost nothing again.
    QAccessible::setActive(false);
    MoveTo({275, 175});
    EXPECT_FALSE(Announcer()->isActive());
}

}  // namespace
