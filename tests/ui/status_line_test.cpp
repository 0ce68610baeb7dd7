// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's status line: every message it shows reaches assistive technology, messages
// of something done pass after a while and say where a file went, the read-out speaks compass
// degrees on a site chart and leaves with the pointer there; and the unsaved horizon is asked
// about before it is lost, at Exit or at a new place.
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <functional>
#include <vector>

#include "chart/ScreenChart.h"
#include "chart/SiteChart.h"
#include "horizon/HorizonProfile.h"
#include "qt/ChartImage.h"
#include "tests/support/WindowTest.h"
#include "ui/ChartMenu.h"
#include "ui/PlaceDialog.h"
#include "ui/SolarAccessPanel.h"
#include "ui/StatusAnnouncer.h"

namespace {

class StatusLineTest : public TActiveWindowTest {
  protected:
    void SetUp() override {
        ASSERT_TRUE(Dir.isValid());
        TActiveWindowTest::SetUp();
        Form->Dialogs.Warning = [this](const QString& Text) { Warnings << Text; };
        Form->Dialogs.HorizonFile = [this](bool, const QString&) { return HorizonPath; };
        Form->Dialogs.SaveTarget = [this](const QString&) {
            return std::optional<TSaveTarget>(
                {Dir.filePath(QStringLiteral("chart.png")), {TChartFormat::Png}});
        };
        Form->Dialogs.AccessFile = [this](bool Report, const QString&) {
            return Dir.filePath(Report ? QStringLiteral("report.pdf")
                                       : QStringLiteral("table.csv"));
        };
        Form->Dialogs.Print = [this](QPrintDialog& Dialog) {
            Dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
            Dialog.printer()->setOutputFileName(Dir.filePath(QStringLiteral("printed.pdf")));
            return true;
        };
        Form->Dialogs.Ask = [this](const QString& Question) {
            Questions << Question;
            return Answer;
        };
        Form->Dialogs.SaveChanges = [this](const QString& Question) {
            Questions << Question;
            return Choice;
        };
        HorizonPath = Dir.filePath(QStringLiteral("skyline.txt"));
    }

