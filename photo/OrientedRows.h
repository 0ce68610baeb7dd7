// SPDX-License-Identifier: GPL-3.0-or-later
// The photo as displayed, filled from the stored image a row or a pixel at a time: each stored
// pixel goes straight to where the EXIF orientation shows it, so the photo is held once, never
// a stored copy beside a turned one.
#pragma once

#include <cstdint>

#include "photo/PhotoImage.h"

class TOrientedRows {
  public:
    // Orientation 1 to 8 as EXIF numbers them; anything else counts as 1.
    TOrientedRows(TPhotoImage& Into, int32_t Orientation);

    // The stored image as read is Width x Height: the photo is made (all black) to match it.
    void Start(uint32_t Width, uint32_t Height);
    // Where stored pixel (X, Y) shows: three bytes, blue, green, red.
    uint8_t* At(uint32_t X, uint32_t Y) const {
        return Into_.Bgr.data() + Origin_ + int64_t(X) * StepX_ + int64_t(Y) * StepY_;
    }
    // Stored row Y, its Width pixels blue, green, red.
    void Put(uint32_t Y, const uint8_t* Row);

  private:
    TPhotoImage& Into_;
    int32_t Orientation_;
    uint32_t Width_ = 0;
    int64_t Origin_ = 0, StepX_ = 0, StepY_ = 0;  // bytes
};
