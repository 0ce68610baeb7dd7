// SPDX-License-Identifier: GPL-3.0-or-later
// What scripts/bench-memory.sh measures for a photo: `photo-memory-probe make FILE` writes a
// 12-megapixel fisheye JPEG, `photo-memory-probe trace FILE` reads it, finds its circle and
// traces its horizon, as the program does with a photo it is given; `photo-memory-probe
// make-big FILE` writes an 80-megapixel photo (JPEG or PNG as FILE ends) and `photo-memory-probe
// read FILE` only reads a photo, printing the size it was read at; `photo-memory-probe
// make-hostile FOLDER` writes the small hostile and costliest files of HostilePhotos.h into
// FOLDER.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <opencv2/core.hpp>
#include <opencv2/imgcodecs.hpp>
#include <string>
#include <vector>

#include "photo/HorizonTrace.h"
#include "photo/ImageCircle.h"
#include "photo/PhotoRead.h"
#include "tests/photo/HostilePhotos.h"
#include "tests/photo/SyntheticSky.h"

int main(int Argc, char** Argv) {
    const std::string Mode = Argc == 3 ? Argv[1] : "";
    if (Mode == "make") {
        TRenderSetup Setup;
        Setup.Width = 4000, Setup.Height = 3000, Setup.Cx = 2000, Setup.Cy = 1500, Setup.R = 1450;
        const std::string Jpeg = RenderSkyPhoto(Street(true), Setup);
        std::ofstream(Argv[2], std::ios::binary).write(Jpeg.data(), std::streamsize(Jpeg.size()));
        return 0;
    }
    if (Mode == "make-big") {
        // Bands of sky and ground with a little texture, so that neither codec finds it trivial.
        cv::Mat Photo(8000, 10000, CV_8UC3);
        for (int Y = 0; Y < Photo.rows; ++Y) {
            uint8_t* Row = Photo.ptr(Y);
            for (int X = 0; X < Photo.cols; ++X) {
                const bool Sky = Y < 4000 + 600 * ((X / 700) % 3);
                Row[3 * X] = uint8_t(Sky ? 230 - Y / 40 : 40 + (X * 7 + Y * 3) % 23);
                Row[3 * X + 1] = uint8_t(Sky ? 180 - Y / 60 : 60);
                Row[3 * X + 2] = uint8_t(Sky ? 120 : 50 + (X + Y) % 11);
            }
        }
        const std::string Path = Argv[2];
        const bool Png = Path.size() > 4 && Path.substr(Path.size() - 4) == ".png";
        return cv::imwrite(Path, Photo,
                           Png ? std::vector<int>{cv::IMWRITE_PNG_COMPRESSION, 3}
                               : std::vector<int>{cv::IMWRITE_JPEG_QUALITY, 90})
                   ? 0
                   : 1;
    }
    if (Mode == "make-hostile") {
        std::vector<THostilePhoto> Photos = HostilePhotos();
        for (THostilePhoto& Photo : CostliestPhotos()) Photos.push_back(std::move(Photo));
        for (const THostilePhoto& Photo : Photos)
            std::ofstream(std::string(Argv[2]) + "/" + Photo.Name, std::ios::binary)
                .write(Photo.Bytes.data(), std::streamsize(Photo.Bytes.size()));
        return 0;
    }
    if (Mode == "read") {
        const TPhotoRead Read = ReadPhoto(Argv[2]);
        if (!Read.Error.empty()) return std::cerr << Read.Error << "\n", 1;
        std::printf("%d x %d, reduced %u times\n", Read.Image.Width, Read.Image.Height,
                    Read.Reduction);
        return 0;
    }
    if (Mode == "trace") {
        const TPhotoRead Read = ReadPhoto(Argv[2]);
        if (!Read.Error.empty()) return std::cerr << Read.Error << "\n", 1;
        const TCircleFind Found = FindImageCircle(Read.Image);
        if (!Found.Error.empty()) return std::cerr << Found.Error << "\n", 1;
        TPhotoGeometry Geometry;
        Geometry.Lens = TPhotoLens::Equisolid;
        Geometry.Circle = Found.Circle;
        const THorizonTrace Trace = TraceHorizon(Read.Image, Geometry);
        if (!Trace.Error.empty()) return std::cerr << Trace.Error << "\n", 1;
        std::printf("%zu points\n", Trace.Profile.Points().size());
        return 0;
    }
    std::cerr << "usage: photo-memory-probe make|trace|make-big|make-hostile|read FILE\n";
    return 2;
}
