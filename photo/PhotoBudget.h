// SPDX-License-Identifier: GPL-3.0-or-later
// What reading one photo may cost, and the scale it is read at within that. The decoders report
// what the file's image is and what decoding it holds and does (not a header read beforehand,
// which a file can contradict further on); ChooseScale takes the scale from that or refuses.
#pragma once

#include <cstdint>
#include <string>

struct TPhotoBudget {
    // A photo of more pixels is read at a half, a quarter or an eighth of its size, the largest
    // that stays within it.
    uint64_t DecodedPixels = 64'000'000;
    // An image of more pixels is refused.
    uint64_t ImagePixels = 1'000'000'000;
    // The photo as read and what the decoder holds beside it, in bytes.
    uint64_t MemoryBytes = uint64_t(256) << 20;
    // Samples (one colour of one pixel) the decoder may decode, every pass or scan counted.
    uint64_t Samples = 0;
    // Scans of a progressive JPEG, as libjpeg-turbo limits them for hostile files.
    uint32_t JpegScans = 500;
    uint64_t FileBytes = 0;  // the file's size, for the messages
};

// The budget for a file of FileBytes: time grows with the file, so a big photo may take longer
// than a small one, but a small file never claims the work of a big one.
TPhotoBudget BudgetFor(uint64_t FileBytes);

// The smallest photo: its width and its height, in pixels.
inline constexpr uint32_t MinPhotoSide = 64;

// What decoding a file's image costs, as its decoder reports it.
struct TDecodeCost {
    uint32_t Width = 0, Height = 0;  // the file's image
    uint32_t MaxSide = 0;            // the decoder's own limit on either side
    uint64_t HeldBytes = 0;          // held whatever the scale (a progressive JPEG's coefficients)
    uint64_t PixelBytes = 3;         // per pixel of the photo as read, scaled
    uint64_t ReducedPixelBytes = 3;  // the same when it is read smaller than the file's image
    uint64_t Samples = 0;            // the decoding's work known beforehand
};

struct TScale {
    uint32_t Reduction = 0;  // 1, 2, 4 or 8; 0 when refused
    std::string Refusal;     // why, for "NAME: " to lead
};

// The refusal of an image whose decoding would take more work than Budget allows.
std::string TooMuchToDecode(uint32_t Width, uint32_t Height, const TPhotoBudget& Budget);

TScale ChooseScale(const TDecodeCost& Cost, const TPhotoBudget& Budget);

// The photo's size as read at Reduction: ceil(Side / Reduction).
inline uint32_t ReducedSide(uint32_t Side, uint32_t Reduction) {
    return (Side + Reduction - 1) / Reduction;
}
