// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WindowTest.h"

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "chart/ScreenChart.h"
#include "qt/ChartImage.h"

void TWindowTest::SetUp() {
    Windows.emplace();
    Form = &Windows->Main();
}

void TWindowTest::TearDown() {
    Form = nullptr;
    Windows.reset();
}

QImage TWindowTest::ShownChart() const {
    return Form->Image1->Bitmap()
        .copy(0, 0, ChartImageWidth, ChartImageHeight)
        .convertToFormat(QImage::Format_RGB32);
}

void TWindowTest::ShowForm() {
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
}

void TActiveWindowTest::SetUp() {
    TShownWindowTest::SetUp();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form));
}

void TActiveWindowTest::TearDown() {
    if (QWidget* Popup = QApplication::activePopupWidget()) Popup->close();
    TShownWindowTest::TearDown();
}

QMenu* TActiveWindowTest::OpenPopup() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}
