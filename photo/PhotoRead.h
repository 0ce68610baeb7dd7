// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a photo of the sky from a JPEG or PNG file: its pixels as displayed and its EXIF, within
// what a file of its size may cost (PhotoBudget.h): up to 64 megapixels as they are, larger ones
// at a half, a quarter or an eighth of their size, scaled while decoded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "photo/PhotoBudget.h"
#include "photo/PhotoImage.h"
#include "photo/PhotoInfo.h"

struct TPhotoRead {
    TPhotoImage Image;
    TPhotoInfo Info;
    uint32_t Reduction = 1;  // file pixels per photo pixel along each side: 1, 2, 4 or 8
    std::string Error;       // "NAME: what is wrong", one line; empty when the photo was read
};

// Whole: the pixels and the EXIF. InfoOnly: the EXIF alone, no pixel decoded.
enum class TPhotoPart { Whole, InfoOnly };

// Reads the regular file at Path; anything else (a pipe, a device, a folder) is refused without
// being read, so it can never hang. The image decoders print nothing and nothing is thrown: a
// fault is the one line of Error.
TPhotoRead ReadPhoto(const std::string& Path, TPhotoPart Part = TPhotoPart::Whole);

// The same for a file's bytes already in memory; Name is what messages call it. The budget is
// BudgetFor the bytes' size unless one is given.
TPhotoRead DecodePhoto(std::string_view Bytes, const std::string& Name,
                       TPhotoPart Part = TPhotoPart::Whole);
TPhotoRead DecodePhoto(std::string_view Bytes, const std::string& Name, const TPhotoBudget& Budget,
                       TPhotoPart Part = TPhotoPart::Whole);
