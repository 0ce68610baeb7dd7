// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a screen of twice the pixel density (the test runs with QT_SCALE_FACTOR=2):
// the chart's bitmap holds device pixels, while the chart frame and the pointer read-out stay in
// the logical pixels the chart is computed in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <memory>

#include "chart/ScreenChart.h"
#include "qt/ChartImage.h"
#include "tests/support/WindowTest.h"
#include "ui/About.h"
#include "ui/SUNMAIN2.h"

namespace {

class HiDpiTest : public TShownWindowTest {
  protected:
    void SetUp() override {
        TShownWindowTest::SetUp();
        // Without the scale factor the rest proves nothing.
        ASSERT_EQ(Form->devicePixelRatioF(), 2.0);
    }
};

TEST_F(HiDpiTest, BitmapHoldsDevicePixelsAndTheFrameStaysLogical) {
    const QImage Bitmap = Form->Image1->Bitmap();
    // HELIVAR_HIDPI_PNG=FILE keeps the bitmap for a look at it.
    if (const QString Keep = qEnvironmentVariable("HELIVAR_HIDPI_PNG"); !Keep.isEmpty()) {
        EXPECT_TRUE(Bitmap.save(Keep)) << Keep.toStdString();
    }
    EXPECT_EQ(Bitmap.size(), QSize(1240, 1100));
    EXPECT_EQ(Bitmap.devicePixelRatio(), 2.0);
    EXPECT_EQ(Form->Image1->size(), QSize(620, 550));
    EXPECT_EQ(ChartCenterX, 275);
    EXPECT_EQ(ChartCenterY, 275);
    EXPECT_EQ(ChartRadius, 250);

    // The one-pixel black border is two device pixels wide on every side and white inside.
    for (const QPoint At : {QPoint(0, 0), QPoint(1, 1), QPoint(1238, 1098), QPoint(1239, 1099),
                            QPoint(620, 1), QPoint(1, 550)}) {
        EXPECT_EQ(Bitmap.pixelColor(At), QColor(Qt::black)) << At.x() << "," << At.y();
    }
    EXPECT_EQ(Bitmap.pixelColor(2, 2), QColor(Qt::white));
    EXPECT_EQ(Bitmap.pixelColor(1237, 1097), QColor(Qt::white));

    // The north-south line at x = 275 covers device columns 550 and 551 and nothing beside
    // them: lines are scaled, not smeared over their neighbours.
    const int Row = 2 * 100;  // above the zenith, between the rings, no curve crosses here
    const QColor Grey(0x80, 0x80, 0x80);
    EXPECT_EQ(Bitmap.pixelColor(550, Row), Grey);
    EXPECT_EQ(Bitmap.pixelColor(551, Row), Grey);
    EXPECT_EQ(Bitmap.pixelColor(549, Row), QColor(Qt::white));
    EXPECT_EQ(Bitmap.pixelColor(552, Row), QColor(Qt::white));
}

TEST_F(HiDpiTest, ReadOutUsesLogicalPointerPositions) {
    const struct {
        QPoint At;
        const char* Starts;
    } Cases[] = {
        {{275, 525}, " Solar elevation =   0.0"},  // on the horizon, straight south
        {{275, 275}, " Solar elevation =  90.0"},  // the zenith
        {{275, 526}, " "},                         // just outside the horizon
    };
    for (const auto& C : Cases) {
        // Through the window, as the platform delivers it: scaled to device pixels and back.
        QTest::mouseMove(Form->windowHandle(), Form->Image1->mapTo(Form, C.At));
        const QString Text = Form->StatusBar->text();
        EXPECT_TRUE(Text.startsWith(QString::fromLatin1(C.Starts)))
            << C.At.x() << "," << C.At.y() << ": \"" << Text.toStdString() << '"';
    }
    EXPECT_EQ(Form->StatusBar->text(), QStringLiteral(" "));
}

}  // namespace
