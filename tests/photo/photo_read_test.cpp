// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <png.h>
#include <sys/stat.h>
#include <turbojpeg.h>

#include <algorithm>
#include <cmath>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <optional>
#include <string>
#include <vector>

#include "photo/OrientedRows.h"
#include "photo/PhotoFault.h"
#include "photo/PhotoRead.h"
#include "photo/PhotoReadJpeg.h"
#include "photo/PhotoReadPng.h"
#include "tests/photo/ExifWriting.h"
#include "tests/photo/HostilePhotos.h"
#include "tests/photo/TempFolder.h"

namespace {

// A photo with a different colour in each corner's 8 x 8 pixels: blue top left, green top right,
// red bottom left, white bottom right, grey elsewhere (BGR).
cv::Mat CornerPhoto(int Width, int Height) {
    cv::Mat Photo(Height, Width, CV_8UC3, cv::Scalar(128, 128, 128));
    Photo(cv::Rect(0, 0, 8, 8)) = cv::Scalar(255, 0, 0);
    Photo(cv::Rect(Width - 8, 0, 8, 8)) = cv::Scalar(0, 255, 0);
    Photo(cv::Rect(0, Height - 8, 8, 8)) = cv::Scalar(0, 0, 255);
    Photo(cv::Rect(Width - 8, Height - 8, 8, 8)) = cv::Scalar(255, 255, 255);
    return Photo;
}

std::string Encoded(const cv::Mat& Photo, const char* Extension) {
    std::vector<uint8_t> Bytes;
    cv::imencode(Extension, Photo, Bytes);
    return std::string(Bytes.begin(), Bytes.end());
}

// The blue, green, red of the photo's pixel.
std::vector<int> PixelAt(const TPhotoImage& Image, int X, int Y) {
    const uint8_t* P = Image.Row(Y) + 3 * X;
    return {P[0], P[1], P[2]};
}

// Whether the colour is near the one given (JPEG moves it a little).
bool Near(const std::vector<int>& Bgr, int B, int G, int R) {
    return std::abs(Bgr[0] - B) < 40 && std::abs(Bgr[1] - G) < 40 && std::abs(Bgr[2] - R) < 40;
}

TEST(PhotoRead, ReadsJpegAndPngAsStored) {
    const TTempFolder Folder;
    for (const char* Extension : {".jpg", ".png"}) {
        SCOPED_TRACE(Extension);
        const TPhotoRead Read = ReadPhoto(Folder.Write(std::string("photo") + Extension,
                                                       Encoded(CornerPhoto(120, 80), Extension)));
        ASSERT_EQ(Read.Error, "");
        EXPECT_EQ(Read.Image.Width, 120);
        EXPECT_EQ(Read.Image.Height, 80);
        EXPECT_EQ(Read.Reduction, 1u);
        EXPECT_TRUE(Near(PixelAt(Read.Image, 2, 2), 255, 0, 0));
        EXPECT_TRUE(Near(PixelAt(Read.Image, 117, 2), 0, 255, 0));
        EXPECT_TRUE(Near(PixelAt(Read.Image, 2, 77), 0, 0, 255));
        EXPECT_FALSE(Read.Info.Taken.has_value());
        EXPECT_FALSE(Read.Info.Latitude.has_value());
    }
}

// Orientation 6: the stored top row is the displayed right-hand column (turned a quarter
// clockwise for display), so the stored top-left corner shows at the top right.
TEST(PhotoRead, AppliesExifOrientationAndReadsTimeAndPlace) {
    const std::string Jpeg =
        WithExif(Encoded(CornerPhoto(120, 80), ".jpg"), [](Exiv2::ExifData& Exif) {
            Exif["Exif.Image.Orientation"] = uint16_t(6);
            Exif["Exif.Photo.DateTimeOriginal"] = "2026:06:21 12:30:05";
            Exif["Exif.Photo.OffsetTimeOriginal"] = "-03:30";
            Exif["Exif.GPSInfo.GPSLatitudeRef"] = "S";
            Exif["Exif.GPSInfo.GPSLatitude"] = Exiv2::RationalValue();
            Exif["Exif.GPSInfo.GPSLatitude"].setValue("33/1 52/1 1200/100");
            Exif["Exif.GPSInfo.GPSLongitudeRef"] = "E";
            Exif["Exif.GPSInfo.GPSLongitude"] = Exiv2::RationalValue();
            Exif["Exif.GPSInfo.GPSLongitude"].setValue("151/1 12/1 36/1");
            Exif["Exif.GPSInfo.GPSAltitude"] = Exiv2::RationalValue();
            Exif["Exif.GPSInfo.GPSAltitude"].setValue("58/1");
        });
    const TPhotoRead Read = DecodePhoto(Jpeg, "exif.jpg");
    ASSERT_EQ(Read.Error, "");
    EXPECT_EQ(Read.Info.Orientation, 6);
    ASSERT_EQ(Read.Image.Width, 80);
    ASSERT_EQ(Read.Image.Height, 120);
    EXPECT_TRUE(Near(PixelAt(Read.Image, 77, 2), 255, 0, 0));    // stored top left
    EXPECT_TRUE(Near(PixelAt(Read.Image, 77, 117), 0, 255, 0));  // stored top right
    EXPECT_TRUE(Near(PixelAt(Read.Image, 2, 2), 0, 0, 255));     // stored bottom left

    ASSERT_TRUE(Read.Info.Taken.has_value());
    EXPECT_EQ(Read.Info.Taken->Year, 2026);
    EXPECT_EQ(Read.Info.Taken->Month, 6);
    EXPECT_EQ(Read.Info.Taken->Day, 21);
    EXPECT_EQ(Read.Info.Taken->Hour, 12);
    EXPECT_EQ(Read.Info.Taken->Minute, 30);
    EXPECT_EQ(Read.Info.Taken->Second, 5);
    EXPECT_EQ(Read.Info.UtcOffsetMinutes, -210);
    ASSERT_TRUE(Read.Info.Latitude && Read.Info.Longitude && Read.Info.Altitude);
    EXPECT_NEAR(*Read.Info.Latitude, -(33 + 52 / 60.0 + 12 / 3600.0), 1e-9);
    EXPECT_NEAR(*Read.Info.Longitude, 151 + 12 / 60.0 + 36 / 3600.0, 1e-9);
    EXPECT_NEAR(*Read.Info.Altitude, 58, 1e-9);
}

// Beyond 64 megapixels the decoder reads at a half, a quarter or an eighth of the size.
TEST(PhotoRead, ReadsAHugePhotoScaled) {
    const cv::Mat Photo(8200, 8000, CV_8UC3, cv::Scalar(200, 150, 100));
    const TPhotoRead Read = DecodePhoto(Encoded(Photo, ".jpg"), "huge.jpg");
    ASSERT_EQ(Read.Error, "");
    EXPECT_EQ(Read.Reduction, 2u);
    EXPECT_EQ(Read.Image.Width, 4000);
    EXPECT_EQ(Read.Image.Height, 4100);
    EXPECT_TRUE(Near(PixelAt(Read.Image, 2000, 2000), 200, 150, 100));
}

// A PNG written a row at a time, so that a photo of any size costs the test only its rows (and,
// flat, little on disk):
// Width x Height pixels of BitDepth (8 or 16) bits, colour or gray with alpha, each row from Row,
// interlaced or not.
template <typename TRow>
std::string PngByRows(uint32_t Width, uint32_t Height, int BitDepth, bool Colour, TRow Row,
                      bool Interlaced = false) {
    std::string Bytes;
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = png_create_info_struct(Png);
    png_set_write_fn(
        Png, &Bytes,
        [](png_structp P, png_bytep Data, png_size_t Size) {
            static_cast<std::string*>(png_get_io_ptr(P))
                ->append(reinterpret_cast<char*>(Data), Size);
        },
        nullptr);
    png_set_IHDR(Png, Info, Width, Height, BitDepth,
                 Colour ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_GRAY_ALPHA,
                 Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(Png, 1);
    png_write_info(Png, Info);
    const int Passes = png_set_interlace_handling(Png);
    std::vector<uint8_t> Bytes8(size_t(Width) * 3 * 2);
    for (int Pass = 0; Pass < Passes; ++Pass)
        for (uint32_t Y = 0; Y < Height; ++Y) {
            Row(Y, Bytes8);
            png_write_row(Png, Bytes8.data());
        }
    png_write_end(Png, Info);
    png_destroy_write_struct(&Png, &Info);
    return Bytes;
}

// A PNG beyond 64 megapixels is read at half size, the aspect kept (an odd side rounds up, its
// last pixels the mean of what the edge leaves), each pixel the mean of its 2 x 2 block: rows
// that alternate black and white come out grey.
TEST(PhotoRead, ReadsAHugePngScaledRowByRow) {
    const uint32_t Width = 8201, Height = 8001;  // 65.6 megapixels
    const std::string Rgb = PngByRows(Width, Height, 8, true, [&](uint32_t Y, auto& Row) {
        for (uint32_t X = 0; X < Width; ++X) {
            uint8_t* P = &Row[size_t(X) * 3];  // red, green, blue
            if (Y < 100) {
                P[0] = P[1] = P[2] = Y % 2 ? 255 : 0;
            } else {
                P[0] = X < Width / 2 ? 200 : 10, P[1] = 100, P[2] = X < Width / 2 ? 30 : 220;
            }
        }
    });
    const TPhotoRead Read = DecodePhoto(Rgb, "huge.png");
    ASSERT_EQ(Read.Error, "");
    EXPECT_EQ(Read.Reduction, 2u);
    EXPECT_EQ(Read.Image.Width, 4101);
    EXPECT_EQ(Read.Image.Height, 4001);
    EXPECT_LE(uint64_t(Read.Image.Width) * uint64_t(Read.Image.Height),
              TPhotoBudget{}.DecodedPixels);
    EXPECT_EQ(PixelAt(Read.Image, 10, 10), (std::vector<int>{128, 128, 128}));
    EXPECT_EQ(PixelAt(Read.Image, 1000, 2000), (std::vector<int>{30, 100, 200}));
    EXPECT_EQ(PixelAt(Read.Image, 4000, 2000), (std::vector<int>{220, 100, 10}));
    EXPECT_EQ(PixelAt(Read.Image, 4100, 4000), (std::vector<int>{220, 100, 10}));

    // 16 bits of gray with alpha: the alpha dropped, the gray kept in all three colours.
    const std::string Gray = PngByRows(Width, Height, 16, false, [&](uint32_t, auto& Row) {
        for (uint32_t X = 0; X < Width; ++X) {
            uint8_t* P = &Row[size_t(X) * 4];  // gray then alpha, big-endian
            P[0] = 0x40, P[1] = 0x00, P[2] = 0x10, P[3] = 0x00;
        }
    });
    const TPhotoRead GrayRead = DecodePhoto(Gray, "huge-gray.png");
    ASSERT_EQ(GrayRead.Error, "");
    EXPECT_EQ(GrayRead.Image.Width, 4101);
    EXPECT_EQ(PixelAt(GrayRead.Image, 2000, 2000), (std::vector<int>{64, 64, 64}));
}

// The big-endian 16 or 32 bits at At set to Value.
void Patch(std::string& Bytes, size_t At, uint32_t Value, int Size) {
    for (int K = 0; K < Size; ++K) Bytes[At + K] = char(Value >> (8 * (Size - 1 - K)) & 0xFF);
}

std::string JpegBomb() {
    std::string Jpeg = Encoded(CornerPhoto(120, 80), ".jpg");
    const size_t Sof = Jpeg.find("\xFF\xC0");
    Patch(Jpeg, Sof + 5, 65000, 2);
    Patch(Jpeg, Sof + 7, 65000, 2);
    return Jpeg;
}

std::string PngBomb() {
    return PngFromChunks({{"IHDR", PngHeader(100000, 100000)},
                          {"IDAT", std::string("\x78\x9C\x03\0\0\0\0\x01", 8)},
                          {"IEND", ""}});
}

// A scene with edges and gradients in every colour, so that any difference in decoding shows.
cv::Mat Scene(int Width, int Height) {
    cv::Mat Photo(Height, Width, CV_8UC3);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X) {
            uint8_t* P = Photo.ptr<uint8_t>(Y, X);
            P[0] = uint8_t(X * 255 / Width);
            P[1] = uint8_t((X / 7 + Y / 5) % 2 ? 220 : 30);
            P[2] = uint8_t(Y * 255 / Height);
        }
    return Photo;
}

// The same scene as a CMYK JPEG, inks inverted as Adobe stores them.
std::string CmykJpeg(const cv::Mat& Bgr) {
    std::vector<uint8_t> Cmyk(size_t(Bgr.total()) * 4);
    for (size_t I = 0; I < Bgr.total(); ++I) {
        const uint8_t* P = Bgr.ptr<uint8_t>() + 3 * I;
        const uint8_t K = std::max({P[0], P[1], P[2]});  // inverted black: the brightest ink
        Cmyk[4 * I] = P[2], Cmyk[4 * I + 1] = P[1], Cmyk[4 * I + 2] = P[0], Cmyk[4 * I + 3] = K;
    }
    tjhandle Handle = tjInitCompress();
    unsigned char* Out = nullptr;
    unsigned long Size = 0;
    const int Result = tjCompress2(Handle, Cmyk.data(), Bgr.cols, 0, Bgr.rows, TJPF_CMYK, &Out,
                                   &Size, TJSAMP_444, 90, 0);
    std::string Bytes = Result == 0 ? std::string(reinterpret_cast<char*>(Out), Size) : "";
    tjFree(Out);
    tjDestroy(Handle);
    return Bytes;
}

// The stored image a decoder gives for a budget that has it read Width x Height at 1/Reduction;
// empty when it refuses.
template <typename TDecoder>
cv::Mat DecodedAt(TDecoder Decoder, const std::string& Bytes, int Width, int Height,
                  uint32_t Reduction) {
    TPhotoBudget Budget = BudgetFor(Bytes.size());
    Budget.DecodedPixels = uint64_t(ReducedSide(uint32_t(Width), Reduction)) *
                           ReducedSide(uint32_t(Height), Reduction);
    TPhotoImage Image;
    TOrientedRows Rows(Image, 1);
    const TDecodeResult Result = Decoder(Bytes, Budget, Rows);
    if (Result.Reduction != Reduction) return {};
    return cv::Mat(Image.Height, Image.Width, CV_8UC3, Image.Bgr.data()).clone();
}

// The photo's decoders give the pixels OpenCV's own codecs give, at every scale of a JPEG: colour,
// gray and CMYK. An interlaced PNG gives what the same PNG does written plainly.
TEST(PhotoRead, DecodesAsOpenCvsCodecsDo) {
    const cv::Mat Photo = Scene(203, 157);
    cv::Mat Gray;
    cv::cvtColor(Photo, Gray, cv::COLOR_BGR2GRAY);
    const std::string Cmyk = CmykJpeg(Photo);
    ASSERT_FALSE(Cmyk.empty());
    const struct {
        const char* What;
        std::string Bytes;
    } Jpegs[] = {
        {"colour", Encoded(Photo, ".jpg")}, {"gray", Encoded(Gray, ".jpg")}, {"cmyk", Cmyk}};
    const std::pair<uint32_t, int> Scales[] = {{1, cv::IMREAD_COLOR},
                                               {2, cv::IMREAD_REDUCED_COLOR_2},
                                               {4, cv::IMREAD_REDUCED_COLOR_4},
                                               {8, cv::IMREAD_REDUCED_COLOR_8}};
    for (const auto& Jpeg : Jpegs)
        for (const auto& [Reduction, Flag] : Scales) {
            SCOPED_TRACE(std::string(Jpeg.What) + " at 1/" + std::to_string(Reduction));
            const cv::Mat Data(1, int(Jpeg.Bytes.size()), CV_8U, (void*)Jpeg.Bytes.data());
            const cv::Mat Want = cv::imdecode(Data, Flag | cv::IMREAD_IGNORE_ORIENTATION);
            const cv::Mat Got = DecodedAt(DecodeJpeg, Jpeg.Bytes, 203, 157, Reduction);
            ASSERT_EQ(Got.size(), Want.size());
            ASSERT_EQ(Got.type(), CV_8UC3);
            EXPECT_EQ(cv::norm(Got, Want, cv::NORM_INF), 0);
        }

    const auto Rows = [&](uint32_t Y, auto& Row) {
        for (int X = 0; X < Photo.cols; ++X) {
            const uint8_t* P = Photo.ptr<uint8_t>(int(Y), X);
            Row[size_t(X) * 3] = P[2], Row[size_t(X) * 3 + 1] = P[1], Row[size_t(X) * 3 + 2] = P[0];
        }
    };
    const std::string Plain = PngByRows(203, 157, 8, true, Rows);
    const std::string Interlaced = PngByRows(203, 157, 8, true, Rows, true);
    for (const uint32_t Reduction : {1u, 2u}) {
        const cv::Mat FromPlain = DecodedAt(DecodePng, Plain, 203, 157, Reduction);
        const cv::Mat FromInterlaced = DecodedAt(DecodePng, Interlaced, 203, 157, Reduction);
        ASSERT_FALSE(FromPlain.empty());
        ASSERT_EQ(FromInterlaced.size(), FromPlain.size());
        EXPECT_EQ(cv::norm(FromInterlaced, FromPlain, cv::NORM_INF), 0) << Reduction;
    }
    const cv::Mat Whole = DecodedAt(DecodePng, Interlaced, 203, 157, 1);
    ASSERT_FALSE(Whole.empty());
    EXPECT_EQ(cv::norm(Whole, Photo, cv::NORM_INF), 0);
}

TEST(PhotoRead, RefusesEveryFaultInOneLineNamingTheFile) {
    const TTempFolder Folder;
    const std::string Jpeg = Encoded(CornerPhoto(200, 150), ".jpg");
    const std::string Png = Encoded(CornerPhoto(200, 150), ".png");
    const std::string Fifo = Folder.Path() + "/pipe.jpg";
    ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
    struct TCase {
        std::string Path;
        std::string Says;
    };
    const std::vector<TCase> Cases = {
        {Folder.Write("text.jpg", "just some words\n"), "not a JPEG or PNG image"},
        {Folder.Write("empty.png", ""), "empty"},
        {Folder.Write("cut.jpg", Jpeg.substr(0, Jpeg.size() / 2)), "truncated"},
        {Folder.Write("cut.png", Png.substr(0, Png.size() / 2)), "truncated"},
        {Folder.Write("header.jpg", Jpeg.substr(0, 40)), "truncated"},
        {Folder.Write("tiny.png", Encoded(CornerPhoto(63, 200), ".png")), "under the 64 x 64"},
        {Folder.Write("bomb.jpg", JpegBomb()), "too large"},
        {Folder.Write("bomb.png", PngBomb()), "too large"},
        {Fifo, "not a regular file"},
        {Folder.Path(), "not a regular file"},
        {Folder.Path() + "/missing.jpg", "cannot open: No such file or directory"},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Path);
        testing::internal::CaptureStderr();
        const TPhotoRead Read = ReadPhoto(Case.Path);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(Read.Error.rfind(Case.Path + ": ", 0), 0u) << Read.Error;
        EXPECT_NE(Read.Error.find(Case.Says), std::string::npos) << Read.Error;
        EXPECT_EQ(Read.Error.find('\n'), std::string::npos);
        EXPECT_EQ(Read.Image.Width, 0);
    }
}

