// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader over any bytes: never a crash; a fault in one line naming the file, or a photo
// within the reader's limits. The limits are the reader's own, made small (a megapixel read, the
// work of ten), so that a header claiming a huge image is bounded by the reader as it is for a
// user, and many inputs run in a replay's seconds.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "photo/PhotoRead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
    TPhotoBudget Budget = BudgetFor(Size);
    Budget.DecodedPixels = 1'000'000;
    Budget.Samples = 30'000'000;
    Budget.MemoryBytes = uint64_t(32) << 20;
    const TPhotoRead Read = DecodePhoto(Bytes, "fuzz.jpg", Budget);
    if (!Read.Error.empty()) {
        if (Read.Error.rfind("fuzz.jpg: ", 0) != 0 || Read.Error.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    const TPhotoImage& Image = Read.Image;
    const uint32_t R = Read.Reduction;
    // Both sides of the file's image are at least 64, so the photo's at least 64 / R.
    const int32_t Least = int32_t(MinPhotoSide / R);
    if ((R != 1 && R != 2 && R != 4 && R != 8) || Image.Width < Least || Image.Height < Least ||
        uint64_t(Image.Width) * uint64_t(Image.Height) > Budget.DecodedPixels ||
        Image.Bgr.size() != size_t(Image.Width) * size_t(Image.Height) * 3)
        std::abort();
    return 0;
}
