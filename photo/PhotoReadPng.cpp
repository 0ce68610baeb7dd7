// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo/PhotoReadPng.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

// The widest and tallest image libpng reads by default.
constexpr uint32_t MaxPngSide = 1'000'000;

struct TSource {
    std::string_view Bytes;
    size_t At = 0;
};

void ReadBytes(png_structp Png, png_bytep Into, png_size_t Count) {
    TSource& Source = *static_cast<TSource*>(png_get_io_ptr(Png));
    if (Count > Source.Bytes.size() - Source.At) png_error(Png, "truncated");
    std::memcpy(Into, Source.Bytes.data() + Source.At, Count);
    Source.At += Count;
}

// Nothing is printed: the caller says what went wrong in one line of its own.
void Fail(png_structp Png, png_const_charp) {
    png_longjmp(Png, 1);
}
void Warn(png_structp, png_const_charp) {}

// What the decoding fills; it lives outside the frame a long jump leaves.
struct TPngState {
    uint32_t Reduction = 1;
    uint32_t Width = 0, Height = 0;  // the file's
    uint32_t OutWidth = 0, OutHeight = 0;
    std::vector<uint8_t> Row;    // one file row (or pass row), blue, green, red
    std::vector<uint8_t> Out;    // one photo row
    std::vector<uint32_t> Sums;  // a plain file's: one photo row's sums, three a pixel
    std::vector<uint16_t>
        Grid;  // an interlaced file's: every photo pixel's sums (at most 64 x 255)
    std::string Refusal;
};

// The mean of each block from its sums, rounded; Rows x the block's columns pixels were summed.
template <typename TSum>
void PutMeans(TPngState& S, TOrientedRows& Rows, uint32_t Y, uint32_t RowsSummed, TSum* Sums) {
    for (uint32_t X = 0; X < S.OutWidth; ++X) {
        const uint32_t Columns = std::min(S.Reduction, S.Width - X * S.Reduction);
        const uint32_t Count = RowsSummed * Columns;
        for (int C = 0; C < 3; ++C) {
            TSum& Sum = Sums[size_t(X) * 3 + size_t(C)];
            S.Out[size_t(X) * 3 + size_t(C)] = uint8_t((uint32_t(Sum) + Count / 2) / Count);
            Sum = 0;
        }
    }
    Rows.Put(Y, S.Out.data());
}

// File row Y of a plain PNG, its pixels in S.Row.
void AddRow(TPngState& S, TOrientedRows& Rows, uint32_t Y) {
    if (S.Reduction == 1) {
        Rows.Put(Y, S.Row.data());
        return;
    }
    const uint8_t* P = S.Row.data();
    for (uint32_t X = 0, Block = 0; X < S.Width; ++Block) {
        uint32_t* Sum = &S.Sums[size_t(Block) * 3];
        for (const uint32_t End = std::min(S.Width, X + S.Reduction); X < End; ++X, P += 3)
            Sum[0] += P[0], Sum[1] += P[1], Sum[2] += P[2];
    }
    if ((Y + 1) % S.Reduction == 0 || Y + 1 == S.Height)
        PutMeans(S, Rows, Y / S.Reduction, Y % S.Reduction + 1, S.Sums.data());
}

// Row PassRow of Adam7 pass Pass, its pixels in S.Row.
void AddPassRow(TPngState& S, TOrientedRows& Rows, int Pass, uint32_t PassRow) {
    const uint32_t Y = PNG_ROW_FROM_PASS_ROW(PassRow, Pass);
    const uint32_t Columns = PNG_PASS_COLS(S.Width, Pass);
    for (uint32_t I = 0; I < Columns; ++I) {
        const uint32_t X = PNG_COL_FROM_PASS_COL(I, Pass);
        const uint8_t* P = &S.Row[size_t(I) * 3];
        if (S.Reduction == 1) {
            uint8_t* Into = Rows.At(X, Y);
            Into[0] = P[0], Into[1] = P[1], Into[2] = P[2];
            continue;
        }
        uint16_t* Sum = &S.Grid[(size_t(Y / S.Reduction) * S.OutWidth + X / S.Reduction) * 3];
        Sum[0] = uint16_t(Sum[0] + P[0]), Sum[1] = uint16_t(Sum[1] + P[1]),
        Sum[2] = uint16_t(Sum[2] + P[2]);
    }
}

