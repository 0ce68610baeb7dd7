// SPDX-License-Identifier: GPL-3.0-or-later
#include "PhotoRead.h"

#include <cstring>
#include <opencv2/core.hpp>

#include "ErrorText.h"
#include "ImageHeader.h"
#include "PhotoReadJpeg.h"
#include "PhotoReadPng.h"
#include "QuotedText.h"
#include "RegularFile.h"

namespace {

// No photo file is bigger: a gigapixel compressed is a few hundred megabytes.
constexpr uint64_t MaxPhotoFileBytes = uint64_t(1) << 30;

uint32_t ReductionFor(uint64_t Width, uint64_t Height) {
    uint32_t Reduction = 1;
    while (Reduction < 8 &&
           ((Width + Reduction - 1) / Reduction) * ((Height + Reduction - 1) / Reduction) >
               MaxDecodedPixels)
        Reduction *= 2;
    return Reduction;
}

// Turns the stored pixels as EXIF orientation 1 to 8 says, to the photo as displayed.
cv::Mat Oriented(cv::Mat Stored, int32_t Orientation) {
    cv::Mat Shown;
    switch (Orientation) {
        case 2:
            cv::flip(Stored, Shown, 1);
            return Shown;
        case 3:
            cv::rotate(Stored, Shown, cv::ROTATE_180);
            return Shown;
        case 4:
            cv::flip(Stored, Shown, 0);
            return Shown;
        case 5:
            cv::transpose(Stored, Shown);
            return Shown;
        case 6:
            cv::rotate(Stored, Shown, cv::ROTATE_90_CLOCKWISE);
            return Shown;
        case 7:
            cv::transpose(Stored, Shown);
            cv::flip(Shown, Shown, -1);
            return Shown;
        case 8:
            cv::rotate(Stored, Shown, cv::ROTATE_90_COUNTERCLOCKWISE);
            return Shown;
        default:
            return Stored;
    }
}

TPhotoRead Fault(const std::string& Name, const std::string& What) {
    TPhotoRead Read;
    Read.Error = ShownName(Name) + ": " + What;
    return Read;
}

}  // namespace

TPhotoRead DecodePhoto(std::string_view Bytes, const std::string& Name) {
    if (Bytes.empty()) return Fault(Name, "empty, not an image");
    const TImageHeader Header = ReadImageHeader(Bytes);
    if (Header.Kind == TImageKind::Unknown) return Fault(Name, "not a JPEG or PNG image");
    const uint64_t Pixels = uint64_t(Header.Width) * Header.Height;
    if (Pixels > MaxClaimedPixels)
        return Fault(Name, "too large: its header claims " + std::to_string(Header.Width) + " x " +
                               std::to_string(Header.Height) + " pixels, more than 1 gigapixel");
    if (!Header.Complete) return Fault(Name, "truncated: the file ends before the image does");
    if (Header.Width < MinPhotoSide || Header.Height < MinPhotoSide)
        return Fault(Name, std::to_string(Header.Width) + " x " + std::to_string(Header.Height) +
                               " pixels, under the 64 x 64 a photo needs");

    TPhotoRead Read;
    Read.Info = ReadPhotoInfo(Bytes);
    Read.Reduction = ReductionFor(Header.Width, Header.Height);
    cv::Mat Stored;
    const bool Decoded = Header.Kind == TImageKind::Png ? DecodePng(Bytes, Read.Reduction, Stored)
                                                        : DecodeJpeg(Bytes, Read.Reduction, Stored);
    if (!Decoded) return Fault(Name, "cannot be decoded: a damaged image");
    const cv::Mat Shown = Oriented(Stored, Read.Info.Orientation);
    Stored.release();

    Read.Image.Width = Shown.cols;
    Read.Image.Height = Shown.rows;
    Read.Image.Bgr.resize(size_t(Shown.cols) * size_t(Shown.rows) * 3);
    for (int Y = 0; Y < Shown.rows; ++Y)
        std::memcpy(Read.Image.Row(Y), Shown.ptr(Y), size_t(Shown.cols) * 3);
    return Read;
}

TPhotoRead ReadPhoto(const std::string& Path) {
    if (Path.empty()) return Fault("photo", "the photo's name is empty");
    TRegularFile File(Path);
    if (File.Fd() < 0 && File.Error() == 0) return Fault(Path, File.Problem());
    if (File.Fd() < 0) return Fault(Path, "cannot open: " + ErrorText(File.Error()));
    if (File.Size() > MaxPhotoFileBytes) return Fault(Path, "too large: more than 1 GiB");

    std::string Bytes;
    Bytes.reserve(size_t(File.Size()));
    if (!File.ReadAll(Bytes, size_t(File.Size())))
        return Fault(Path, "cannot read: " + ErrorText(File.Error()));
    return DecodePhoto(Bytes, Path);
}
