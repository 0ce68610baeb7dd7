// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "photo/PhotoGeometry.h"
#include "sky/SkyProjection.h"

namespace {

TPhotoGeometry Fisheye(TPhotoLens Lens, double Azimuth) {
    TPhotoGeometry G;
    G.Lens = Lens;
    G.Circle = {1000.5, 800.25, 700};
    G.Azimuth = Azimuth;
    return G;
}

// Hand-worked points: the distance from the centre by r = R f(z) / f(90) and the direction from
// the mirror (compass azimuth = photo azimuth + angle counter-clockwise from the top).
TEST(PhotoGeometry, FisheyePointsByHand) {
    struct TCase {
        TPhotoLens Lens;
        double Fraction;   // r / R
        double Elevation;  // 90 - z
    };
    const TCase Cases[] = {
        {TPhotoLens::Equidistant, 0.5, 45},
        {TPhotoLens::Equidistant, 1, 0},
        {TPhotoLens::Equisolid, std::sin(M_PI / 6) / std::sin(M_PI / 4), 30},  // z = 60
        {TPhotoLens::Stereographic, std::tan(M_PI / 12), 60},                  // z = 30
        {TPhotoLens::Orthographic, std::sqrt(3) / 2, 30},                      // z = 60
        {TPhotoLens::Orthographic, 0.5, 60},                                   // z = 30
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(PhotoLensName(C.Lens));
        const TPhotoGeometry G = Fisheye(C.Lens, 30);
        const double D = C.Fraction * G.Circle.R;
        struct TWay {
            double Dx, Dy, Azimuth;
        };
        // Up, left, down, right as displayed: the top looks toward 30, the left toward 120.
        for (const TWay& Way :
             {TWay{0, -1, 30}, TWay{-1, 0, 120}, TWay{0, 1, 210}, TWay{1, 0, 300}}) {
            const TPhotoPoint P{G.Circle.Cx + Way.Dx * D, G.Circle.Cy + Way.Dy * D};
            const TPhotoSky Sky = PhotoPointSky(G, P);
            EXPECT_TRUE(Sky.InPhoto);
            EXPECT_NEAR(Sky.Elevation, C.Elevation, 1e-6);
            EXPECT_NEAR(Sky.Azimuth, Way.Azimuth, 1e-6);
            const TPhotoPoint Back = SkyPhotoPoint(G, C.Elevation, Way.Azimuth);
            EXPECT_NEAR(Back.X, P.X, 1e-5);
            EXPECT_NEAR(Back.Y, P.Y, 1e-5);
        }
    }
}

TEST(PhotoGeometry, BothWaysAgreeOnEveryLens) {
    for (TPhotoLens Lens : AllPhotoLenses) {
        SCOPED_TRACE(PhotoLensName(Lens));
        TPhotoGeometry G = Fisheye(Lens, 347);
        G.Width = 3000;
        G.HorizonY = 700;
        for (double Elevation = 0.5; Elevation < 90; Elevation += 7.25)
            for (double Azimuth = 0.25; Azimuth < 360; Azimuth += 13.5) {
                const TPhotoSky Sky = PhotoPointSky(G, SkyPhotoPoint(G, Elevation, Azimuth));
                EXPECT_NEAR(Sky.Elevation, Elevation, 1e-6);
                EXPECT_NEAR(Sky.Azimuth, Azimuth, 1e-6);
            }
    }
}

TEST(PhotoGeometry, OutsideTheCircleIsNotInThePhoto) {
    const TPhotoGeometry G = Fisheye(TPhotoLens::Equisolid, 0);
    const TPhotoSky Sky = PhotoPointSky(G, {G.Circle.Cx + 701, G.Circle.Cy});
    EXPECT_FALSE(Sky.InPhoto);
    EXPECT_EQ(Sky.Elevation, 0);
    EXPECT_NEAR(Sky.Azimuth, 270, 1e-9);
}

// 3600 pixels across: a tenth of a degree each; the left edge looks toward 200, azimuth grows
// to the right, elevation up from the horizon's y.
TEST(PhotoGeometry, PanoramaByHand) {
    TPhotoGeometry G;
    G.Lens = TPhotoLens::Panorama;
    G.Width = 3600;
    G.HorizonY = 900;
    G.Azimuth = 200;
    const TPhotoSky Left = PhotoPointSky(G, {0, 900});
    EXPECT_NEAR(Left.Azimuth, 200, 1e-9);
    EXPECT_NEAR(Left.Elevation, 0, 1e-9);
    const TPhotoSky Right = PhotoPointSky(G, {1600, 650});  // 160 degrees on: across north
    EXPECT_NEAR(Right.Azimuth, 0, 1e-9);
    EXPECT_NEAR(Right.Elevation, 25, 1e-9);
    const TPhotoSky Low = PhotoPointSky(G, {3599, 1000});
    EXPECT_NEAR(Low.Azimuth, 199.9, 1e-9);
    EXPECT_NEAR(Low.Elevation, -10, 1e-9);
    const TPhotoPoint P = SkyPhotoPoint(G, -10, 199.9);
    EXPECT_NEAR(P.X, 3599, 1e-6);
    EXPECT_NEAR(P.Y, 1000, 1e-6);
}

// Seen from below, the east lies left of north on the photo; the chart, seen from above, has it
// right of north. A pixel left of the centre of a photo whose top looks north is east, and the
// chart puts east on its right.
TEST(PhotoGeometry, EastOnThePhotoIsEastOnTheChart) {
    const TPhotoGeometry G = Fisheye(TPhotoLens::Equidistant, 0);
    const TPhotoSky Sky = PhotoPointSky(G, {G.Circle.Cx - 350, G.Circle.Cy});
    EXPECT_NEAR(Sky.Azimuth, 90, 1e-9);
    const TSkyFrame Frame{500, 500, 400};
    // The chart counts azimuth from south, west positive.
    const TSkyPoint OnChart = SkyProjection(Sky.Elevation, Sky.Azimuth - 180, Frame);
    EXPECT_NEAR(OnChart.X, 700, 1e-6);
    EXPECT_NEAR(OnChart.Y, 500, 1e-6);
}

TEST(PhotoGeometry, LensNames) {
    for (TPhotoLens Lens : AllPhotoLenses) EXPECT_EQ(PhotoLensByName(PhotoLensName(Lens)), Lens);
    EXPECT_EQ(PhotoLensByName("panorama"), TPhotoLens::Panorama);
    EXPECT_EQ(PhotoLensByName("equisolid"), TPhotoLens::Equisolid);
    EXPECT_FALSE(PhotoLensByName("fisheye"));
}

}  // namespace
