// SPDX-License-Identifier: GPL-3.0-or-later
// A JPEG decoded by libjpeg-turbo, scaled by its own decoding (a half, a quarter, an eighth along
// each side) as far as the budget needs, so only the smaller photo is ever held. The scale comes
// from the size the decoder reads; a progressive JPEG's coefficients, held whole while its scans
// come in, count against the memory, its scans and their work against the limits of the budget.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "photo/OrientedRows.h"
#include "photo/PhotoBudget.h"

struct TDecodeResult {
    uint32_t Reduction = 0;  // file pixels per photo pixel along each side; 0 when not decoded
    std::string Refusal;     // why not, when the image is fine but beyond the budget; empty when
                             // the decoder gave up on a damaged image
};

// The photo is ceil(width / Reduction) x ceil(height / Reduction) as stored, put into Rows; gray
// JPEGs come out as colour, CMYK and YCCK ones (stored inverted, as Adobe writes them) are turned
// to colour by their black. A damaged scan the decoder reads past is a photo still.
TDecodeResult DecodeJpeg(std::string_view Bytes, const TPhotoBudget& Budget, TOrientedRows& Rows);
