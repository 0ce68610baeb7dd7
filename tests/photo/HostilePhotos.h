// SPDX-License-Identifier: GPL-3.0-or-later
// Small files that claim or hold far more image than they are worth, made on the spot: each is
// well under a megabyte, each would cost a naive reader seconds and gigabytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct THostilePhoto {
    const char* Name;   // a file name, its extension the format
    std::string Bytes;  // the file
    const char* Fault;  // what the refusal names; none when it is read, scaled, within the budget
};

// A PNG's bytes from its chunks: type and data each, the signature and the CRCs added.
std::string PngFromChunks(const std::vector<std::pair<std::string, std::string>>& Chunks);

// A PNG's image header: Width x Height of 1-bit gray (8-bit colour with Colour), Adam7 with
// Interlaced.
std::string PngHeader(uint32_t Width, uint32_t Height, bool Interlaced = false,
                      bool Colour = false);

// A small JPEG's header (progressive or not) up to its first scan's header, its frame saying
// Width x Height, then Scans - 1 more copies of that scan's header and the end of the image: no
// scan has any data.
std::string JpegHeaderOnly(bool Progressive, uint32_t Width, uint32_t Height, int Scans);

// The hostile files: a PNG whose second image header, after its data, says it is small; a PNG
// of 31000 x 31000 interlaced; a PNG 15 million pixels wide; a progressive JPEG of 65000 x
// 15000 that is its header only; a progressive JPEG of 4000 x 3000 with 5000 empty scans; a
// baseline JPEG of 65000 x 15000 with no data.
std::vector<THostilePhoto> HostilePhotos();

// Small files at the edge of what the reader takes, for the benchmarks: a PNG of 11500 x 11500
// 1-bit gray (the most decoding a small file may ask) and one of 8000 x 8000 colour (the most
// photo held, 64 megapixels read whole).
std::vector<THostilePhoto> CostliestPhotos();
