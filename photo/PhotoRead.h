// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a photo of the sky from a JPEG or PNG file: its pixels as displayed and its EXIF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "photo/PhotoImage.h"
#include "photo/PhotoInfo.h"

// A photo of more pixels than this is decoded at a half, a quarter or an eighth of its size, the
// largest that stays within it; the decoder scales while it decodes (a JPEG by its own scaled
// decoding, PhotoReadJpeg.h, a PNG row by row, PhotoReadPng.h), so memory stays bounded. An
// interlaced PNG is the exception: it is decoded whole, then scaled.
inline constexpr uint64_t MaxDecodedPixels = 64'000'000;
// A header claiming more pixels than this is refused before anything is decoded.
inline constexpr uint64_t MaxClaimedPixels = 1'000'000'000;
// The smallest photo: its width and its height, in pixels.
inline constexpr uint32_t MinPhotoSide = 64;

struct TPhotoRead {
    TPhotoImage Image;
    TPhotoInfo Info;
    uint32_t Reduction = 1;  // file pixels per photo pixel along each side: 1, 2, 4 or 8
    std::string Error;       // "NAME: what is wrong", one line; empty when the photo was read
};

// Reads the regular file at Path; anything else (a pipe, a device, a folder) is refused without
// being read, so it can never hang. The image decoders print nothing: a fault is the one line of
// Error.
TPhotoRead ReadPhoto(const std::string& Path);

// The same for a file's bytes already in memory; Name is what messages call it.
TPhotoRead DecodePhoto(std::string_view Bytes, const std::string& Name);
