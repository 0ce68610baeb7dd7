// SPDX-License-Identifier: GPL-3.0-or-later
// An image for drawing the screen chart without a window: into a QImage for PNG, into an SVG
// generator, or anywhere a QPainter paints.
#pragma once

#include <QImage>
#include <QString>

#include "chart/ChartView.h"
#include "chart/Image.h"
#include "qt/QtCanvas.h"

class TPainterImage : public TImage {
  public:
    TPainterImage(QPainter& Painter, int32_t W, int32_t H)
        : Width_(W), Height_(H), Canvas_(Painter) {}

    void SetLeft(int32_t) override {}
    void SetTop(int32_t) override {}
    // The device is made at the chart's size; a chart that asks for another one still draws on it.
    void SetWidth(int32_t W) override { Width_ = W; }
    void SetHeight(int32_t H) override { Height_ = H; }
    int32_t Width() const override { return Width_; }
    int32_t Height() const override { return Height_; }
    void BringToFront() override {}
    TCanvas& Canvas() override { return Canvas_; }

  private:
    int32_t Width_;
    int32_t Height_;
    TQtCanvas Canvas_;
};

// The screen chart for ChartLatitude and View as a bitmap of 620 x 550 pixels (times the ratio).
QImage RenderScreenChart(const TChartView& View = {}, qreal DevicePixelRatio = 1);