// Decodes with libpng, which reports a fault by a long jump back here: nothing in this frame
// needs a destructor.
bool Decode(png_structp Png, png_infop Info, TSource& Source, const TPhotoBudget& Budget,
            TPngState& S, TOrientedRows& Rows) {
    if (setjmp(png_jmpbuf(Png))) return false;
    png_set_read_fn(Png, &Source, ReadBytes);
    // The size is read whatever it is, to be judged below; the chunks beside the image (text,
    // profiles, EXIF, which Exiv2 reads on its own) are skipped without being inflated.
    png_set_user_limits(Png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    png_set_chunk_malloc_max(Png, 1 << 20);
    png_set_keep_unknown_chunks(Png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(Png, Info);
    S.Width = png_get_image_width(Png, Info);
    S.Height = png_get_image_height(Png, Info);
    const bool Interlaced = png_get_interlace_type(Png, Info) != PNG_INTERLACE_NONE;

    TDecodeCost Cost;
    Cost.Width = S.Width, Cost.Height = S.Height;
    Cost.MaxSide = MaxPngSide;
    Cost.HeldBytes = uint64_t(S.Width) * 3 * 2 + uint64_t(S.Width) * 4 * 3;
    Cost.ReducedPixelBytes = Interlaced ? 3 + 3 * sizeof(uint16_t) : 3;
    Cost.Samples = uint64_t(S.Width) * S.Height * 3;
    {
        // Its text must not outlive this block: a later jump would leave it undestroyed.
        TScale Scale = ChooseScale(Cost, Budget);
        if (!Scale.Reduction) {
            S.Refusal = std::move(Scale.Refusal);
            return false;
        }
        S.Reduction = Scale.Reduction;
    }

    png_set_expand(Png);
    png_set_strip_16(Png);
    png_set_strip_alpha(Png);
    png_set_gray_to_rgb(Png);
    png_set_bgr(Png);
    png_read_update_info(Png, Info);
    const size_t RowBytes = size_t(S.Width) * 3;
    if (png_get_rowbytes(Png, Info) != RowBytes) return false;
    const uint32_t R = S.Reduction;
    S.OutWidth = ReducedSide(S.Width, R), S.OutHeight = ReducedSide(S.Height, R);
    Rows.Start(S.OutWidth, S.OutHeight);
    S.Row.resize(RowBytes);
    S.Out.resize(size_t(S.OutWidth) * 3);
    if (!Interlaced) {
        if (R > 1) S.Sums.assign(size_t(S.OutWidth) * 3, 0);
        for (uint32_t Y = 0; Y < S.Height; ++Y) {
            png_read_row(Png, S.Row.data(), nullptr);
            AddRow(S, Rows, Y);
        }
        return true;
    }
    // Without libpng's own interlace handling, which would hold the whole image: each pass's
    // rows come as they are stored, libpng skipping a pass that has no pixels.
    if (R > 1) S.Grid.assign(size_t(S.OutWidth) * S.OutHeight * 3, 0);
    for (int Pass = 0; Pass < 7; ++Pass) {
        if (PNG_PASS_COLS(S.Width, Pass) == 0) continue;
        const uint32_t PassRows = PNG_PASS_ROWS(S.Height, Pass);
        for (uint32_t Y = 0; Y < PassRows; ++Y) {
            png_read_row(Png, S.Row.data(), nullptr);
            AddPassRow(S, Rows, Pass, Y);
        }
    }
    if (R > 1)
        for (uint32_t Y = 0; Y < S.OutHeight; ++Y)
            PutMeans(S, Rows, Y, std::min(R, S.Height - Y * R),
                     &S.Grid[size_t(Y) * S.OutWidth * 3]);
    return true;
}

}  // namespace

TDecodeResult DecodePng(std::string_view Bytes, const TPhotoBudget& Budget, TOrientedRows& Rows) {
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Warn);
    if (!Png) return {};
    png_infop Info = png_create_info_struct(Png);
    TSource Source{Bytes, 0};
    TPngState State;
    bool Read = false;
    try {
        Read = Info && Decode(Png, Info, Source, Budget, State, Rows);
    } catch (...) {
        png_destroy_read_struct(&Png, Info ? &Info : nullptr, nullptr);
        throw;
    }
    png_destroy_read_struct(&Png, Info ? &Info : nullptr, nullptr);
    if (!Read) return {0, State.Refusal};
    return {State.Reduction, {}};
}