// The JPEG library warns of corrupt data on standard error itself; none of it shows.
TEST(PhotoRead, ADamagedJpegSaysNothingOnStandardError) {
    std::string Jpeg = Encoded(CornerPhoto(200, 150), ".jpg");
    for (size_t K = Jpeg.find("\xFF\xDA") + 20; K + 4 < Jpeg.size(); K += 7) Jpeg[K] = char(0xFF);
    testing::internal::CaptureStderr();
    const TPhotoRead Read = DecodePhoto(Jpeg, "damaged.jpg");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    if (!Read.Error.empty()) {
        EXPECT_EQ(Read.Error, "damaged.jpg: cannot be decoded: a damaged image");
    }
}

// Each hostile file is refused, naming what it is, before the decoder holds any of the image it
// claims (the photo stays empty), or read scaled within the budget; never a crash or a word on
// standard error.
TEST(PhotoRead, BoundsWhatASmallFileMayCost) {
    for (const THostilePhoto& Photo : HostilePhotos()) {
        SCOPED_TRACE(Photo.Name);
        EXPECT_LT(Photo.Bytes.size(), size_t(1) << 20);
        testing::internal::CaptureStderr();
        const TPhotoRead Read = DecodePhoto(Photo.Bytes, Photo.Name);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        if (!Photo.Fault) {
            ASSERT_EQ(Read.Error, "");
            EXPECT_LE(uint64_t(Read.Image.Width) * uint64_t(Read.Image.Height),
                      TPhotoBudget{}.DecodedPixels);
            continue;
        }
        EXPECT_EQ(Read.Error.rfind(std::string(Photo.Name) + ": ", 0), 0u) << Read.Error;
        EXPECT_NE(Read.Error.find(Photo.Fault), std::string::npos) << Read.Error;
        EXPECT_EQ(Read.Error.find('\n'), std::string::npos);
        EXPECT_EQ(Read.Image.Bgr.capacity(), 0u);
    }
}

