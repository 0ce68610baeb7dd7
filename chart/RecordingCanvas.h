// SPDX-License-Identifier: GPL-3.0-or-later
// A canvas that draws nothing and writes one text line per drawing call instead, with the pen,
// brush and font in force: the "ops" text of helivar-chart, and what the tests compare.
#pragma once

#include <string>

#include "chart/Canvas.h"
#include "chart/Image.h"

class TRecordingCanvas : public TCanvas {
  public:
    void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
    void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) override;
    void MoveTo(int32_t X, int32_t Y) override;
    void LineTo(int32_t X, int32_t Y) override;
    void TextOut(int32_t X, int32_t Y, const std::string& Text) override;
    void Polygon(const std::vector<TIntPoint>& Points) override;
    // "raster X1 Y1 X2 Y2 WIDTH HEIGHT sum=HHHHHHHH", the sum FNV-1a over the pixels' bytes.
    void DrawRaster(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const TRaster& Raster) override;

    // Every line so far, each ending in "\n"; texts in UTF-8.
    const std::string& Ops() const { return Ops_; }
    void Clear() { Ops_.clear(); }

  private:
    void Box(const char* Kind, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    std::string Ops_;
};

// An image without pixels whose canvas records.
class TRecordingImage : public TImage {
  public:
    void SetLeft(int32_t Left) override { Left_ = Left; }
    void SetTop(int32_t Top) override { Top_ = Top; }
    void SetWidth(int32_t Width) override { Width_ = Width; }
    void SetHeight(int32_t Height) override { Height_ = Height; }
    int32_t Left() const { return Left_; }
    int32_t Top() const { return Top_; }
    int32_t Width() const override { return Width_; }
    int32_t Height() const override { return Height_; }
    void BringToFront() override {}
    TRecordingCanvas& Canvas() override { return Canvas_; }

  private:
    int32_t Left_ = 0, Top_ = 0, Width_ = 0, Height_ = 0;
    TRecordingCanvas Canvas_;
};
