// SPDX-License-Identifier: GPL-3.0-or-later
// The chart menu's layout, driven by real mouse and key events: choosing it, keeping it across
// latitude steps and other charts, the read-out and the horizon clicks on the rectangular chart,
// and the window that helivar --layout rectangular starts.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

#include "chart/ScreenChart.h"
#include "horizon/HorizonProfile.h"
#include "qt/ChartImage.h"
#include "qt/PainterImage.h"
#include "tests/horizon/ProfilePoints.h"
#include "tests/support/WindowTest.h"
#include "ui/ChartMenu.h"
#include "ui/HelivarOptions.h"
#include "ui/SUNMAIN2.h"

namespace {

QString Q(const char16_t* Text) {
    return QString::fromUtf16(Text);
}

class LayoutMenuTest : public TActiveWindowTest {
  protected:
    QAction* LayoutAction(TChartLayout L) {
        for (QAction* A : Form->ChartMenu->Layouts->actions())
            if (A->data().toInt() == int(L)) return A;
        return nullptr;
    }
    // Right click on the chart, then Sub, then Item: as a user picks it.
    void Choose(QMenu* Sub, QAction* Item) {
        QTest::mouseClick(Form->windowHandle(), Qt::RightButton, {},
                          Form->Image1->mapTo(Form, QPoint(560, 20)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return OpenPopup() == Form->ChartMenu->Menu; }, 2000));
        QMenu* Menu = Form->ChartMenu->Menu;
        QTest::mouseClick(Menu, Qt::LeftButton, {},
                          Menu->actionGeometry(Sub->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return OpenPopup() == Sub; }, 2000));
        QTest::mouseClick(Sub, Qt::LeftButton, {}, Sub->actionGeometry(Item).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return OpenPopup() == nullptr; }, 2000));
    }
    QString ReadOut(int X, int Y) {
        QMouseEvent Move(QEvent::MouseMove, QPointF(X, Y), Form->Image1->mapToGlobal(QPointF(X, Y)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Form->Image1, &Move);
        return Form->StatusBar->text();
    }
    void Click(int X, int Y) { QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, QPoint(X, Y)); }
    void ShowLayout(TChartLayout L) {
        TChartView Next = Form->View;
        Next.Layout = L;
        Form->ShowView(Next);
    }
};

QString Reading(const char16_t* Elevation, const char16_t* Azimuth) {
    return Q(u" Solar elevation =") + Q(Elevation) + Q(u"\u00B0    Solar azimuth =") + Q(Azimuth) +
           Q(u"\u00B0 ");
}

TEST_F(LayoutMenuTest, ChosenInTheMenuKeptAcrossChartsAndTheProjectionGreyed) {
    EXPECT_TRUE(LayoutAction(TChartLayout::Polar)->isChecked());
    EXPECT_TRUE(Form->ChartMenu->ProjectionMenu->isEnabled());
    Choose(Form->ChartMenu->LayoutMenu, LayoutAction(TChartLayout::Rectangular));
    EXPECT_EQ(Form->View.Layout, TChartLayout::Rectangular);
    EXPECT_TRUE(LayoutAction(TChartLayout::Rectangular)->isChecked());
    EXPECT_FALSE(LayoutAction(TChartLayout::Polar)->isChecked());
    EXPECT_FALSE(Form->ChartMenu->ProjectionMenu->isEnabled());

    TChartView Rectangular;
    Rectangular.Layout = TChartLayout::Rectangular;
    EXPECT_EQ(ShownChart(), RenderScreenChart(Rectangular).convertToFormat(QImage::Format_RGB32));
    QTest::keyClick(Form->windowHandle(), Qt::Key_Up);
    EXPECT_EQ(ChartLatitude, 52);
    EXPECT_EQ(ShownChart(), RenderScreenChart(Rectangular).convertToFormat(QImage::Format_RGB32));

    Choose(Form->ChartMenu->LayoutMenu, LayoutAction(TChartLayout::Polar));
    EXPECT_EQ(Form->View.Layout, TChartLayout::Polar);
    EXPECT_TRUE(Form->ChartMenu->ProjectionMenu->isEnabled());
    EXPECT_EQ(ShownChart(), RenderScreenChart({}).convertToFormat(QImage::Format_RGB32));
}

