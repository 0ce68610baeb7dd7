// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo/OrientedRows.h"

#include <sys/mman.h>

#include <cstring>

namespace {

constexpr uintptr_t HugePage = uintptr_t(2) << 20;

}  // namespace

TOrientedRows::TOrientedRows(TPhotoImage& Into, int32_t Orientation)
    : Into_(Into), Orientation_(Orientation >= 1 && Orientation <= 8 ? Orientation : 1) {}

void TOrientedRows::Start(uint32_t Width, uint32_t Height) {
    // 5 to 8 turn the photo a quarter: its rows are the stored columns.
    const bool Turned = Orientation_ >= 5;
    const int64_t W = Width, H = Height;
    const int64_t Shown = Turned ? H : W;  // the displayed width
    Into_.Width = int32_t(Shown);
    Into_.Height = int32_t(Turned ? W : H);
    const size_t Bytes = size_t(W) * size_t(H) * 3;
    Into_.Bgr.clear();
    Into_.Bgr.reserve(Bytes);
    // A big photo in large pages: touching it then costs a fault a 2 MB, not one a 4 KB.
    if (Bytes >= HugePage) {
        const auto Start = (uintptr_t(Into_.Bgr.data()) + HugePage - 1) & ~(HugePage - 1);
        const auto End = (uintptr_t(Into_.Bgr.data()) + Bytes) & ~(HugePage - 1);
        if (End > Start) ::madvise(reinterpret_cast<void*>(Start), End - Start, MADV_HUGEPAGE);
    }
    Into_.Bgr.resize(Bytes);
    Width_ = Width;
    // Displayed (U, V) of stored (X, Y), as the offset of its first byte.
    const auto Offset = [&](int64_t U, int64_t V) { return (V * Shown + U) * 3; };
    switch (Orientation_) {
        case 2:  // mirrored left to right
            Origin_ = Offset(W - 1, 0), StepX_ = -3, StepY_ = Shown * 3;
            break;
        case 3:  // turned half round
            Origin_ = Offset(W - 1, H - 1), StepX_ = -3, StepY_ = -Shown * 3;
            break;
        case 4:  // mirrored top to bottom
            Origin_ = Offset(0, H - 1), StepX_ = 3, StepY_ = -Shown * 3;
            break;
        case 5:  // mirrored along the diagonal from the top left
            Origin_ = 0, StepX_ = Shown * 3, StepY_ = 3;
            break;
        case 6:  // turned a quarter clockwise
            Origin_ = Offset(H - 1, 0), StepX_ = Shown * 3, StepY_ = -3;
            break;
        case 7:  // mirrored along the other diagonal
            Origin_ = Offset(H - 1, W - 1), StepX_ = -Shown * 3, StepY_ = -3;
            break;
        case 8:  // turned a quarter counter-clockwise
            Origin_ = Offset(0, W - 1), StepX_ = -Shown * 3, StepY_ = 3;
            break;
        default:
            Origin_ = 0, StepX_ = 3, StepY_ = Shown * 3;
            break;
    }
}

void TOrientedRows::Put(uint32_t Y, const uint8_t* Row) {
    if (StepX_ == 3) {
        std::memcpy(At(0, Y), Row, size_t(Width_) * 3);
        return;
    }
    uint8_t* Into = At(0, Y);
    for (uint32_t X = 0; X < Width_; ++X, Into += StepX_, Row += 3) {
        Into[0] = Row[0], Into[1] = Row[1], Into[2] = Row[2];
    }
}
