// SPDX-License-Identifier: GPL-3.0-or-later
// The chart canvas over a QPainter: the screen image, the printer page, an SVG file.
//
// Keeps the classic raster meanings the charts are written for: boxes exclude their right and
// bottom edge, MoveTo/LineTo keep a current point, TextOut places the top-left corner of a text
// cell painted in the brush colour, font sizes are points, texts are Latin-1.
#pragma once

#include <QFont>
#include <QPoint>

#include "chart/Canvas.h"

class QPainter;

class TQtCanvas : public TCanvas {
  public:
    explicit TQtCanvas(QPainter& Painter);

    void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
    void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
    void MoveTo(int32_t X, int32_t Y) override;
    void LineTo(int32_t X, int32_t Y) override;
    void Polyline(const std::vector<TIntPoint>& Points) override;
    void TextOut(int32_t X, int32_t Y, const std::string& Text) override;
    void Polygon(const std::vector<TIntPoint>& Points) override;
    void DrawRaster(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const TRaster& Raster) override;

  private:
    // QPainter state changes are not free; apply only what changed since the last call.
    void ApplyPen();
    void ApplyBrush();
    void ApplyFont();

    QPainter& Painter_;
    QPoint Current_;
    bool PenValid_ = false;
    TPen AppliedPen_;
    bool BrushValid_ = false;
    TBrush AppliedBrush_;
    bool FontValid_ = false;
    TFont AppliedFont_;
};

// 0x00BBGGRR to a QColor.
QColor ToQColor(TColor Colour);