// The plot is 560 x 430 pixels from (40, 50): 360 degrees of azimuth across, 1.556 px a degree,
// and 90 of elevation up from y = 480, 4.778 px a degree.
TEST_F(LayoutMenuTest, TheReadOutInvertsThePlotInBothHemispheres) {
    ShowLayout(TChartLayout::Rectangular);
    const struct {
        int X, Y;
        QString Text;
    } North[] = {
        {320, 265, Reading(u"  45.0", u"   0.0")},  // the middle: south, halfway up
        {180, 394, Reading(u"  18.0", u" -90.0")},  // 140 px left: east; 86 px up
        {460, 136, Reading(u"  72.0", u"  90.0")},  // 140 px right: west; 344 px up
        {600, 480, Reading(u"   0.0", u" 180.0")},  // the right edge: north, on the horizon
        {39, 265, Q(u" ")},                         // beside the plot
        {320, 481, Q(u" ")},                        // below the horizon
    };
    for (const auto& C : North) EXPECT_EQ(ReadOut(C.X, C.Y), C.Text) << C.X << "," << C.Y;

    // South of the equator north is in the middle and west to its left.
    Form->ShowLatitude(-30);
    EXPECT_EQ(ReadOut(320, 265), Reading(u"  45.0", u" 180.0"));
    EXPECT_EQ(ReadOut(180, 394), Reading(u"  18.0", u"  90.0"));
}

TEST_F(LayoutMenuTest, TheSiteChartShowsTheTimesUnderThePointer) {
    const THelivarStart Start = HelivarStart({"--place", "Berlin", "--layout", "rectangular"});
    ASSERT_EQ(Start.ExitStatus, -1) << Start.Errors;
    Windows->StartWith(Start);
    EXPECT_EQ(Form->View.Layout, TChartLayout::Rectangular);
    EXPECT_TRUE(LayoutAction(TChartLayout::Rectangular)->isChecked());
    const QString Text = ReadOut(320, 265);
    EXPECT_TRUE(Text.startsWith(Reading(u"  45.0", u"   0.0"))) << Text.toStdString();
    EXPECT_GT(Text.size(), Reading(u"  45.0", u"   0.0").size()) << "no times";
    EXPECT_EQ(ReadOut(20, 265), Q(u" "));

    // Back to the classic chart: still rectangular.
    Form->ClassicChartClick();
    EXPECT_EQ(Form->View.Site, nullptr);
    EXPECT_EQ(Form->View.Layout, TChartLayout::Rectangular);
    EXPECT_FALSE(Form->ChartMenu->ProjectionMenu->isEnabled());
}

TEST_F(LayoutMenuTest, AHorizonDrawnByClicksIsTheOneThePolarChartsClicksMake) {
    // The same three sky points: south at 45, east at 18, west at 72 degrees.
    const auto Draw = [this](std::initializer_list<std::pair<int, int>> Clicks) {
        Form->ChartMenu->DrawHorizon->trigger();
        for (const auto& [X, Y] : Clicks) Click(X, Y);
        Click(5, 5);  // beside the sky on both charts: nothing
        QTest::keyClick(Form->windowHandle(), Qt::Key_Return);
        return PointsOf(Form->View.Horizon.get());
    };
    ShowLayout(TChartLayout::Rectangular);
    const TPoints Rectangular = Draw({{320, 265}, {180, 394}, {460, 136}});
    EXPECT_EQ(Rectangular, (TPoints{{90, 18}, {180, 45}, {270, 72}}));
    TChartView Shown;
    Shown.Layout = TChartLayout::Rectangular;
    Shown.Horizon = Form->View.Horizon;
    EXPECT_EQ(ShownChart(), RenderScreenChart(Shown).convertToFormat(QImage::Format_RGB32));

    // On the polar chart an elevation e stands 250 (90 - e) / 90 pixels from (275, 275).
    Form->ClearHorizonClick();
    ShowLayout(TChartLayout::Polar);
    EXPECT_EQ(Draw({{275, 400}, {475, 275}, {225, 275}}), Rectangular);
}

}  // namespace
