// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader over any bytes: never a crash; a fault in one line naming the file, or a photo
// whose pixels are as many as its size says, within the reader's limits. Inputs whose header
// claims more than a megapixel are left out: decoding a big image of noise only costs time.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "photo/ImageHeader.h"
#include "photo/PhotoRead.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view Bytes(reinterpret_cast<const char*>(Data), Size);
    const TImageHeader Header = ReadImageHeader(Bytes);
    if (uint64_t(Header.Width) * Header.Height > 1'000'000) return 0;
    const TPhotoRead Read = DecodePhoto(Bytes, "fuzz.jpg");
    if (!Read.Error.empty()) {
        if (Read.Error.rfind("fuzz.jpg: ", 0) != 0 || Read.Error.find('\n') != std::string::npos)
            std::abort();
        return 0;
    }
    const TPhotoImage& Image = Read.Image;
    if (Image.Width < 1 || Image.Height < 1 ||
        Image.Bgr.size() != size_t(Image.Width) * size_t(Image.Height) * 3 || Read.Reduction != 1)
        std::abort();
    return 0;
}
