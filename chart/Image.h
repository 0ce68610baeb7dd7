// SPDX-License-Identifier: GPL-3.0-or-later
// The control the screen chart is placed on: a position, a size and a canvas over a bitmap of
// that size which the image keeps between drawings.
#pragma once

#include <cstdint>

#include "chart/Canvas.h"

class TImage {
  public:
    virtual ~TImage() = default;

    virtual void SetLeft(int32_t Left) = 0;
    virtual void SetTop(int32_t Top) = 0;
    virtual void SetWidth(int32_t Width) = 0;
    virtual void SetHeight(int32_t Height) = 0;
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    virtual void BringToFront() = 0;

    virtual TCanvas& Canvas() = 0;
};
