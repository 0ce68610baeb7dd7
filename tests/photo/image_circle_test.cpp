// SPDX-License-Identifier: GPL-3.0-or-later
// The circle of the street photos is checked with their trace (horizon_trace_test.cpp); here the
// cases that differ: a dark roof on the rim, a circle cut by the photo's edges, no border.
#include <gtest/gtest.h>

#include <cmath>

#include "photo/ImageCircle.h"
#include "photo/PhotoRead.h"
#include "tests/photo/SyntheticSky.h"

namespace {

double Roof(double) {
    return 25;
}

TCircleFind Found(const TScene& Scene, const TRenderSetup& Setup) {
    const TPhotoRead Read = DecodePhoto(RenderSkyPhoto(Scene, Setup), "circle.jpg");
    EXPECT_EQ(Read.Error, "");
    return FindImageCircle(Read.Image);
}

TEST(ImageCircle, FoundWithinOnePercent) {
    TScene DarkRim;  // a black roof stands on a quarter of the rim
    DarkRim.Obstacles = {{100, 190, Roof, {0, 0, 0}}};
    TScene Clear;
    struct TCase {
        const char* What;
        TScene Scene;
        int32_t Width, Height;
        double Cx, Cy, R;
    };
    const TCase Cases[] = {
        {"dark roof on the rim", DarkRim, 900, 800, 460.5, 395.25, 380},
        {"cut at top and bottom", Clear, 1000, 700, 500, 350, 420},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.What);
        TRenderSetup Setup;
        Setup.Width = C.Width, Setup.Height = C.Height, Setup.Cx = C.Cx, Setup.Cy = C.Cy,
        Setup.R = C.R;
        const TCircleFind F = Found(C.Scene, Setup);
        ASSERT_EQ(F.Error, "");
        EXPECT_NEAR(F.Circle.R, C.R, 0.01 * C.R);
        EXPECT_LE(std::hypot(F.Circle.Cx - C.Cx, F.Circle.Cy - C.Cy), 0.01 * C.R);
    }
}

TEST(ImageCircle, APhotoWithoutABorderAsksForTheCircle) {
    TRenderSetup Setup;
    Setup.Width = 800, Setup.Height = 600, Setup.Cx = 400, Setup.Cy = 300, Setup.R = 600;
    const TCircleFind F = Found(Street(false), Setup);
    EXPECT_NE(F.Error.find("must be given"), std::string::npos) << F.Error;
}

}  // namespace
