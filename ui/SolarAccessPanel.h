// SPDX-License-Identifier: GPL-3.0-or-later
// The Solar Access panel of the main window: a dialog beside the chart that tells what the
// chart's horizon costs a surface in sunlight. The surface (tilt, compass facing, albedo) and
// the source (the clear sky, or a weather file) are chosen here; the site, its clock and year and
// the horizon are the chart's. It shows the twelve months as bars, the year's solar access, TOF,
// TSRF and the best orientation, and saves the report page (PDF) and the access table (CSV)
// through the same routine as helivar-chart.
//
// The year's sky is kept between updates (TSolarAccessCache), so a new tilt, facing or horizon
// point is answered at once; while the panel is hidden it only notes that the chart changed.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "chart/ChartView.h"
#include "irradiance/Surface.h"
#include "qt/PrintJob.h"
#include "ui/WindowDialogs.h"

class QDoubleSpinBox;
class QLabel;
class QPushButton;
class TMonthBarsView;
struct TSolarAccess;
struct TWeatherYear;

class TSolarAccessPanel : public QDialog {
  public:
    // Asks the user through Dialogs, the window's, which outlive the panel.
    TSolarAccessPanel(const TWindowDialogs& Dialogs, QWidget* Parent);
    ~TSolarAccessPanel() override;

    // The chart the window shows: its site chart and horizon (a classic chart has no solar
    // access). Called whenever the window redraws the chart.
    void ChartChanged(const TChartView& View);

    QDoubleSpinBox* Tilt;    // degrees from horizontal, 0 to 90
    QDoubleSpinBox* Facing;  // compass degrees (from north through east) of the downslope
    QDoubleSpinBox* Albedo;  // the ground's reflectance, 0 to 1
    QLabel* Source;          // "clear sky (ASHRAE)" or the weather file's place and name
    QPushButton* BrowseWeather;
    QPushButton* ClearWeather;  // back to the clear sky
    QLabel* Note;               // what is wrong or odd: no site, a weather file's fault or place
    TMonthBarsView* Bars;
    QLabel* YearAccess;  // "Solar access of the year: 87.12 %"
    QLabel* Tof;         // "TOF: 96.40 %"
    QLabel* Tsrf;        // "TSRF: 83.98 %"
    QLabel* Best;        // "Best orientation: tilt 38°, facing 180°"
    QPushButton* SaveReport;
    QPushButton* SaveTable;
    QPushButton* PrintReport;  // greyed until the window gives PrintPage
    QPushButton* CloseButton;

    // The surface the panel's fields give.
    TSurface Surface() const;
    // Whether it shows a year's figures: not without a site chart.
    bool ShowsFigures() const;
    // The chart's view with the panel's weather: what the report and the table are made from.
    TChartView AccessView() const;

    void BrowseWeatherClick();
    void ClearWeatherClick();
    void SaveReportClick();
    void SaveTableClick();
    void PrintReportClick();

    // Prints one landscape page through the window's print dialog; set by the window.
    std::function<void(const TReportDrawing&)> PrintPage;

  protected:
    void showEvent(QShowEvent* Event) override;

  private:
    void Refresh();
    // The year's figures, or dashes for none.
    void ShowFigures(const TSolarAccess* Access);
    void ShowNote();
    void Save(bool Report);

    const TWindowDialogs& Dialogs_;
    TChartView View_;
    std::shared_ptr<const TWeatherYear> Weather_;  // none: the clear sky
    QString WeatherError_;                         // the last weather file's fault, one line
    QString WeatherWarning_;                       // its missing hours, one line
    // The year's sky kept between updates, and the year shown; apart, because the irradiance
    // layer's sky samples and the site chart's must not meet in a file that includes this.
    struct TSums;
    std::unique_ptr<TSums> Sums_;
    bool Stale_ = true;  // the chart changed while the panel was hidden
    // The facing follows the site's hemisphere until the user sets it.
    bool FacingChosen_ = false;
    bool SettingFacing_ = false;
};
