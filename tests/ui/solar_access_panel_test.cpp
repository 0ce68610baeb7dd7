// SPDX-License-Identifier: GPL-3.0-or-later
// The Solar Access panel, driven by real mouse and key events: greyed on the classic chart, its
// figures against helivar-chart's access table for the same site, surface and horizon, its
// answer to a new tilt and to a horizon drawn by clicks, weather files that are bad or for
// another place, and saving the report and the table.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <cmath>
#include <string>
#include <vector>

#include "chart/ScreenChart.h"
#include "horizon/HorizonText.h"
#include "qt/ChartImage.h"
#include "sky/SkyProjection.h"
#include "tests/cli/ChartProcess.h"
#include "tests/irradiance/WeatherFixture.h"
#include "tests/support/WindowTest.h"
#include "ui/ChartMenu.h"
#include "ui/HelivarOptions.h"
#include "ui/MonthBarsView.h"
#include "ui/SUNMAIN2.h"
#include "ui/SolarAccessPanel.h"

namespace {

// Berlin by its coordinates, so that neither program needs the gazetteer.
const QStringList Berlin{"--latitude", "52.52",         "--longitude", "13.40",
                         "--zone",     "Europe/Berlin", "--year",      "2027"};

const QStringList Sydney{"--latitude", "-33.87",           "--longitude", "151.21",
                         "--zone",     "Australia/Sydney", "--year",      "2026"};

std::vector<std::string> Words(const QStringList& Args) {
    std::vector<std::string> Out;
    for (const QString& A : Args) Out.push_back(A.toStdString());
    return Out;
}

// helivar-chart's access table and the best surface it names on standard error.
struct TTable {
    std::vector<QList<QByteArray>> Rows;  // the months, then the year; no header
    QByteArray Csv;
    QString Best;  // "tilt 38, facing 180"
};

TTable AccessTable(const QStringList& Args) {
    const TRun Run = RunChart(Args + QStringList{"--format", "access"});
    EXPECT_EQ(Run.Status, 0) << Run.Err.toStdString();
    TTable Table;
    Table.Csv = Run.Out;
    const QList<QByteArray> Lines = ::Lines(Run.Out);
    for (qsizetype I = 1; I < Lines.size(); ++I) Table.Rows.push_back(Lines[I].split(','));
    const qsizetype At = Run.Err.indexOf("best surface: ");
    if (At >= 0)
        Table.Best = QString::fromUtf8(Run.Err.mid(At + 14, Run.Err.indexOf('\n', At) - At - 14));
    return Table;
}

class SolarAccessPanelTest : public TActiveWindowTest {
  protected:
    void SetUp() override {
        TActiveWindowTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
    }
    void StartAt(const QStringList& Args) {
        const THelivarStart Start = HelivarStart(Words(Args));
        ASSERT_EQ(Start.ExitStatus, -1) << Start.Errors;
        Windows->StartWith(Start);
    }
    // Right click on the chart, then Solar Access: as a user opens the panel.
    void OpenPanel() {
        QTest::mouseClick(Form->windowHandle(), Qt::RightButton, {},
                          Form->Image1->mapTo(Form, QPoint(560, 40)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return OpenPopup() == Form->ChartMenu->Menu; }, 2000));
        QMenu* Menu = Form->ChartMenu->Menu;
        QTest::mouseClick(Menu, Qt::LeftButton, {},
                          Menu->actionGeometry(Form->ChartMenu->SolarAccess).center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return OpenPopup() == nullptr; }, 2000));
        Panel = Form->AccessPanel;
        ASSERT_NE(Panel, nullptr);
        ASSERT_TRUE(Panel->isVisible());
        Form->Dialogs.Warning = [this](const QString& Text) { Warnings << Text; };
        Form->Dialogs.AccessFile = [this](bool Report) { return Report ? ReportPath : TablePath; };
        Form->Dialogs.WeatherFile = [this] { return WeatherPath; };
    }
    // Types a value into a field as a user does: all of it selected, then the new digits.
    static void Type(QDoubleSpinBox* Box, const QString& Value) {
        QTest::keyClick(Box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Box, Value);
    }
    // The panel's figures against the table, as exact texts where the panel writes the table's
    // decimals and within the table's rounding for the bars.
    void ExpectShows(const TTable& Table) {
        ASSERT_EQ(Table.Rows.size(), 13u);
        const QList<QByteArray>& Year = Table.Rows[12];
        EXPECT_EQ(Panel->YearAccess->text().toStdString(),
                  "Solar access of the year: " + Year[6].toStdString() + " %");
        EXPECT_EQ(Panel->Tof->text().toStdString(), "TOF: " + Year[7].toStdString() + " %");
        EXPECT_EQ(Panel->Tsrf->text().toStdString(), "TSRF: " + Year[8].toStdString() + " %");
        for (size_t M = 0; M < 12; ++M) {
            SCOPED_TRACE(M + 1);
            ASSERT_TRUE(Panel->Bars->Percent()[M]);
            EXPECT_NEAR(*Panel->Bars->Percent()[M], Table.Rows[M][6].toDouble(), 0.005);
        }
        // Without the degree signs and the compass point's letter.
        QString Best = Panel->Best->text().section(QStringLiteral(" ("), 0, 0);
        Best.remove(u'\u00B0');
        EXPECT_EQ(Best.toStdString(), ("Best orientation: " + Table.Best).toStdString());
    }
    QString Write(const QString& Name, const QByteArray& Bytes) {
        QFile File(Dir.filePath(Name));
        EXPECT_TRUE(File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size());
        return File.fileName();
    }

    QTemporaryDir Dir;
    TSolarAccessPanel* Panel = nullptr;
    QStringList Warnings;
    QString ReportPath, TablePath, WeatherPath;
};

