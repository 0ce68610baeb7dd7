// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo/PhotoReadJpeg.h"

// clang-format off
#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

#include <csetjmp>
#include <utility>
#include <vector>

namespace {

// The decoder's state; libjpeg reports a fault by error_exit, which jumps back to Decode.
struct TJpeg {
    jpeg_decompress_struct Info{};
    jpeg_error_mgr Error{};
    jpeg_progress_mgr Progress{};
    std::jmp_buf Jump;
    const TPhotoBudget* Budget = nullptr;
    bool Counting = false;  // while the scans come in
    uint64_t Samples = 0;   // decoded so far
    std::string Refusal;
};

TJpeg& StateOf(j_common_ptr Info) {
    return *reinterpret_cast<TJpeg*>(reinterpret_cast<char*>(Info) - offsetof(TJpeg, Info));
}

// Jpeg.Refusal says why. The jump skips every destructor between here and Decode, so the text is
// made, and its temporaries gone, before it.
[[noreturn]] void Refuse(TJpeg& Jpeg) {
    std::longjmp(Jpeg.Jump, 1);
}

[[noreturn]] void Fail(j_common_ptr Info) {
    TJpeg& Jpeg = StateOf(Info);
    // Beyond the memory given it (the coefficients of a progressive image), libjpeg asks for the
    // disk, which this build of it never uses.
    if (Info->err->msg_code == JERR_NO_BACKING_STORE)
        Jpeg.Refusal = "too large to read: more memory than " +
                       std::to_string(Jpeg.Budget->MemoryBytes >> 20) + " MB to decode";
    std::longjmp(Jpeg.Jump, 1);
}

// Nothing is printed: the caller says what went wrong in one line of its own.
void Quiet(j_common_ptr, int) {}
void QuietOutput(j_common_ptr) {}

// Called before each row of blocks a scan brings is decoded: the scans and the work so far.
void Progress(j_common_ptr Common) {
    TJpeg& Jpeg = StateOf(Common);
    if (!Jpeg.Counting) return;
    const jpeg_decompress_struct& Info = Jpeg.Info;
    if (Info.input_scan_number > int(Jpeg.Budget->JpegScans)) {
        Jpeg.Refusal = "too large to read: more than " + std::to_string(Jpeg.Budget->JpegScans) +
                       " scans of a progressive image";
        Refuse(Jpeg);
    }
    for (int I = 0; I < Info.comps_in_scan; ++I)
        Jpeg.Samples += uint64_t(Info.cur_comp_info[I]->width_in_blocks) *
                        uint64_t(Info.cur_comp_info[I]->v_samp_factor) * DCTSIZE2;
    if (Jpeg.Samples > Jpeg.Budget->Samples) {
        Jpeg.Refusal = TooMuchToDecode(Info.image_width, Info.image_height, *Jpeg.Budget);
        Refuse(Jpeg);
    }
}

// Inverted CMYK to blue, green, red: each ink scaled by the black.
void CmykToBgr(const uint8_t* From, uint8_t* Into, uint32_t Width) {
    for (uint32_t X = 0; X < Width; ++X, From += 4, Into += 3) {
        const int K = From[3];
        Into[2] = uint8_t(K - (((255 - From[0]) * K) >> 8));
        Into[1] = uint8_t(K - (((255 - From[1]) * K) >> 8));
        Into[0] = uint8_t(K - (((255 - From[2]) * K) >> 8));
    }
}

// Nothing in this frame needs a destructor: a long jump may leave it. What it fills lives in the
// caller's.
bool Decode(TJpeg& Jpeg, std::string_view Bytes, TOrientedRows& Rows, TDecodeResult& Result,
            std::vector<uint8_t>& Row, std::vector<uint8_t>& Bgr) {
    if (setjmp(Jpeg.Jump)) return false;
    jpeg_decompress_struct& Info = Jpeg.Info;
    jpeg_mem_src(&Info, reinterpret_cast<const unsigned char*>(Bytes.data()),
                 static_cast<unsigned long>(Bytes.size()));
    if (jpeg_read_header(&Info, TRUE) != JPEG_HEADER_OK) return false;

    TDecodeCost Cost;
    Cost.Width = Info.image_width, Cost.Height = Info.image_height;
    Cost.MaxSide = JPEG_MAX_DIMENSION;
    uint64_t Blocks = 0;  // the coefficient blocks of all components
    for (int C = 0; C < Info.num_components; ++C) {
        const jpeg_component_info& Component = Info.comp_info[C];
        const auto Up = [](uint64_t N, uint64_t M) { return (N + M - 1) / M * M; };
        Blocks += Up(Component.width_in_blocks, uint64_t(Component.h_samp_factor)) *
                  Up(Component.height_in_blocks, uint64_t(Component.v_samp_factor));
    }
    const bool Cmyk = Info.num_components == 4;
    const bool Buffered = jpeg_has_multiple_scans(&Info);
    // A single scan is decoded once, block by block; the scans of several are counted as they come.
    if (Buffered)
        Cost.HeldBytes = Blocks * sizeof(JBLOCK);
    else
        Cost.Samples = Blocks * DCTSIZE2;
    uint32_t Reduction = 0;
    {
        // Its text must not outlive this block: a later jump would leave it undestroyed.
        TScale Scale = ChooseScale(Cost, *Jpeg.Budget);
        if (!Scale.Reduction) {
            Jpeg.Refusal = std::move(Scale.Refusal);
            return false;
        }
        Reduction = Scale.Reduction;
    }

    Info.scale_num = 1;
    Info.scale_denom = Reduction;
    Info.out_color_space = Cmyk ? JCS_CMYK : JCS_EXT_BGR;
    jpeg_calc_output_dimensions(&Info);
    const uint32_t Width = Info.output_width, Height = Info.output_height;
    // libjpeg's own bound on what it holds, past the photo: the scale chosen keeps within it.
    Info.mem->max_memory_to_use =
        long(Jpeg.Budget->MemoryBytes - uint64_t(Width) * Height * 3 + (uint64_t(8) << 20));
    Row.resize(size_t(Width) * (Cmyk ? 4 : 3));
    if (Cmyk) Bgr.resize(size_t(Width) * 3);
    Rows.Start(Width, Height);
    Result.Reduction = Reduction;

    Jpeg.Counting = true;
    jpeg_start_decompress(&Info);
    Jpeg.Counting = false;
    if (Info.output_width != Width || Info.output_height != Height ||
        Info.output_components != (Cmyk ? 4 : 3))
        return false;
    while (Info.output_scanline < Height) {
        JSAMPROW Rowp = Row.data();
        const uint32_t Y = Info.output_scanline;
        if (jpeg_read_scanlines(&Info, &Rowp, 1) != 1) return false;
        if (Cmyk) {
            CmykToBgr(Row.data(), Bgr.data(), Width);
            Rows.Put(Y, Bgr.data());
        } else {
            Rows.Put(Y, Row.data());
        }
    }
    // Whatever follows the image is not read.
    jpeg_abort_decompress(&Info);
    return true;
}

}  // namespace

TDecodeResult DecodeJpeg(std::string_view Bytes, const TPhotoBudget& Budget, TOrientedRows& Rows) {
    TJpeg Jpeg;
    Jpeg.Budget = &Budget;
    Jpeg.Info.err = jpeg_std_error(&Jpeg.Error);
    Jpeg.Error.error_exit = Fail;
    Jpeg.Error.emit_message = Quiet;
    Jpeg.Error.output_message = QuietOutput;
    Jpeg.Progress.progress_monitor = Progress;
    TDecodeResult Result;
    std::vector<uint8_t> Row, Bgr;
    // Set up inside the jump's reach: a failure to set up is a failure to decode.
    struct TDestroy {
        TJpeg& Jpeg;
        bool Created = false;
        ~TDestroy() {
            if (Created) jpeg_destroy_decompress(&Jpeg.Info);
        }
    } Destroy{Jpeg};
    if (setjmp(Jpeg.Jump)) return {0, Jpeg.Refusal};
    jpeg_create_decompress(&Jpeg.Info);
    Destroy.Created = true;
    Jpeg.Info.progress = &Jpeg.Progress;
    if (!Decode(Jpeg, Bytes, Rows, Result, Row, Bgr)) return {0, Jpeg.Refusal};
    return Result;
}
