// SPDX-License-Identifier: GPL-3.0-or-later
// The sun's disc found in a photo drawn here: a blue sky with a white disc where the sun stood
// and a brighter-than-sky patch out of reach, the photo's azimuth then set wrong.
#include <gtest/gtest.h>

#include <cmath>

#include "photo/PhotoAlignment.h"
#include "photo/SunSpot.h"

namespace {

TPhotoImage SkyWithDiscs(const TPhotoGeometry& Truth) {
    TPhotoImage Image;
    Image.Width = Image.Height = 400;
    Image.Bgr.resize(size_t(400) * 400 * 3);
    const TPhotoPoint Sun = SkyPhotoPoint(Truth, 40, 150);
    const TPhotoPoint Far = SkyPhotoPoint(Truth, 40, 330);
    for (int32_t J = 0; J < 400; ++J)
        for (int32_t I = 0; I < 400; ++I) {
            uint8_t* P = Image.Row(J) + 3 * I;
            const double X = I + 0.5, Y = J + 0.5;
            P[0] = 210, P[1] = 160, P[2] = 110;
            if (std::hypot(X - Far.X, Y - Far.Y) < 8) P[0] = P[1] = P[2] = 255;
            if (std::hypot(X - Sun.X, Y - Sun.Y) < 5) P[0] = P[1] = P[2] = 255;
        }
    return Image;
}

TEST(SunSpot, TurnsTheDiscOntoTheSunsAzimuth) {
    TPhotoGeometry Truth;
    Truth.Lens = TPhotoLens::Equisolid;
    Truth.Circle = {200, 200, 190};
    const TPhotoImage Image = SkyWithDiscs(Truth);
    for (const double Wrong : {12.0, 350.0, 0.0}) {
        SCOPED_TRACE(Wrong);
        const TPhotoGeometry Guess = Turned(Truth, Wrong);
        const std::optional<double> Turn = SunSpotTurn(Image, Guess, 40, 150);
        ASSERT_TRUE(Turn);
        EXPECT_NEAR(std::remainder(Turned(Guess, *Turn).Azimuth, 360), 0, 0.5);
        const auto Spot = BrightestNear(Image, Guess, 40, 150);
        ASSERT_TRUE(Spot);
        EXPECT_NEAR(Spot->Elevation, 40, 0.5);
    }
    // A sun below the circle's reach finds nothing of the sky there.
    EXPECT_FALSE(SunSpotTurn(Image, Truth, -40, 150));
}

}  // namespace