TEST_F(SolarAccessPanelTest, GreyedWithItsReasonOnTheClassicChart) {
    QAction* Item = Form->ChartMenu->SolarAccess;
    Form->ChartMenu->Update(Form->View, Form->DrawingHorizon());
    EXPECT_FALSE(Item->isEnabled());
    EXPECT_EQ(Item->toolTip(), QStringLiteral("Needs a site chart: choose Place and Time first"));
    Item->trigger();
    EXPECT_EQ(Form->AccessPanel, nullptr);

    StartAt(Berlin);
    EXPECT_TRUE(Item->isEnabled());
    OpenPanel();
    EXPECT_EQ(Panel->Facing->value(), 180);  // towards the equator
    EXPECT_TRUE(Panel->SaveTable->isEnabled());
    // Back to the classic chart with the panel open: it says why it has nothing to show.
    Form->ClassicChartClick();
    EXPECT_FALSE(Item->isEnabled());
    EXPECT_FALSE(Panel->SaveReport->isEnabled());
    EXPECT_FALSE(Panel->SaveTable->isEnabled());
    EXPECT_FALSE(Panel->ShowsFigures());
    EXPECT_TRUE(Panel->Note->text().contains(QStringLiteral("needs a site chart")));
    EXPECT_EQ(Panel->Bars->Percent()[0], std::nullopt);
    // South of the equator the facing the user has not set turns north.
    StartAt(Sydney);
    EXPECT_EQ(Panel->Facing->value(), 0);
    EXPECT_TRUE(Panel->ShowsFigures());
}

