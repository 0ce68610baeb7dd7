// SPDX-License-Identifier: GPL-3.0-or-later
// The chart image of the main window: a widget that keeps its bitmap between drawings and
// repaints it. The bitmap holds device pixels (twice as many on a HiDPI screen) while every
// coordinate the chart computes stays in chart pixels: the image's own size, which the widget
// shows enlarged by its zoom when the window is larger than designed. The chart is drawn at the
// enlarged size, not scaled as a bitmap, and the pointer is handed on in chart pixels.
#pragma once

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <optional>

#include "chart/Image.h"
#include "qt/QtCanvas.h"

class TChartImage : public QWidget, public TImage {
  public:
    explicit TChartImage(QWidget* Parent = nullptr);
    ~TChartImage() override;

    void SetLeft(int32_t Left) override;
    void SetTop(int32_t Top) override;
    void SetWidth(int32_t Width) override;
    void SetHeight(int32_t Height) override;
    // The chart's size in chart pixels; the widget's is that times the zoom.
    int32_t Width() const override { return ChartWidth_ >= 0 ? ChartWidth_ : width(); }
    int32_t Height() const override { return ChartHeight_ >= 0 ? ChartHeight_ : height(); }
    void BringToFront() override { raise(); }
    TCanvas& Canvas() override;

    // The bitmap as drawn so far.
    const QImage& Bitmap();

    // Where chart pixel (0, 0) lies in the parent, and how many widget pixels a chart pixel
    // spans (1 or more). The chart must be drawn again after a change.
    void Place(QPoint Origin, double Zoom);
    double Zoom() const { return Zoom_; }
    // A widget pixel as the chart pixel whose drawing covers its centre, and back (rounded):
    // the same at a zoom of 1.
    QPointF ChartPoint(QPoint Widget) const;
    QPoint WidgetPoint(double X, double Y) const;

    // Called with the pointer position in chart pixels on every move over the image, with or
    // without a button held.
    std::function<void(double X, double Y)> OnMouseMove;
    // Called for a press of the left button, with its position in chart pixels; true when it was
    // used. Unused presses go on to the window.
    std::function<bool(double X, double Y)> OnLeftPress;
    // Called for a release of the left button, with its position in chart pixels.
    std::function<void(double X, double Y)> OnLeftRelease;
    // Called for a double click of the left button (its second press); true when it was used.
    std::function<bool()> OnLeftDoubleClick;
    // Called when the pointer leaves the image.
    std::function<void()> OnLeave;

  protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

  private:
    void FinishDrawing();

    QPoint Origin_{0, 0};
    double Zoom_ = 1;
    int32_t ChartWidth_ = -1;  // none set yet: the widget's
    int32_t ChartHeight_ = -1;
    double BitmapZoom_ = 1;  // what the bitmap was drawn at
    QImage Bitmap_;
    QPainter Painter_;
    std::optional<TQtCanvas> Canvas_;
};
