// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MonthBarsView.h"

#include <QPainter>
#include <QStringList>

#include "chart/PrintedChart.h"
#include "qt/QtCanvas.h"
#include "report/AccessReport.h"
#include "report/MonthBars.h"
#include "solar/U_Mathe.h"

namespace {

// Logical pixels per grid unit: the bars' texts (7 and 8 grid units) come out near the
// window's own 13 pixels.
constexpr double PixelsPerUnit = 1.5;
// Room around the plot in grid units: the scale's figures on the left, the names below.
constexpr double LeftRoom = 34, TopRoom = 10, RightRoom = 6, BottomRoom = 16;

std::array<std::string, 12> MonthNames() {
    std::array<std::string, 12> Names;
    for (size_t M = 0; M < Names.size(); ++M) Names[M] = ReportMonthName(int32_t(M + 1));
    return Names;
}

}  // namespace

TMonthBarsView::TMonthBarsView(QWidget* Parent) : QWidget(Parent) {
    setMinimumSize(480, 190);
    setAccessibleName(QStringLiteral("Solar access by month"));
    SetPercent({});
}

void TMonthBarsView::SetPercent(const std::array<std::optional<double>, 12>& Percent) {
    Percent_ = Percent;
    const std::array<std::string, 12> Names = MonthNames();
    QStringList Values;
    for (size_t M = 0; M < Percent_.size(); ++M)
        Values << QString::fromStdString(
            Names[M] + " " + (Percent_[M] ? FormatReal(*Percent_[M], 1, 1) + " %" : "none"));
    setAccessibleDescription(Values.join(QStringLiteral(", ")));
    update();
}

void TMonthBarsView::paintEvent(QPaintEvent* /*Event*/) {
    QPainter Painter(this);
    Painter.fillRect(rect(), Qt::white);
    TQtCanvas Canvas(Painter);
    Canvas.TextEncoding = TTextEncoding::Utf8;
    // A page exactly one print grid at PixelsPerUnit, so the grid's corner is the widget's.
    const TPageGrid Grid(
        {PrintGridWidth * PixelsPerUnit, PrintGridHeight * PixelsPerUnit, double(logicalDpiY())});
    const TBarPlot Plot{LeftRoom, TopRoom, width() / PixelsPerUnit - RightRoom,
                        height() / PixelsPerUnit - BottomRoom};
    DrawMonthBars(Canvas, Grid, Plot, Percent_, MonthNames());
}