TEST_F(SolarAccessPanelTest, FiguresAreHelivarChartsForTheSameSiteSurfaceAndHorizon) {
    const QString Horizon = Write("skyline.txt", "0 4\n90 18\n150 9\n200 26\n250 14\n300 22\n");
    StartAt(Berlin + QStringList{"--horizon", Horizon});
    OpenPanel();
    ExpectShows(AccessTable(Berlin + QStringList{"--horizon", Horizon}));

    // A new tilt, facing and albedo typed in: each answered at once, in the window's own turn.
    Type(Panel->Tilt, QStringLiteral("35"));
    Type(Panel->Facing, QStringLiteral("150"));
    Type(Panel->Albedo, QStringLiteral("0.5"));
    EXPECT_EQ(Panel->Surface(), (TSurface{35, 150, 0.5}));
    ExpectShows(AccessTable(Berlin + QStringList{"--horizon", Horizon, "--tilt", "35", "--facing",
                                                 "150", "--albedo", "0.5"}));

    // Sydney, across the equator, with the facing the user chose kept.
    Type(Panel->Tilt, QStringLiteral("20"));
    StartAt(Sydney);
    EXPECT_EQ(Panel->Facing->value(), 150);
    ExpectShows(
        AccessTable(Sydney + QStringList{"--tilt", "20", "--facing", "150", "--albedo", "0.5"}));
}

TEST_F(SolarAccessPanelTest, AHorizonDrawnByClicksIsCountedWhileItIsDrawn) {
    StartAt(Berlin);
    OpenPanel();
    Type(Panel->Tilt, QStringLiteral("30"));
    EXPECT_EQ(Panel->YearAccess->text(), QStringLiteral("Solar access of the year: 100.00 %"));

    // A wall in the south, clicked on the chart where the chart draws it.
    const auto PixelOf = [&](double Compass, double Elevation) {
        const TSkyPoint P =
            SkyProjection(Elevation, Compass - 180, {ChartCenterX, ChartCenterY, ChartRadius},
                          Form->View.Projection);
        return QPoint(int(std::lround(P.X)), int(std::lround(P.Y)));
    };
    Form->DrawHorizonClick();
    QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, PixelOf(180, 30));
    ASSERT_NE(Form->View.Horizon, nullptr);
    const QString WhileDrawing = Panel->YearAccess->text();
    EXPECT_NE(WhileDrawing, QStringLiteral("Solar access of the year: 100.00 %"));
    QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, PixelOf(100, 10));
    QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, PixelOf(260, 12));
    EXPECT_NE(Panel->YearAccess->text(), WhileDrawing);
    QTest::keyClick(Form->windowHandle(), Qt::Key_Return);
    ASSERT_FALSE(Form->DrawingHorizon());

    const QString Horizon =
        Write("drawn.txt", QByteArray::fromStdString(WriteHorizonText(*Form->View.Horizon)));
    ExpectShows(AccessTable(Berlin + QStringList{"--horizon", Horizon, "--tilt", "30"}));

    Form->ClearHorizonClick();
    EXPECT_EQ(Panel->YearAccess->text(), QStringLiteral("Solar access of the year: 100.00 %"));
}

