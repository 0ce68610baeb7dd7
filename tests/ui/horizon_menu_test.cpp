// SPDX-License-Identifier: GPL-3.0-or-later
// The chart menu's horizon, driven by real mouse and key events: drawing a profile by clicks
// (taking back, correcting, ending by Enter or a double click, cancelling by Escape), saving it
// and loading it back, clearing it, the failures to read or write, and the hours table it makes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <utility>
#include <vector>

#include "chart/ScreenChart.h"
#include "horizon/HorizonText.h"
#include "qt/ChartImage.h"
#include "qt/PainterImage.h"
#include "tests/horizon/ProfilePoints.h"
#include "tests/support/WindowTest.h"
#include "ui/ChartMenu.h"
#include "ui/HelivarOptions.h"
#include "ui/SUNMAIN2.h"

namespace {

QByteArray ReadAll(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

class HorizonMenuTest : public TActiveWindowTest {
  protected:
    void SetUp() override {
        TActiveWindowTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        Form->Dialogs.Warning = [this](const QString& Text) { Warnings << Text; };
        Form->Dialogs.HorizonFile = [this](bool ForSaving) {
            return ForSaving ? SavePath : LoadPath;
        };
    }
    // Right click on the chart, then the Horizon submenu, then Item: as a user picks it.
    void Choose(QAction* Item) {
        QTest::mouseClick(Form->windowHandle(), Qt::RightButton, {},
                          Form->Image1->mapTo(Form, QPoint(560, 40)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return OpenPopup() == Form->ChartMenu->Menu; }, 2000));
        QMenu* Menu = Form->ChartMenu->Menu;
        QTest::mouseClick(
            Menu, Qt::LeftButton, {},
            Menu->actionGeometry(Form->ChartMenu->HorizonMenu->menuAction()).center());
        QMenu* Sub = Form->ChartMenu->HorizonMenu;
        ASSERT_TRUE(QTest::qWaitFor([&] { return OpenPopup() == Sub; }, 2000));
        ASSERT_TRUE(Item->isEnabled()) << Item->text().toStdString();
        QTest::mouseClick(Sub, Qt::LeftButton, {}, Sub->actionGeometry(Item).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return OpenPopup() == nullptr; }, 2000));
    }
    void Click(int X, int Y) { QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, QPoint(X, Y)); }
    void Key(Qt::Key K) { QTest::keyClick(Form->windowHandle(), K); }
    QImage Expected(const TPoints& Points) {
        TChartView View;
        if (!Points.empty()) {
            std::vector<THorizonPoint> P;
            for (const auto& [A, E] : Points) P.push_back({A, E});
            View.Horizon = std::make_shared<const THorizonProfile>(BuildHorizonProfile(P).Profile);
        }
        return RenderScreenChart(View).convertToFormat(QImage::Format_RGB32);
    }

    QString FileWith(const char* Name, const QByteArray& Bytes) {
        const QString Path = Dir.filePath(QString::fromLatin1(Name));
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size());
        return Path;
    }

    QTemporaryDir Dir;
    QStringList Warnings;
    QString SavePath, LoadPath;
};

// On the classic chart at 51°N the zenith is at (275, 275) and the horizon 250 pixels out, an
// elevation 90° * d / 250 below the zenith at d pixels; south is down, west to the left.
TEST_F(HorizonMenuTest, ClicksDrawTheProfileThatIsSavedAndLoadedBack) {
    QStringList Items;
    for (const QAction* A : Form->ChartMenu->HorizonMenu->actions()) Items << A->text();
    EXPECT_EQ(Items, (QStringList{QStringLiteral("&Load\u2026"),
                                  QStringLiteral("From &Photo\u2026"), QStringLiteral("&Draw"),
                                  QStringLiteral("&Save\u2026"), QStringLiteral("&Clear")}));
    EXPECT_FALSE(Form->ChartMenu->SaveHorizon->isEnabled());  // nothing to save or clear yet
    EXPECT_FALSE(Form->ChartMenu->ClearHorizon->isEnabled());
    const QImage Classic = ShownChart();

    Choose(Form->ChartMenu->DrawHorizon);
    ASSERT_TRUE(Form->DrawingHorizon());
    EXPECT_TRUE(Form->ChartMenu->DrawHorizon->isChecked());
    EXPECT_EQ(Form->StatusBar->text(),
              QStringLiteral(" Horizon: 0 points. Click adds, Backspace takes back, Enter ends, "
                             "Esc cancels "));
    Click(275, 375);  // south, 100 px: elevation 54
    Click(125, 275);  // west, 150 px: 36
    Click(425, 275);  // east, 150 px: 36
    EXPECT_EQ(PointsOf(Form->View.Horizon.get()), (TPoints{{90, 36}, {180, 54}, {270, 36}}));
    EXPECT_EQ(ShownChart(), Expected({{90, 36}, {180, 54}, {270, 36}}));  // shown as it grows
    EXPECT_TRUE(Form->StatusBar->text().startsWith(
        QStringLiteral(" Solar elevation =  36.0\u00B0    Solar azimuth = -90.0\u00B0    Horizon: "
                       "3 points.")))
        << Form->StatusBar->text().toStdString();

    Key(Qt::Key_Backspace);  // the east point goes
    Click(275, 475);         // south again, 200 px: 18, in place of 54
    Click(700, 20);          // beside the sky: nothing
    Key(Qt::Key_Up);         // the latitude keys still step
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);
    EXPECT_FALSE(Form->DrawingHorizon());
    EXPECT_FALSE(Form->ChartMenu->DrawHorizon->isChecked());
    const TPoints Drawn{{180, 18}, {270, 36}};
    EXPECT_EQ(PointsOf(Form->View.Horizon.get()), Drawn);
    EXPECT_EQ(ShownChart(), Expected(Drawn));

    SavePath = Dir.filePath(QStringLiteral("skyline.txt"));
    Choose(Form->ChartMenu->SaveHorizon);
    const THorizonRead Saved = ReadHorizonText(ReadAll(SavePath).toStdString(), "skyline.txt");
    EXPECT_EQ(Saved.Error, "");
    EXPECT_EQ(PointsOf(Saved.Profile), Drawn);

    Choose(Form->ChartMenu->ClearHorizon);
    EXPECT_EQ(Form->View.Horizon, nullptr);
    EXPECT_EQ(ShownChart(), Classic);
    LoadPath = SavePath;
    Choose(Form->ChartMenu->LoadHorizon);
    EXPECT_EQ(PointsOf(Form->View.Horizon.get()), Drawn);
    EXPECT_EQ(ShownChart(), Expected(Drawn));
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join('\n').toStdString();
}

