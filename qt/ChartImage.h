// SPDX-License-Identifier: GPL-3.0-or-later
// The chart image of the main window: a widget that keeps its bitmap between drawings and
// repaints it. The bitmap holds device pixels (twice as many on a HiDPI screen) while every
// coordinate the chart computes stays in logical pixels.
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
    int32_t Width() const override { return width(); }
    int32_t Height() const override { return height(); }
    void BringToFront() override { raise(); }
    TCanvas& Canvas() override;

    // The bitmap as drawn so far.
    const QImage& Bitmap();

    // Called with the pointer position in image pixels on every move over the image, with or
    // without a button held.
    std::function<void(int X, int Y)> OnMouseMove;
    // Called for a press of the left button, with its position in image pixels; true when it was
    // used. Unused presses go on to the window.
    std::function<bool(int X, int Y)> OnLeftPress;
    // Called for a release of the left button, with its position in image pixels.
    std::function<void(int X, int Y)> OnLeftRelease;
    // Called for a double click of the left button (its second press); true when it was used.
    std::function<bool()> OnLeftDoubleClick;

  protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

  private:
    void FinishDrawing();

    QImage Bitmap_;
    QPainter Painter_;
    std::optional<TQtCanvas> Canvas_;
};