// A progressive JPEG holds its coefficients whole while its scans come in: beyond the memory
// given, it is read smaller, the coefficients and the smaller photo within it, or refused.
// 640 x 480 at 4:2:0 holds 7200 blocks of 128 bytes, 921600 bytes, and as much again read
// whole; read at half size, 230400.
TEST(PhotoRead, ReadsAProgressiveJpegWithinTheMemoryGiven) {
    const cv::Mat Photo = Scene(640, 480);
    tjhandle Handle = tjInitCompress();
    unsigned char* Out = nullptr;
    unsigned long Size = 0;
    cv::Mat Rgb;
    cv::cvtColor(Photo, Rgb, cv::COLOR_BGR2RGB);
    ASSERT_EQ(tjCompress2(Handle, Rgb.data, 640, 0, 480, TJPF_RGB, &Out, &Size, TJSAMP_420, 90,
                          TJFLAG_PROGRESSIVE),
              0);
    const std::string Jpeg(reinterpret_cast<char*>(Out), Size);
    tjFree(Out);
    tjDestroy(Handle);
    const cv::Mat Data(1, int(Jpeg.size()), CV_8U, (void*)Jpeg.data());
    const struct {
        uint64_t Memory;
        uint32_t Reduction;
        int Flag;
    } Cases[] = {{1'843'200, 1, cv::IMREAD_COLOR},
                 {1'843'199, 2, cv::IMREAD_REDUCED_COLOR_2},
                 {921'600 + 57'600, 4, cv::IMREAD_REDUCED_COLOR_4},
                 {921'599, 0, 0}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Memory);
        TPhotoBudget Budget = BudgetFor(Jpeg.size());
        Budget.MemoryBytes = Case.Memory;
        const TPhotoRead Read = DecodePhoto(Jpeg, "progressive.jpg", Budget);
        if (!Case.Reduction) {
            EXPECT_NE(Read.Error.find("too large to read: 640 x 480 pixels need 1 MB"),
                      std::string::npos)
                << Read.Error;
            continue;
        }
        ASSERT_EQ(Read.Error, "");
        EXPECT_EQ(Read.Reduction, Case.Reduction);
        const cv::Mat Want = cv::imdecode(Data, Case.Flag);
        const cv::Mat Got(Read.Image.Height, Read.Image.Width, CV_8UC3,
                          const_cast<uint8_t*>(Read.Image.Bgr.data()));
        ASSERT_EQ(Got.size(), Want.size());
        EXPECT_EQ(cv::norm(Got, Want, cv::NORM_INF), 0);
    }
}

// Every EXIF orientation shows the photo as OpenCV's own turns and mirrors of it do, for a JPEG
// and a PNG read whole and scaled.
TEST(PhotoRead, ShowsEveryOrientationAsOpenCvTurnsIt) {
    const cv::Mat Photo = Scene(203, 157);
    const auto Turned = [](const cv::Mat& Stored, int Orientation) {
        cv::Mat Shown;
        switch (Orientation) {
            case 2:
                cv::flip(Stored, Shown, 1);
                break;
            case 3:
                cv::rotate(Stored, Shown, cv::ROTATE_180);
                break;
            case 4:
                cv::flip(Stored, Shown, 0);
                break;
            case 5:
                cv::transpose(Stored, Shown);
                break;
            case 6:
                cv::rotate(Stored, Shown, cv::ROTATE_90_CLOCKWISE);
                break;
            case 7:
                cv::transpose(Stored, Shown);
                cv::flip(Shown, Shown, -1);
                break;
            case 8:
                cv::rotate(Stored, Shown, cv::ROTATE_90_COUNTERCLOCKWISE);
                break;
            default:
                Shown = Stored.clone();
        }
        return Shown;
    };
    static int Orientation = 1;  // for the fill, which takes no capture
    for (const char* Extension : {".jpg", ".png"})
        for (const uint32_t Reduction : {1u, 2u})
            for (Orientation = 1; Orientation <= 8; ++Orientation) {
                SCOPED_TRACE(std::string(Extension) + " at 1/" + std::to_string(Reduction) +
                             ", orientation " + std::to_string(Orientation));
                const std::string Plain = Encoded(Photo, Extension);
                const cv::Mat Stored =
                    DecodedAt(std::string(Extension) == ".jpg" ? DecodeJpeg : DecodePng, Plain, 203,
                              157, Reduction);
                ASSERT_FALSE(Stored.empty());
                const std::string Tagged = std::string(Extension) == ".jpg"
                                               ? WithExif(Plain,
                                                          [](Exiv2::ExifData& Exif) {
                                                              Exif["Exif.Image.Orientation"] =
                                                                  uint16_t(Orientation);
                                                          })
                                               : Plain;
                TPhotoBudget Budget = BudgetFor(Tagged.size());
                Budget.DecodedPixels = uint64_t(Stored.cols) * uint64_t(Stored.rows);
                TPhotoImage Image;
                TOrientedRows Rows(Image, Orientation);
                const TDecodeResult Result = std::string(Extension) == ".jpg"
                                                 ? DecodeJpeg(Tagged, Budget, Rows)
                                                 : DecodePng(Tagged, Budget, Rows);
                ASSERT_EQ(Result.Reduction, Reduction);
                const cv::Mat Got(Image.Height, Image.Width, CV_8UC3, Image.Bgr.data());
                const cv::Mat Want = Turned(Stored, Orientation);
                ASSERT_EQ(Got.size(), Want.size());
                EXPECT_EQ(cv::norm(Got, Want, cv::NORM_INF), 0);
            }
}

// --photo-info's read decodes no pixel: a file whose image is beyond any budget still tells its
// EXIF.
TEST(PhotoRead, ReadsExifWithoutDecodingThePixels) {
    const std::string Tagged =
        WithExif(JpegHeaderOnly(true, 65000, 15000, 1), TakenAtFiftyTwoThirtyNorth);
    const TPhotoRead Info = DecodePhoto(Tagged, "bomb.jpg", TPhotoPart::InfoOnly);
    ASSERT_EQ(Info.Error, "");
    EXPECT_TRUE(Info.Info.Taken.has_value());
    EXPECT_TRUE(Info.Info.Latitude.has_value());
    EXPECT_EQ(Info.Image.Bgr.capacity(), 0u);
    EXPECT_NE(DecodePhoto(Tagged, "bomb.jpg").Error.find("too large to read"), std::string::npos);
}

// A place as EXIF writes it: unsigned degrees, minutes and seconds and their letters.
void Place(Exiv2::ExifData& Exif, const char* Lat, const char* LatRef, const char* Lon,
           const char* LonRef) {
    Exif["Exif.GPSInfo.GPSLatitudeRef"] = LatRef;
    Exif["Exif.GPSInfo.GPSLatitude"] = Exiv2::URationalValue();
    Exif["Exif.GPSInfo.GPSLatitude"].setValue(Lat);
    Exif["Exif.GPSInfo.GPSLongitudeRef"] = LonRef;
    Exif["Exif.GPSInfo.GPSLongitude"] = Exiv2::URationalValue();
    Exif["Exif.GPSInfo.GPSLongitude"].setValue(Lon);
}

// 10 N, 20.5 E at an unsigned altitude and the byte saying whether it is below sea level.
void Altitude(Exiv2::ExifData& Exif, const char* Metres, const char* Below) {
    Place(Exif, "10/1 0/1 0/1", "N", "20/1 30/1 0/1", "E");
    Exif["Exif.GPSInfo.GPSAltitude"] = Exiv2::URationalValue();
    Exif["Exif.GPSInfo.GPSAltitude"].setValue(Metres);
    Exiv2::DataValue Ref(Exiv2::unsignedByte);
    Ref.read(Below);
    Exif["Exif.GPSInfo.GPSAltitudeRef"] = Ref;
}

// EXIF by the types Exiv2 reports: an unsigned rational is unsigned; no impossible date, no
// minute of 60 or more, no reference letter but N, S, E or W, no altitude reference but 0 or 1.
TEST(PhotoRead, ReadsExifByItsTypes) {
    const std::string Jpeg = Encoded(CornerPhoto(120, 80), ".jpg");
    using TFill = void (*)(Exiv2::ExifData&);
    struct TCase {
        const char* What;
        TFill Fill;
        std::optional<double> Latitude, Longitude, Altitude;
        std::optional<int32_t> Day;  // of the capture time
    };
    const TCase Cases[] = {
        {"31 February",
         [](Exiv2::ExifData& E) { E["Exif.Photo.DateTimeOriginal"] = "2026:02:31 10:00:00"; },
         {},
         {},
         {},
         {}},
        {"29 February 2023",
         [](Exiv2::ExifData& E) { E["Exif.Photo.DateTimeOriginal"] = "2023:02:29 10:00:00"; },
         {},
         {},
         {},
         {}},
        {"29 February 2024",
         [](Exiv2::ExifData& E) { E["Exif.Photo.DateTimeOriginal"] = "2024:02:29 10:00:00"; },
         {},
         {},
         {},
         29},
        {"4294967295 m below",
         [](Exiv2::ExifData& E) { Altitude(E, "4294967295/1", "1"); },
         10,
         20.5,
         -4294967295.0,
         {}},
        {"0 m below", [](Exiv2::ExifData& E) { Altitude(E, "0/1", "1"); }, 10, 20.5, 0.0, {}},
        {"altitude reference 2",
         [](Exiv2::ExifData& E) { Altitude(E, "58/1", "2"); },
         10,
         20.5,
         {},
         {}},
        {"minutes 4294967295",
         [](Exiv2::ExifData& E) { Place(E, "10/1 4294967295/1 0/1", "N", "20/1 0/1 0/1", "E"); },
         {},
         {},
         {},
         {}},
        {"seconds 60",
         [](Exiv2::ExifData& E) { Place(E, "10/1 0/1 60/1", "N", "20/1 0/1 0/1", "E"); },
         {},
         {},
         {},
         {}},
        {"latitude reference X",
         [](Exiv2::ExifData& E) { Place(E, "10/1 0/1 0/1", "X", "20/1 0/1 0/1", "E"); },
         {},
         {},
         {},
         {}},
        {"longitude reference n",
         [](Exiv2::ExifData& E) { Place(E, "10/1 0/1 0/1", "N", "20/1 0/1 0/1", "n"); },
         {},
         {},
         {},
         {}},
        {"10 S 20 W",
         [](Exiv2::ExifData& E) { Place(E, "10/1 0/1 0/1", "S", "20/1 15/1 36/1", "W"); },
         -10,
         -20.26,
         {},
         {}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        const TPhotoInfo Info = DecodePhoto(WithExif(Jpeg, Case.Fill), "exif.jpg").Info;
        EXPECT_EQ(Info.Latitude.has_value(), Case.Latitude.has_value());
        if (Info.Latitude && Case.Latitude) {
            EXPECT_NEAR(*Info.Latitude, *Case.Latitude, 1e-9);
        }
        EXPECT_EQ(Info.Longitude.has_value(), Case.Longitude.has_value());
        if (Info.Longitude && Case.Longitude) {
            EXPECT_NEAR(*Info.Longitude, *Case.Longitude, 1e-9);
        }
        EXPECT_EQ(Info.Altitude.has_value(), Case.Altitude.has_value());
        if (Info.Altitude && Case.Altitude) {
            EXPECT_EQ(*Info.Altitude, *Case.Altitude);
            EXPECT_FALSE(std::signbit(*Info.Altitude) && *Info.Altitude == 0);
        }
        EXPECT_EQ(Info.Taken.has_value(), Case.Day.has_value());
        if (Info.Taken && Case.Day) {
            EXPECT_EQ(Info.Taken->Day, *Case.Day);
        }
    }
}

// A library's exception is one line naming the photo, OpenCV's several lines of where and why
// cut to the why.
TEST(PhotoRead, ALibrarysExceptionIsOneLineNamingThePhoto) {
    const auto Caught = [](auto Throw) {
        try {
            Throw();
        } catch (...) {
            return CaughtPhotoFault("sky.jpg");
        }
        return std::string();
    };
    const std::string OpenCv = Caught([] {
        cv::Mat Small(2, 2, CV_8UC3), Other(3, 3, CV_8UC3), Sum;
        cv::add(Small, Other, Sum);
    });
    EXPECT_EQ(OpenCv.rfind("sky.jpg: cannot be processed: ", 0), 0u) << OpenCv;
    EXPECT_EQ(OpenCv.find('\n'), std::string::npos) << OpenCv;
    EXPECT_EQ(Caught([] { throw std::bad_alloc(); }),
              "sky.jpg: too large to read: not enough memory");
}

}  // namespace
