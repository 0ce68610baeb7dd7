// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the sun chart for the current latitude, the latitude's spin button and label,
// the Print, Info and Exit buttons and the status line.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "ChartFile.h"
#include "PrintedChart.h"

class QLabel;
class TChartMenu;
class TGazetteer;
class TPlaceDialog;
class TSunHereFinder;
class QPrintDialog;
class QPrinter;
class QPushButton;
class TChartImage;
class TSpinButton;
class TStatusAnnouncer;
class THorizonProfile;
class THorizonSketch;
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
    // The only way the latitude changes: clamps to the poles, writes the label, redraws.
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
    // Shows the print dialog modally and answers whether to print; tests answer in its place.
    std::function<bool(QPrintDialog&)> ExecutePrintDialog;
    // The printed chart; its DrawPrintedChart draws one page.
    TPrintedChart PrintedChart;
    // What the chart is drawn for beyond the latitude; the classic chart by default.
    TChartView View;

    // The context menu and the shortcuts of everything beyond the classic chart.
    TChartMenu* ChartMenu = nullptr;
    // The photo under the chart: From Photo in the Horizon menu, and the Photo menu.
    TPhotoActions* PhotoActions = nullptr;
    // Draws View at Latitude: a site chart at its own latitude, or the classic chart.
    void ShowChart(const TChartView& NewView, double Latitude);
    void SetProjection(TProjection Projection);
    void SetLayout(TChartLayout Layout);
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

    // Where Save Chart As writes and as what: asks with a file dialog; tests answer in its place.
    struct TSaveTarget {
        QString Path;
        TChartFile File;
    };
    std::function<std::optional<TSaveTarget>()> AskSaveTarget;
    // The horizon file to load (ForSaving false) or to save: asks with a file dialog; tests answer
    // in its place. Empty when the user cancelled.
    std::function<QString(bool ForSaving)> AskHorizonFile;
    // Shows the dialog modally and answers whether it was accepted; tests answer in its place.
    std::function<bool(TPlaceDialog&)> ExecutePlaceDialog;
    // Tells the user what went wrong; a warning box unless a test listens in its place.
    std::function<void(const QString&)> ShowWarning;

  protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

  private:
    double Latitude_ = 51.0;
    bool PrintJobRunning_ = false;
    void Warn(const QString& Message);
    TStatusAnnouncer* Announcer_ = nullptr;
    // The horizon being drawn by clicks; none outside Draw mode.
    std::unique_ptr<THorizonSketch> Sketch_;
    void ShowHorizon(const THorizonProfile& Profile);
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
