// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the sun chart for the current latitude, the latitude's spin button and label,
// the Print, Info and Exit buttons and the status line.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

#include "chart/ChartView.h"
#include "chart/PrintedChart.h"
#include "qt/PrintJob.h"
#include "ui/WindowDialogs.h"

class QLabel;
class TChartMenu;
class TGazetteer;
class TSunHereFinder;
class QPrintDialog;
class QPrinter;
class QPushButton;
class TChartImage;
class TSpinButton;
class TStatusAnnouncer;
class THorizonSketch;
class TSolarAccessPanel;
class TPhotoActions;

// Every position set at creation comes from these, not from the size the window actually gets.
inline constexpr int32_t MainClientWidth = 780;
inline constexpr int32_t MainClientHeight = 580;

class TSunMainForm1 : public QWidget {
  public:
    explicit TSunMainForm1(QWidget* Parent = nullptr);
    ~TSunMainForm1() override;

    TChartImage* Image1;
    QPushButton* SpeedButton1;  // Print
    QPushButton* SpeedButton2;  // Info
    TSpinButton* SpinButton1;
    QPrintDialog* PrintDialog1 = nullptr;  // made by the print job when it first runs
    std::unique_ptr<QPrinter> Printer;     // likewise: asking for printers takes a moment
    QLabel* Label1;                        // the latitude
    QLabel* Label2;                        // "Latitude"
    QPushButton* ExitBtn;
    QLabel* StatusBar;

    void FormCreate();
    // A latitude step of the keys and the spin button: ShowLatitude at Step degrees north of the
    // latitude shown.
    void ChangeLatitude(double Step);
    // Key is a virtual-key code (33..40 step the latitude); modifiers make no difference.
    void FormKeyDown(uint16_t& Key, Qt::KeyboardModifiers Shift);
    void FormResize();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void ExitBtnClick();
    void Image1MouseMove(int X, int Y);

    // The print job: the dialog, then one landscape page with the printed chart.
    void PrintChart();
    // The same job for another landscape page, the Solar Access report: the dialog, then the page.
    void PrintReport(const TReportDrawing& Draw);
    // The printed chart; its DrawPrintedChart draws one page.
    TPrintedChart PrintedChart;
    // What the chart is drawn for beyond the latitude; the classic chart by default. Changed
    // through ShowView.
    TChartView View;
    // What the window asks the user through: the modal dialogs unless a test answers instead.
    TWindowDialogs Dialogs;

    // Shows NewView: a site chart at its site's latitude, the classic chart at the latitude shown.
    // Writes the latitude's label, redraws and brings the chart menu up to date.
    void ShowView(const TChartView& NewView);
    // Moves the chart to Latitude degrees north (south negative), clamped to the poles; a site
    // chart is traced again there.
    void ShowLatitude(double Latitude);

    // The context menu and the shortcuts of everything beyond the classic chart.
    TChartMenu* ChartMenu = nullptr;
    // Opens the chart menu at a point of the chart image (its own pixels).
    void PopUpChartMenu(int X, int Y);
    // The photo under the chart: From Photo in the Horizon menu, and the Photo menu.
    TPhotoActions* PhotoActions = nullptr;
    void PlaceAndTimeClick();
    void ClassicChartClick();
    void CopyChartClick();
    void SaveChartAsClick();
    void LoadHorizonClick();
    // Starts drawing the horizon by clicks on the chart, or ends it when it runs.
    void DrawHorizonClick();
    void SaveHorizonClick();
    void ClearHorizonClick();
    bool DrawingHorizon() const { return Sketch_ != nullptr; }

    // The Solar Access panel of a site chart, made when first opened; told of every redraw.
    TSolarAccessPanel* AccessPanel = nullptr;
    void SolarAccessClick();

  protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

  private:
    // The latitude shown, degrees north: the site's on a site chart. ChartLatitude is set from it.
    double Latitude_ = 51.0;
    bool PrintJobRunning_ = false;
    // The print dialog, then Job on the printer it leaves; a failure is told, the status kept.
    void RunPrintJob(const std::function<TPrintResult(QPrinter&)>& Job);
    TStatusAnnouncer* Announcer_ = nullptr;
    // The horizon being drawn by clicks; none outside Draw mode.
    std::unique_ptr<THorizonSketch> Sketch_;
    void ConnectChartMenu();
    void EndHorizonDrawing(bool Keep);
    void DropSketch();  // the drawing ends, its points kept or not by the caller
    bool AddHorizonPoint(int X, int Y);
    bool HandleDrawingKey(const QKeyEvent& Event);
    QString DrawingHint() const;
    // The gazetteer, read when the dialog first needs it; empty when it could not be read.
    const TGazetteer* Places();
    std::unique_ptr<TGazetteer> Places_;
    // The read-out's times for the site chart they were found for.
    std::shared_ptr<const TSiteChart> SunHereChart_;
    std::unique_ptr<TSunHereFinder> SunHere_;
};

extern TSunMainForm1* SunMainForm1;