TEST_F(SolarAccessPanelTest, WeatherFilesBadOrForAnotherPlaceAreSaidInThePanel) {
    StartAt(Berlin);
    OpenPanel();
    const QString ClearSky = Panel->YearAccess->text();
    EXPECT_EQ(Panel->Source->text(), QStringLiteral("clear sky (ASHRAE)"));
    EXPECT_FALSE(Panel->ClearWeather->isEnabled());

    std::vector<TPlainWeatherHour> Hours = QuietYear();
    for (TPlainWeatherHour& H : Hours)
        if (H.Hour >= 9 && H.Hour <= 16) H = {H.Month, H.Day, H.Hour, 300, 400, 100};
    std::string Bad = EpwText(Hours);
    // Line 20 of the file: a word for a number.
    size_t Line = 0;
    for (int I = 0; I < 19; ++I) Line = Bad.find('\n', Line) + 1;
    size_t Field = Line;
    for (int I = 0; I < 13; ++I) Field = Bad.find(',', Field) + 1;
    Bad.replace(Field, Bad.find(',', Field) - Field, "lots");
    WeatherPath = Write("bad.epw", QByteArray::fromStdString(Bad));
    QTest::mouseClick(Panel->BrowseWeather, Qt::LeftButton);
    EXPECT_TRUE(Panel->Note->isVisibleTo(Panel));
    EXPECT_TRUE(Panel->Note->text().contains(WeatherPath + ":20: "))
        << Panel->Note->text().toStdString();
    EXPECT_EQ(Panel->Source->text(), QStringLiteral("clear sky (ASHRAE)"));  // nothing lost
    EXPECT_EQ(Panel->YearAccess->text(), ClearSky);

    // Madrid's weather for Berlin: used, and said.
    WeatherPath = Write("far.epw", QByteArray::fromStdString(EpwText(Hours, 40.4, -3.7, 1)));
    QTest::mouseClick(Panel->BrowseWeather, Qt::LeftButton);
    EXPECT_EQ(Panel->Source->text(), QStringLiteral("Testville (far.epw)"));
    EXPECT_FALSE(Panel->Note->text().contains(QStringLiteral("bad.epw")));
    EXPECT_TRUE(Panel->Note->text().contains(QStringLiteral("more than 1 degree from the site")))
        << Panel->Note->text().toStdString();
    Type(Panel->Tilt, QStringLiteral("25"));
    ExpectShows(AccessTable(Berlin + QStringList{"--weather", WeatherPath, "--tilt", "25"}));

    QTest::mouseClick(Panel->ClearWeather, Qt::LeftButton);
    EXPECT_EQ(Panel->Source->text(), QStringLiteral("clear sky (ASHRAE)"));
    EXPECT_FALSE(Panel->Note->isVisibleTo(Panel));
    ExpectShows(AccessTable(Berlin + QStringList{"--tilt", "25"}));
}

TEST_F(SolarAccessPanelTest, SavesTheReportAndTheTableOrSaysWhyNot) {
    StartAt(Berlin);
    OpenPanel();
    Type(Panel->Tilt, QStringLiteral("40"));
    TablePath = Dir.filePath("access.csv");
    ReportPath = Dir.filePath("access.pdf");
    QTest::mouseClick(Panel->SaveTable, Qt::LeftButton);
    QTest::mouseClick(Panel->SaveReport, Qt::LeftButton);
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join('\n').toStdString();
    QFile Table(TablePath);
    ASSERT_TRUE(Table.open(QIODevice::ReadOnly));
    EXPECT_EQ(Table.readAll(), AccessTable(Berlin + QStringList{"--tilt", "40"}).Csv);
    const TRun Text = RunPoppler("pdftotext", {ReportPath, "-"});
    EXPECT_TRUE(Text.Out.contains("Solar access for")) << Text.Out.toStdString();
    EXPECT_TRUE(Text.Out.contains("tilt 40")) << Text.Out.toStdString();

    // A folder that is not there: said, and nothing written.
    TablePath = Dir.filePath("none/access.csv");
    ReportPath = Dir.filePath("none/access.pdf");
    QTest::mouseClick(Panel->SaveTable, Qt::LeftButton);
    QTest::mouseClick(Panel->SaveReport, Qt::LeftButton);
    ASSERT_EQ(Warnings.size(), 2);
    EXPECT_TRUE(Warnings[0].startsWith(QStringLiteral("The table was not saved: cannot write ")))
        << Warnings[0].toStdString();
    EXPECT_TRUE(Warnings[1].startsWith(QStringLiteral("The report was not saved: cannot write ")))
        << Warnings[1].toStdString();
    EXPECT_FALSE(QFile::exists(Dir.filePath("none")));
}