TEST_F(HorizonMenuTest, EscapeCancelsTheDrawingAndADoubleClickEndsIt) {
    LoadPath = FileWith("ridge.txt", "azimuth elevation\n90 10\n270 10\n");
    Choose(Form->ChartMenu->LoadHorizon);
    const TPoints Loaded{{90, 10}, {270, 10}};
    ASSERT_EQ(PointsOf(Form->View.Horizon.get()), Loaded);

    Choose(Form->ChartMenu->DrawHorizon);
    Click(275, 375);
    Click(275, 125);  // north, 150 px: 36
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Form->DrawingHorizon());
    EXPECT_EQ(PointsOf(Form->View.Horizon.get()), Loaded);
    EXPECT_EQ(ShownChart(), Expected(Loaded));

    // The double click's first press adds its point; the double click ends the drawing.
    Choose(Form->ChartMenu->DrawHorizon);
    QTest::mouseDClick(Form->windowHandle(), Qt::LeftButton, {},
                       Form->Image1->mapTo(Form, QPoint(275, 375)));
    EXPECT_FALSE(Form->DrawingHorizon());
    EXPECT_EQ(PointsOf(Form->View.Horizon.get()), (TPoints{{90, 10}, {180, 54}, {270, 10}}));

    // Draw ended from the menu keeps what was drawn, as Enter does.
    Choose(Form->ChartMenu->DrawHorizon);
    Click(275, 125);
    Choose(Form->ChartMenu->DrawHorizon);
    EXPECT_FALSE(Form->DrawingHorizon());
    EXPECT_EQ(PointsOf(Form->View.Horizon.get()),
              (TPoints{{0, 36}, {90, 10}, {180, 54}, {270, 10}}));
    EXPECT_EQ(ChartLatitude, 51);
}

// Ending a drawing to which no point was added (or all were taken back) keeps the horizon as it
// was, and the status line says that nothing was drawn.
TEST_F(HorizonMenuTest, EndingADrawingWithoutPointsKeepsTheHorizonAndSaysSo) {
    const QString Unchanged = QStringLiteral(" No points drawn: the horizon is unchanged ");
    const QImage Classic = ShownChart();
    Choose(Form->ChartMenu->DrawHorizon);
    Click(275, 375);
    Click(125, 275);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Backspace);
    EXPECT_EQ(Form->View.Horizon, nullptr);  // shown as it shrinks
    Key(Qt::Key_Return);
    EXPECT_FALSE(Form->DrawingHorizon());
    EXPECT_EQ(Form->View.Horizon, nullptr);
    EXPECT_EQ(ShownChart(), Classic);
    EXPECT_EQ(Form->StatusBar->text(), Unchanged);

    LoadPath = FileWith("ridge.txt", "90 10\n270 10\n");
    Choose(Form->ChartMenu->LoadHorizon);
    const TPoints Loaded{{90, 10}, {270, 10}};
    Choose(Form->ChartMenu->DrawHorizon);
    Click(275, 125);
    Key(Qt::Key_Backspace);
    Key(Qt::Key_Enter);
    EXPECT_EQ(PointsOf(Form->View.Horizon.get()), Loaded);
    EXPECT_EQ(ShownChart(), Expected(Loaded));
    EXPECT_EQ(Form->StatusBar->text(), Unchanged);
}

