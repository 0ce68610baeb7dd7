// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <vector>

#include "photo/SkyMask.h"

namespace {

// Two equal clusters, at 10 to 12 and at 200 to 202: any threshold between them splits them
// alike, Otsu's takes the first that does.
TEST(SkyMask, OtsuSplitsTwoClusters) {
    std::vector<uint64_t> Histogram(256, 0);
    for (int V : {10, 11, 12, 200, 201, 202}) Histogram[V] = 100;
    EXPECT_EQ(OtsuThreshold(Histogram), 13);
    EXPECT_EQ(OtsuThreshold(std::vector<uint64_t>(256, 0)), 0);
}

// A pixel is sky when bright and blue, or white; grey, dark, reddish and greenish ones are not.
TEST(SkyMask, SkyIsBrightAndBlueOrWhite) {
    struct TCase {
        uint8_t B, G, R;
        bool Sky;
    };
    const TCase Cases[] = {
        {230, 160, 90, true},    // blue sky
        {245, 240, 235, true},   // white cloud
        {140, 140, 140, false},  // grey wall
        {40, 40, 40, false},     // dark roof
        {60, 210, 240, false},   // bright yellow wall
        {120, 200, 120, false},  // sunlit leaves
    };
    // Each case fills a quarter of a panorama that is otherwise half sky, half dark ground.
    for (const TCase& C : Cases) {
        TPhotoImage Image;
        Image.Width = 64;
        Image.Height = 64;
        Image.Bgr.resize(64 * 64 * 3);
        for (int Y = 0; Y < 64; ++Y)
            for (int X = 0; X < 64; ++X) {
                uint8_t* P = Image.Row(Y) + 3 * X;
                const bool Case = X < 32 && Y < 32;
                const bool Sky = Y < 32;
                P[0] = Case ? C.B : Sky ? 225 : 30;
                P[1] = Case ? C.G : Sky ? 170 : 35;
                P[2] = Case ? C.R : Sky ? 100 : 40;
            }
        TPhotoGeometry G;
        G.Lens = TPhotoLens::Panorama;
        G.Width = 64;
        const TSkyMask Mask = FindSky(Image, G);
        EXPECT_EQ(Mask.NotSky[16 * 64 + 16] == 0, C.Sky)
            << int(C.B) << " " << int(C.G) << " " << int(C.R);
        EXPECT_EQ(Mask.NotSky[16 * 64 + 48], 0);
        EXPECT_EQ(Mask.NotSky[48 * 64 + 16], 255);
    }
}

}  // namespace
