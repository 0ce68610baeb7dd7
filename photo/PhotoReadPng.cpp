// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo/PhotoReadPng.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace {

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

// The photo being summed, one output row at a time.
struct TReduce {
    uint32_t Reduction = 1;
    uint32_t Width = 0, Height = 0;  // the file's
    std::vector<uint8_t> Rows;       // one file row, blue, green, red; an interlaced file's all
    std::vector<uint32_t> Sums;      // one output row's sums, three a pixel
    cv::Mat* Out = nullptr;

    // File row Y, its pixels at Row.
    void Add(uint32_t Y, const uint8_t* Row) {
        const uint32_t OutWidth = uint32_t(Out->cols);
        for (uint32_t X = 0; X < Width; ++X) {
            uint32_t* S = &Sums[size_t(X / Reduction) * 3];
            const uint8_t* P = &Row[size_t(X) * 3];
            S[0] += P[0], S[1] += P[1], S[2] += P[2];
        }
        const bool BlockEnds = (Y + 1) % Reduction == 0 || Y + 1 == Height;
        if (!BlockEnds) return;
        const uint32_t Rows = Y % Reduction + 1;
        uint8_t* Into = Out->ptr(int(Y / Reduction));
        for (uint32_t X = 0; X < OutWidth; ++X) {
            const uint32_t Columns = std::min(Reduction, Width - X * Reduction);
            const uint32_t Count = Rows * Columns;
            for (int C = 0; C < 3; ++C) {
                uint32_t& S = Sums[size_t(X) * 3 + size_t(C)];
                Into[size_t(X) * 3 + size_t(C)] = uint8_t((S + Count / 2) / Count);
                S = 0;
            }
        }
    }
};

// Decodes with libpng, which reports a fault by a long jump back here: nothing in this frame
// needs a destructor, what it fills lives in the caller's.
bool Decode(png_structp Png, png_infop Info, TSource& Source, TReduce& Reduce,
            std::vector<png_bytep>& RowStarts) {
    if (setjmp(png_jmpbuf(Png))) return false;
    png_set_read_fn(Png, &Source, ReadBytes);
    png_read_info(Png, Info);
    const bool Interlaced = png_get_interlace_type(Png, Info) != PNG_INTERLACE_NONE;
    if (Interlaced) png_set_interlace_handling(Png);
    png_set_expand(Png);
    png_set_strip_16(Png);
    png_set_strip_alpha(Png);
    png_set_gray_to_rgb(Png);
    png_set_bgr(Png);
    png_read_update_info(Png, Info);
    Reduce.Width = png_get_image_width(Png, Info);
    Reduce.Height = png_get_image_height(Png, Info);
    const size_t RowBytes = size_t(Reduce.Width) * 3;
    if (png_get_rowbytes(Png, Info) != RowBytes) return false;
    const uint32_t R = Reduce.Reduction;
    Reduce.Out->create(int((Reduce.Height + R - 1) / R), int((Reduce.Width + R - 1) / R), CV_8UC3);
    Reduce.Sums.assign(size_t(Reduce.Out->cols) * 3, 0);
    if (!Interlaced) {
        Reduce.Rows.resize(RowBytes);
        for (uint32_t Y = 0; Y < Reduce.Height; ++Y) {
            png_read_row(Png, Reduce.Rows.data(), nullptr);
            Reduce.Add(Y, Reduce.Rows.data());
        }
        return true;
    }
    Reduce.Rows.resize(RowBytes * Reduce.Height);
    RowStarts.resize(Reduce.Height);
    for (uint32_t Y = 0; Y < Reduce.Height; ++Y) RowStarts[Y] = &Reduce.Rows[RowBytes * Y];
    png_read_image(Png, RowStarts.data());
    for (uint32_t Y = 0; Y < Reduce.Height; ++Y) Reduce.Add(Y, RowStarts[Y]);
    return true;
}

}  // namespace

bool DecodePng(std::string_view Bytes, uint32_t Reduction, cv::Mat& Out) {
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Warn);
    if (!Png) return false;
    png_infop Info = png_create_info_struct(Png);
    TSource Source{Bytes, 0};
    TReduce Reduce;
    Reduce.Reduction = Reduction < 1 ? 1 : Reduction;
    Reduce.Out = &Out;
    std::vector<png_bytep> RowStarts;
    const bool Read = Info && Decode(Png, Info, Source, Reduce, RowStarts);
    png_destroy_read_struct(&Png, Info ? &Info : nullptr, nullptr);
    if (!Read) Out.release();
    return Read;
}