// Printed through the window's print dialog, the page is the report Save Report writes; a file
// that cannot be written is said and nothing is left.
TEST_F(SolarAccessPanelTest, PrintsTheReportThroughThePrintDialog) {
    StartAt(Berlin);
    OpenPanel();
    Type(Panel->Tilt, QStringLiteral("40"));
    QString PrintTo = Dir.filePath("printed.pdf");
    int Asked = 0;
    Form->Dialogs.Print = [&](QPrintDialog& Dialog) {
        ++Asked;
        Dialog.printer()->setOutputFormat(QPrinter::PdfFormat);
        Dialog.printer()->setOutputFileName(PrintTo);
        Dialog.printer()->setPageSize(QPageSize(QPageSize::A4));
        return true;
    };
    QStringList Told;
    Form->Dialogs.Warning = [&](const QString& Text) { Told << Text; };
    ASSERT_TRUE(Panel->PrintReport->isEnabled());
    QTest::mouseClick(Panel->PrintReport, Qt::LeftButton);
    EXPECT_EQ(Asked, 1);
    EXPECT_TRUE(Told.isEmpty()) << Told.join('\n').toStdString();
    ReportPath = Dir.filePath("saved.pdf");
    QTest::mouseClick(Panel->SaveReport, Qt::LeftButton);
    const TRun Printed = RunPoppler("pdftotext", {PrintTo, "-"});
    const TRun Saved = RunPoppler("pdftotext", {ReportPath, "-"});
    EXPECT_TRUE(Printed.Out.contains("tilt 40")) << Printed.Out.toStdString();
    EXPECT_EQ(Printed.Out, Saved.Out);
    const TRun Pages = RunPoppler("pdfinfo", {PrintTo});
    // One landscape page.
    EXPECT_TRUE(QString::fromUtf8(Pages.Out).contains(
        QRegularExpression(QStringLiteral("(?s)Pages: +1\n.*Page size: +842 x 595 pts"))))
        << Pages.Out.toStdString();

    PrintTo = Dir.filePath("none/printed.pdf");
    QTest::mouseClick(Panel->PrintReport, Qt::LeftButton);
    ASSERT_EQ(Told.size(), 1);
    EXPECT_TRUE(Told[0].startsWith(QStringLiteral("Helivar could not print to the file")))
        << Told[0].toStdString();
    EXPECT_FALSE(QFile::exists(Dir.filePath("none")));
}

TEST_F(SolarAccessPanelTest, UsableByKeyboardAndNamedForAssistiveTechnology) {
    StartAt(Berlin);
    OpenPanel();
    Panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Panel));
    // Mnemonics reach the fields; Tab walks the controls in reading order.
    QTest::keyClick(Panel, Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Panel->Facing);
    QTest::keyClick(Panel, Qt::Key_T, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), Panel->Tilt);
    const std::vector<QWidget*> Order{Panel->Facing,     Panel->Albedo,    Panel->BrowseWeather,
                                      Panel->SaveReport, Panel->SaveTable, Panel->PrintReport,
                                      Panel->CloseButton};
    // Clear is greyed with the clear sky, so Tab passes it.
    for (QWidget* Next : Order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Next) << Next->accessibleName().toStdString();
    }
    for (QWidget* W : Panel->findChildren<QWidget*>()) {
        if (!W->isVisibleTo(Panel) || W->focusPolicy() == Qt::NoFocus) continue;
        if (qobject_cast<QLabel*>(W) || W->parent() != Panel) continue;
        EXPECT_FALSE(W->accessibleName().isEmpty()) << W->metaObject()->className();
    }
    EXPECT_FALSE(Panel->Bars->accessibleName().isEmpty());
    EXPECT_TRUE(Panel->Bars->accessibleDescription().startsWith(QStringLiteral("Jan ")));
    EXPECT_EQ(Panel->YearAccess->accessibleName(), Panel->YearAccess->text());

    QTest::keyClick(Panel, Qt::Key_Escape);
    EXPECT_FALSE(Panel->isVisible());
    // Shown again with what changed while it was closed.
    Form->ChangeLatitude(-2);
    Form->SolarAccessClick();
    EXPECT_TRUE(Panel->isVisible());
    QStringList South = Berlin;
    South[1] = QStringLiteral("50.52");
    ExpectShows(AccessTable(South));
}

}  // namespace
