// SPDX-License-Identifier: GPL-3.0-or-later
// What a JPEG or PNG file's bytes are before any pixel is decoded: its kind and whether its data
// ends as the format ends. Its size is the decoder's to say (PhotoBudget.h): a file can state one
// size here and another where the decoder reads it.
#pragma once

#include <cstdint>
#include <string_view>

enum class TImageKind { Unknown, Jpeg, Png };

struct TImageHeader {
    TImageKind Kind = TImageKind::Unknown;
    bool Complete = false;  // JPEG: an end-of-image marker after the scan; PNG: the IEND chunk
};

TImageHeader ReadImageHeader(std::string_view Bytes);