// The window as the command line starts it: a horizon alone is drawn on the classic chart.
TEST_F(HorizonMenuTest, TheWindowStartedWithAHorizonShowsIt) {
    const QString Path = FileWith("ridge.txt", "90 10\n180 20\n270 10\n");
    const THelivarStart Start = HelivarStart({"--horizon", QFile::encodeName(Path).toStdString()});
    ASSERT_EQ(Start.ExitStatus, -1) << Start.Errors;
    Windows->StartWith(Start);
    EXPECT_EQ(PointsOf(Form->View.Horizon.get()), (TPoints{{90, 10}, {180, 20}, {270, 10}}));
    EXPECT_EQ(ShownChart(), Expected({{90, 10}, {180, 20}, {270, 10}}));
    EXPECT_TRUE(Form->ChartMenu->ClearHorizon->isEnabled());
    EXPECT_EQ(ChartLatitude, 51);
}

TEST_F(HorizonMenuTest, AFileThatCannotBeReadOrWrittenIsSaidAndChangesNothing) {
    LoadPath = FileWith("bad.txt", "90 10\n400 10\n");
    Choose(Form->ChartMenu->LoadHorizon);
    ASSERT_EQ(Warnings.size(), 1);
    EXPECT_EQ(Warnings.front(), QStringLiteral("The horizon was not loaded: ") + LoadPath +
                                    QStringLiteral(":2: azimuth 400 is outside 0 to 360"));
    EXPECT_EQ(Form->View.Horizon, nullptr);

    LoadPath = FileWith("ridge.txt", "0 5\n");
    Choose(Form->ChartMenu->LoadHorizon);
    LoadPath = Dir.filePath(QStringLiteral("missing.txt"));
    Choose(Form->ChartMenu->LoadHorizon);
    ASSERT_EQ(Warnings.size(), 2);
    EXPECT_TRUE(Warnings.back().contains(LoadPath)) << Warnings.back().toStdString();
    EXPECT_EQ(PointsOf(Form->View.Horizon.get()), (TPoints{{0, 5}}));  // the good one stays

    // A named pipe nobody writes to would hold the window for ever.
    LoadPath = Dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(LoadPath).constData(), 0600), 0);
    Choose(Form->ChartMenu->LoadHorizon);
    ASSERT_EQ(Warnings.size(), 3);
    EXPECT_EQ(Warnings.back(), QStringLiteral("The horizon was not loaded: ") + LoadPath +
                                   QStringLiteral(": not a regular file"));

    SavePath = Dir.filePath(QStringLiteral("no-such-folder/skyline.txt"));
    Choose(Form->ChartMenu->SaveHorizon);
    ASSERT_EQ(Warnings.size(), 4);
    EXPECT_TRUE(
        Warnings.back().startsWith(QStringLiteral("The horizon was not saved: cannot write ")))
        << Warnings.back().toStdString();
    EXPECT_TRUE(Warnings.back().contains(QStringLiteral("No such file or directory")));
    EXPECT_EQ(QDir(Dir.path())
                  .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{QStringLiteral("bad.txt"), QStringLiteral("pipe"),
                           QStringLiteral("ridge.txt")}));
}

TEST_F(HorizonMenuTest, TheHoursTableCountsTheSunOnlyAboveTheHorizon) {
    // One point: 54° all round. At 51°N the classic sun culminates at 90 - 51 + 23.44 = 62.4° in
    // June, above it; at 90 - 51 - 23.44 = 15.6° in December, below it all day.
    Choose(Form->ChartMenu->DrawHorizon);
    Click(275, 375);
    Key(Qt::Key_Enter);
    const QString Path = Dir.filePath(QStringLiteral("hours.csv"));
    Form->Dialogs.SaveTarget = [&] { return TSaveTarget{Path, TChartFile{TChartFormat::Hours}}; };
    QTest::keyClick(Form->windowHandle(), Qt::Key_S, Qt::ControlModifier);
    const QList<QByteArray> Lines = ReadAll(Path).trimmed().split('\n');
    ASSERT_EQ(Lines.size(), 8) << ReadAll(Path).toStdString();
    EXPECT_EQ(Lines[0].trimmed(),
              "date,label,sunrise,first_sun,last_sun,sunset,day_length,sun_hours");
    const QList<QByteArray> June = Lines[1].trimmed().split(',');
    const QList<QByteArray> December = Lines[7].trimmed().split(',');
    ASSERT_EQ(June.size(), 8);
    ASSERT_EQ(December.size(), 8);
    EXPECT_GT(June[7].toDouble(), 0);
    EXPECT_LT(June[7].toDouble(), June[6].toDouble());
    EXPECT_EQ(December[3], "");  // no first sun
    EXPECT_EQ(December[7], "0.0000");
    EXPECT_TRUE(Warnings.isEmpty());
}

}  // namespace