    static std::shared_ptr<const TSiteChart> Site(double Latitude, double Longitude,
                                                  const char* Zone) {
        return std::make_shared<const TSiteChart>(
            TSiteChartSettings{.Site = {Latitude, Longitude, 0},
                               .PlaceName = {},
                               .Zone = *LookUpZone(Zone).Zone,
                               .Year = 2027});
    }
    void ShowBerlin() {
        TChartView View = Form->View;
        View.Site = Site(52.52, 13.405, "Europe/Berlin");
        Form->ShowView(View);
    }
    void Click(int X, int Y) { QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, QPoint(X, Y)); }
    void Key(Qt::Key K) { QTest::keyClick(Form->windowHandle(), K); }
    void MovePointer(int X, int Y) {
        QMouseEvent Move(QEvent::MouseMove, QPointF(X, Y), QPointF(X, Y), QPointF(X, Y),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(Form->Image1, &Move);
    }
    // The pointer at Dx, Dy radii from the zenith the chart last published.
    void PointAt(double Dx, double Dy) {
        MovePointer(int(std::lround(ChartCenterX + Dx * ChartRadius)),
                    int(std::lround(ChartCenterY + Dy * ChartRadius)));
    }
    void LeaveChart() {
        QEvent Leave(QEvent::Leave);
        QCoreApplication::sendEvent(Form->Image1, &Leave);
    }
    QString Status() const { return Form->StatusBar->text(); }
    // Where the fixture's files go, as the status line names them.
    QString InDir(const char* Name) const {
        return QString::fromLatin1(Name) + QStringLiteral(" in ") +
               QDir::toNativeSeparators(QFileInfo(Dir.path()).absoluteFilePath());
    }

    QTemporaryDir Dir;
    QString HorizonPath;
    QStringList Warnings, Questions;
    bool Answer = true;
    TSaveChoice Choice = TSaveChoice::Cancel;
};

// Each thing the window says, through its menus, keys, clicks and its panel: the text expected
// (its start, for the ones that go on), whether it passes, and whether assistive technology was
// told of it (a text written past the one status routine would leave it told of the one before).
TEST_F(StatusLineTest, EveryMessageReachesAssistiveTechnologyAndDoneOnesPass) {
    struct TStep {
        const char* What;
        std::function<void()> Do;
        QString Starts;
        bool Passing;
    };
    const QString ReadOutHint = QStringLiteral(" Point at the chart");
    const std::vector<TStep> Steps = {
        {"draw", [&] { Form->ChartMenu->DrawHorizon->trigger(); },
         QStringLiteral(" Horizon: 0 points."), false},
        {"a point", [&] { Click(425, 275); },
         QStringLiteral(" Solar elevation =  36.0\u00B0    Solar azimuth = -90.0\u00B0    "
                        "Horizon: 1 point."),
         false},
        {"backspace", [&] { Key(Qt::Key_Backspace); }, QStringLiteral(" Horizon: 0 points."),
         false},
        {"escape", [&] { Key(Qt::Key_Escape); }, QStringLiteral(" Drawing cancelled "), true},
        {"its time is up", [&] { Form->EndPassingStatus(); }, QStringLiteral(" "), false},
        {"drawn",
         [&] {
             Form->ChartMenu->DrawHorizon->trigger();
             Click(275, 375);
             Key(Qt::Key_Return);
         },
         QStringLiteral(" Horizon drawn "), true},
        {"nothing drawn",
         [&] {
             Form->ChartMenu->DrawHorizon->trigger();
             Key(Qt::Key_Return);
         },
         QStringLiteral(" No points drawn: the horizon is unchanged "), true},
        {"horizon saved", [&] { Form->ChartMenu->SaveHorizon->trigger(); },
         QStringLiteral(" Horizon saved as ") + InDir("skyline.txt") + QStringLiteral(" "), true},
        {"chart saved", [&] { Form->ChartMenu->SaveChartAs->trigger(); },
         QStringLiteral(" Chart saved as ") + InDir("chart.png") + QStringLiteral(" "), true},
        {"copied", [&] { Form->ChartMenu->CopyChart->trigger(); },
         QStringLiteral(" Chart copied as a picture and as SVG "), true},
        {"the classic chart printing", [&] { Form->SpeedButton1->click(); },
         QStringLiteral(" Printing sun chart "), false},
        {"a site chart", [&] { ShowBerlin(); }, ReadOutHint, false},
        {"the pointer over it", [&] { PointAt(0, -0.4); },
         QStringLiteral(" Solar elevation =  54.0\u00B0    Solar azimuth =   0.0\u00B0    sun "),
         false},
        {"the pointer gone", [&] { LeaveChart(); }, ReadOutHint, false},
        {"the site chart printed", [&] { Form->SpeedButton1->click(); },
         QStringLiteral(" Sun chart printed to ") + InDir("printed.pdf") + QStringLiteral(" "),
         true},
        {"report saved",
         [&] {
             Form->ChartMenu->SolarAccess->trigger();
             Form->AccessPanel->SaveReport->click();
         },
         QStringLiteral(" Report saved as ") + InDir("report.pdf") + QStringLiteral(" "), true},
        {"table saved", [&] { Form->AccessPanel->SaveTable->click(); },
         QStringLiteral(" Table saved as ") + InDir("table.csv") + QStringLiteral(" "), true},
        {"report printed", [&] { Form->AccessPanel->PrintReport->click(); },
         QStringLiteral(" Report printed to ") + InDir("printed.pdf") + QStringLiteral(" "), true},
    };
    // Listening, as with a screen reader running.
    Form->Announcer->accessibilityActiveChanged(true);
    for (const TStep& Step : Steps) {
        SCOPED_TRACE(Step.What);
        Form->Announcer->stop();
        Step.Do();
        EXPECT_TRUE(Status().startsWith(Step.Starts)) << Status().toStdString();
        EXPECT_EQ(Form->Announcer->Told(), Status());
        EXPECT_TRUE(Form->Announcer->isActive());
        EXPECT_EQ(Form->StatusTimer->isActive(), Step.Passing);
    }
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join(QLatin1Char('\n')).toStdString();
    // The read-out takes over from a passing text at the next pointer move, its end forgotten.
    MovePointer(275, 175);
    EXPECT_FALSE(Form->StatusTimer->isActive());
}

// The classic chart reads out from south, as it always has, keeping its line when the pointer
// leaves; a site chart in compass degrees, as its scale, the Facing field and horizon files do:
// east is 90, west 270.
TEST_F(StatusLineTest, ASiteChartReadsOutCompassAzimuthAndForgetsItWhenThePointerLeaves) {
    EXPECT_EQ(Status(), QStringLiteral("."));
    MovePointer(425, 275);  // east, 150 px of 250 from the zenith: elevation 36
    const QString East =
        QStringLiteral(" Solar elevation =  36.0\u00B0    Solar azimuth = -90.0\u00B0 ");
    EXPECT_EQ(Status(), East);
    LeaveChart();
    EXPECT_EQ(Status(), East);

    ShowBerlin();
    EXPECT_FALSE(Status().startsWith(QStringLiteral(".")));
    struct TCase {
        int X, Y;
        const char* Azimuth;
    };
    // 0.6 of the radius from the zenith: elevation 36; a pixel left of north, atan(1/150).
    for (const TCase& Case :
         {TCase{150, 0, "  90.0"}, TCase{-150, 0, " 270.0"}, TCase{0, -150, "   0.0"},
          TCase{0, 150, " 180.0"}, TCase{-1, -150, " 359.6"}}) {
        ASSERT_EQ(ChartRadius, 250);
        MovePointer(ChartCenterX + Case.X, ChartCenterY + Case.Y);
        EXPECT_TRUE(Status().startsWith(QStringLiteral(" Solar elevation =  36.0\u00B0    Solar "
                                                       "azimuth =") +
                                        QString::fromLatin1(Case.Azimuth) +
                                        QStringLiteral("\u00B0 ")))
            << Status().toStdString();
    }
    LeaveChart();
    EXPECT_FALSE(Status().contains(QStringLiteral("Solar elevation")));
}

// When the sun stands at a point below the skyline, the times say that it is hidden there. In
// Berlin (52.52 N) the noon sun stands 20 degrees up due south in late January and November
// (declination -17.5), 40 degrees up in early March and October (-2.5): behind a flat skyline at
// 30 degrees the first, above it the second.
TEST_F(StatusLineTest, SunHereSaysWhenThePointLiesBehindTheSkyline) {
    ShowBerlin();
    const auto Reads = [&](double Elevation) {
        PointAt(0, (90 - Elevation) / 90);  // due south on the equidistant disc
        EXPECT_TRUE(Status().contains(QStringLiteral("sun here "))) << Status().toStdString();
        EXPECT_FALSE(Status().contains(QStringLiteral("never"))) << Status().toStdString();
        return Status().contains(QStringLiteral("behind the skyline"));
    };
    EXPECT_FALSE(Reads(20));
    TChartView View = Form->View;
    View.Horizon = std::make_shared<const THorizonProfile>(
        BuildHorizonProfile({{0, 30}, {120, 30}, {240, 30}}).Profile);
    Form->ShowView(View);
    EXPECT_TRUE(Reads(20));
    EXPECT_FALSE(Reads(40));
}

// Exit with a horizon drawn by clicks and saved nowhere asks first: Cancel stays, Discard goes,
// Save writes it and goes. A horizon saved or loaded asks nothing.
TEST_F(StatusLineTest, ExitAsksBeforeUnsavedHorizonEditsAreLost) {
    EXPECT_TRUE(Form->close());  // nothing drawn: no question
    EXPECT_TRUE(Questions.isEmpty());
    Form->show();

    Form->ChartMenu->DrawHorizon->trigger();
    Click(275, 375);
    Key(Qt::Key_Return);
    Choice = TSaveChoice::Cancel;
    EXPECT_FALSE(Form->close());
    EXPECT_EQ(Questions.size(), 1);
    EXPECT_TRUE(Form->isVisible());

    // Closing while drawing ends the drawing and asks about it too.
    Form->ChartMenu->DrawHorizon->trigger();
    Click(125, 275);
    EXPECT_FALSE(Form->close());
    EXPECT_FALSE(Form->DrawingHorizon());
    EXPECT_EQ(Form->View.Horizon->Points().size(), 2u);

    Choice = TSaveChoice::Save;
    EXPECT_TRUE(Form->close());
    EXPECT_TRUE(QFileInfo::exists(HorizonPath));
    Form->show();
    Questions.clear();
    EXPECT_TRUE(Form->close());  // saved: nothing to ask
    EXPECT_TRUE(Questions.isEmpty());
    Form->show();

    Form->ChartMenu->DrawHorizon->trigger();
    Click(425, 275);
    Key(Qt::Key_Return);
    Choice = TSaveChoice::Discard;
    EXPECT_TRUE(Form->close());
    EXPECT_EQ(Questions.size(), 1);
}

// A skyline belongs to its place: a new place asks whether to keep it, naming where it came
// from; the same place at another year does not ask.
TEST_F(StatusLineTest, ANewPlaceAsksWhetherTheHorizonGoesWithIt) {
    {
        QFile File(HorizonPath);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("0 10\n180 20\n");
    }
    ShowBerlin();
    Form->ChartMenu->LoadHorizon->trigger();
    ASSERT_NE(Form->View.Horizon, nullptr);

    const auto ChoosePlace = [&](double Latitude, double Longitude, const char* Zone, int Year) {
        Form->Dialogs.Place = [=](TPlaceDialog& Dialog) {
            TSiteChartSettings Settings = Site(Latitude, Longitude, Zone)->Settings();
            Settings.Year = Year;
            Dialog.Result = Settings;
            return true;
        };
        Form->ChartMenu->PlaceAndTime->trigger();
    };
    ChoosePlace(52.52, 13.405, "Europe/Berlin", 2028);
    EXPECT_TRUE(Questions.isEmpty());
    EXPECT_NE(Form->View.Horizon, nullptr);

    Answer = true;
    ChoosePlace(47.99, 7.85, "Europe/Berlin", 2027);
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_TRUE(Questions[0].contains(QStringLiteral("skyline.txt"))) << Questions[0].toStdString();
    EXPECT_NE(Form->View.Horizon, nullptr);

    Answer = false;
    ChoosePlace(-33.87, 151.21, "Australia/Sydney", 2027);
    EXPECT_EQ(Questions.size(), 2);
    EXPECT_EQ(Form->View.Horizon, nullptr);
    EXPECT_NEAR(Form->View.Site->Settings().Site.Latitude, -33.87, 1e-9);
}

}  // namespace
