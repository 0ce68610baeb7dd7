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
class TChartTool;
class THorizonDrawTool;
class QTimer;

// How long a status message stays: a reading or a tool's hint until the next one, a message of
// something done (saved, cancelled) for a few seconds, then the current tool's hint again.
enum class TStatusLife { Kept, Passing };

// The window as designed, and its smallest size: every position set at creation comes from these,
// and a larger window moves the buttons and the status line with its right and bottom edges.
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
    // The read-out: the sky under the pointer, and on a site chart when the sun stands there.
    void Image1MouseMove(double X, double Y);
    // The read-out's reading of the sky at X, Y: " Solar elevation = ...    Solar azimuth = ...° "
    // (from south on the classic chart, compass degrees on a site chart); empty beside the sky.
    QString SkyReadingText(double X, double Y) const;

    // The one writer of the status line: shows Text and tells assistive technology. A Passing
    // text gives way to the current tool's hint after a few seconds.
    void ShowStatus(const QString& Text, TStatusLife Life = TStatusLife::Kept);
    // Ends a Passing text now, as its timer does.
    void EndPassingStatus();
    // Runs the Passing text's end; idle while none shows.
    QTimer* StatusTimer = nullptr;
    // Tells assistive technology what the status line says.
    TStatusAnnouncer* Announcer = nullptr;

    // The chart's current tool: the read-out unless another was taken up.
    TChartTool& Tool() const { return *Tool_; }
    bool UsingTool(const TChartTool& Tool) const { return Tool_ == &Tool; }
    // Makes Tool the current one (the one before it ends, kept), with its pointer and hint.
    void TakeTool(TChartTool& Tool);
    // The current tool ends, kept, and the read-out is current again.
    void EndTool();
    // The current tool stops, keeping nothing, and the read-out is current again.
    void CancelTool();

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
    bool DrawingHorizon() const;
    // Whether the horizon shown holds points drawn by clicks that no file holds yet.
    bool HorizonUnsaved() const;

    // The Solar Access panel of a site chart, made when first opened; told of every redraw.
    TSolarAccessPanel* AccessPanel = nullptr;
    void SolarAccessClick();

  protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    // Asks before unsaved horizon edits are lost.
    void closeEvent(QCloseEvent* Event) override;

  private:
    // The latitude shown, degrees north: the site's on a site chart. ChartLatitude is set from it.
    double Latitude_ = 51.0;
    bool PrintJobRunning_ = false;
    // The print dialog, offering FileName for a PDF file, then Job on the printer it leaves; a
    // failure is told, the status kept. Done, unless empty, starts the line that says where the
    // job went.
    void RunPrintJob(const QString& FileName, const std::function<TPrintResult(QPrinter&)>& Job,
                     const QString& Done);
    QString PrintFileName_;  // what the last job offered
    // The read-out, current when no other tool is; the horizon drawn by clicks.
    std::unique_ptr<TChartTool> ReadOut_;
    std::unique_ptr<THorizonDrawTool> Drawing_;
    TChartTool* Tool_ = nullptr;
    // The horizon last saved or loaded: edits beyond it are unsaved.
    std::shared_ptr<const THorizonProfile> SavedHorizon_;
    // Places the controls for a client area of W x H, at least the designed one, and the chart
    // at the largest zoom the room beside them allows; true when the chart must be drawn again.
    bool LayOut(int32_t W, int32_t H);
    void ConnectChartMenu();
    // Asks to save unsaved horizon edits: false when the user would rather keep them here.
    bool HorizonEditsSettled();
    // The gazetteer, read when the dialog first needs it; empty when it could not be read.
    const TGazetteer* Places();
    std::unique_ptr<TGazetteer> Places_;
    // The read-out's times for the site chart they were found for.
    std::shared_ptr<const TSiteChart> SunHereChart_;
    std::unique_ptr<TSunHereFinder> SunHere_;
};

extern TSunMainForm1* SunMainForm1;
