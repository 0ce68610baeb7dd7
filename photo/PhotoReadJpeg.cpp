// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo/PhotoReadJpeg.h"

#include <turbojpeg.h>

#include <memory>

namespace {

struct TFreeDecoder {
    void operator()(void* Handle) const { tjDestroy(Handle); }
};
using TDecoder = std::unique_ptr<void, TFreeDecoder>;

// The decoder's verdict: a warning (data it skipped or guessed) still leaves a photo.
bool Decoded(tjhandle Handle, int Result) {
    return Result == 0 || tjGetErrorCode(Handle) == TJERR_WARNING;
}

// Inverted CMYK to blue, green, red: each ink scaled by the black.
void CmykToBgr(const cv::Mat& Cmyk, cv::Mat& Bgr) {
    Bgr.create(Cmyk.rows, Cmyk.cols, CV_8UC3);
    for (int Y = 0; Y < Cmyk.rows; ++Y) {
        const uint8_t* From = Cmyk.ptr<uint8_t>(Y);
        uint8_t* Into = Bgr.ptr<uint8_t>(Y);
        for (int X = 0; X < Cmyk.cols; ++X, From += 4, Into += 3) {
            const int K = From[3];
            Into[2] = uint8_t(K - (((255 - From[0]) * K) >> 8));
            Into[1] = uint8_t(K - (((255 - From[1]) * K) >> 8));
            Into[0] = uint8_t(K - (((255 - From[2]) * K) >> 8));
        }
    }
}

}  // namespace

bool DecodeJpeg(std::string_view Bytes, uint32_t Reduction, cv::Mat& Out) {
    Out.release();
    const TDecoder Handle(tjInitDecompress());
    if (!Handle) return false;
    const auto* Data = reinterpret_cast<const unsigned char*>(Bytes.data());
    const auto Size = static_cast<unsigned long>(Bytes.size());
    int Width = 0, Height = 0, Subsampling = 0, Colours = 0;
    if (tjDecompressHeader3(Handle.get(), Data, Size, &Width, &Height, &Subsampling, &Colours) != 0)
        return false;
    const tjscalingfactor Scale{1, int(Reduction < 1 ? 1 : Reduction)};
    const int OutWidth = TJSCALED(Width, Scale), OutHeight = TJSCALED(Height, Scale);
    const bool Cmyk = Colours == TJCS_CMYK || Colours == TJCS_YCCK;
    cv::Mat Pixels(OutHeight, OutWidth, Cmyk ? CV_8UC4 : CV_8UC3);
    const int Result =
        tjDecompress2(Handle.get(), Data, Size, Pixels.data, OutWidth, int(Pixels.step[0]),
                      OutHeight, Cmyk ? TJPF_CMYK : TJPF_BGR, 0);
    if (!Decoded(Handle.get(), Result)) return false;
    if (Cmyk)
        CmykToBgr(Pixels, Out);
    else
        Out = std::move(Pixels);
    return true;
}
