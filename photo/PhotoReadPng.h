// SPDX-License-Identifier: GPL-3.0-or-later
// A PNG decoded into a photo Reduction times smaller along each side, every photo pixel the mean
// of the file's Reduction x Reduction block (the blocks of the last row and column cut short by
// the image's edge). Row by row: what is held is the smaller photo and a row, never the file's
// whole image; an interlaced PNG's passes go straight into the photo, read smaller with the sums
// of its blocks beside it. The scale comes from the size libpng reads, its work (every pixel
// decoded) and memory against the budget; chunks other than the image's own are skipped unread.
#pragma once

#include <string_view>

#include "photo/OrientedRows.h"
#include "photo/PhotoBudget.h"
#include "photo/PhotoReadJpeg.h"

// Gray, palette, 16-bit and alpha PNGs come out as 8-bit colour, their alpha dropped.
TDecodeResult DecodePng(std::string_view Bytes, const TPhotoBudget& Budget, TOrientedRows& Rows);
