// SPDX-License-Identifier: GPL-3.0-or-later
// The trace against the skyline a rendered photo was made from, at every whole azimuth but those
// within 2 degrees of a vertical edge.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "horizon/HorizonText.h"
#include "photo/HorizonTrace.h"
#include "photo/ImageCircle.h"
#include "photo/PhotoRead.h"
#include "tests/photo/SkylineError.h"
#include "tests/photo/SyntheticSky.h"

namespace {

struct TLensCase {
    TRenderLens Render;
    TPhotoLens Lens;
};

const TLensCase LensCases[] = {
    {TRenderLens::Equidistant, TPhotoLens::Equidistant},
    {TRenderLens::Stereographic, TPhotoLens::Stereographic},
    {TRenderLens::Equisolid, TPhotoLens::Equisolid},
    {TRenderLens::Orthographic, TPhotoLens::Orthographic},
    {TRenderLens::Panorama, TPhotoLens::Panorama},
};

class TraceEveryLens : public testing::TestWithParam<TLensCase> {};

// 3000 pixels across, JPEG at quality 85, noise; a fisheye's circle off centre and its top
// looking toward 30, found from the photo; a panorama's left edge toward 200.
void TraceStreet(const TLensCase& Case, bool Clouds, double RmsLimit, double MaxLimit) {
    const TScene Scene = Street(Clouds);
    TRenderSetup Setup;
    Setup.Lens = Case.Render;
    const bool Fisheye = Case.Lens != TPhotoLens::Panorama;
    if (Fisheye) {
        Setup.Cx = 1493.5, Setup.Cy = 1511.25, Setup.R = 1420, Setup.Azimuth = 30;
    } else {
        Setup.Height = 1500, Setup.Azimuth = 200;
    }
    Setup.Seed = Clouds ? 7 : 3;
    const TPhotoRead Read = DecodePhoto(RenderSkyPhoto(Scene, Setup), "street.jpg");
    ASSERT_EQ(Read.Error, "");

    TPhotoGeometry Geometry;
    Geometry.Lens = Case.Lens;
    Geometry.Azimuth = Setup.Azimuth;
    if (Fisheye) {
        const TCircleFind Found = FindImageCircle(Read.Image);
        ASSERT_EQ(Found.Error, "");
        EXPECT_NEAR(Found.Circle.R, Setup.R, 0.01 * Setup.R);
        EXPECT_LE(std::hypot(Found.Circle.Cx - Setup.Cx, Found.Circle.Cy - Setup.Cy),
                  0.01 * Setup.R);
        Geometry.Circle = Found.Circle;
    } else {
        Geometry.Width = Read.Image.Width;
        Geometry.HorizonY = Read.Image.Height / 2.0;
    }
    const THorizonTrace Trace = TraceHorizon(Read.Image, Geometry);
    ASSERT_EQ(Trace.Error, "");
    const TSkylineError E = CompareWithSkyline(Trace.Elevations, Scene);
    EXPECT_GT(E.Compared, 300);
    EXPECT_LE(E.Rms, RmsLimit);
    EXPECT_LE(E.Max, MaxLimit);
    std::cout << "  " << PhotoLensName(Case.Lens) << (Clouds ? " with clouds" : "") << ": RMS "
              << E.Rms << " max " << E.Max << " degrees, " << Trace.Profile.Points().size()
              << " points\n";

    // The thinned profile stays within 0.2 of the trace.
    for (int A = 0; A < 360; ++A)
        EXPECT_LE(std::fabs(Trace.Profile.ElevationAt(A) - Trace.Elevations[size_t(A)]),
                  0.2 + 1e-9);
}

TEST_P(TraceEveryLens, ClearSky) {
    TraceStreet(GetParam(), false, 0.5, 2);
}

TEST_P(TraceEveryLens, WithClouds) {
    TraceStreet(GetParam(), true, 1, 2);
}

INSTANTIATE_TEST_SUITE_P(Lenses, TraceEveryLens, testing::ValuesIn(LensCases),
                         [](const testing::TestParamInfo<TLensCase>& Info) {
                             return std::string(PhotoLensName(Info.param.Lens));
                         });

// The trace of a rendered photo whose geometry is the one it was rendered with, after Edit has
// painted on it.
template <typename TEdit>
THorizonTrace TraceRendered(const TScene& Scene, const TRenderSetup& Setup, TPhotoLens Lens,
                            TEdit Edit) {
    TPhotoRead Read = DecodePhoto(RenderSkyPhoto(Scene, Setup), "rendered.jpg");
    EXPECT_EQ(Read.Error, "");
    Edit(Read.Image);
    TPhotoGeometry Geometry;
    Geometry.Lens = Lens;
    Geometry.Circle = {Setup.Cx, Setup.Cy, Setup.R};
    Geometry.Width = Setup.Width;
    Geometry.HorizonY = Setup.Height / 2.0;
    Geometry.Azimuth = Setup.Azimuth;
    return TraceHorizon(Read.Image, Geometry);
}

double Block(double) {
    return 40;
}

// A block toward compass 90 in a photo whose top looks toward 30: it is traced at 90, not at
// the mirrored 330 or the opposite 270.
TEST(HorizonTrace, AnObjectInTheEastIsTracedInTheEast) {
    const TRenderSetup Setup = SmallFisheye(TRenderLens::Equidistant);
    const THorizonTrace Trace = TraceRendered({{{80, 100, Block, {40, 40, 40}}}, {}}, Setup,
                                              TPhotoLens::Equidistant, [](TPhotoImage&) {});
    ASSERT_EQ(Trace.Error, "");
    EXPECT_NEAR(Trace.Profile.ElevationAt(90), 40, 1);
    for (double Elsewhere : {330.0, 270.0, 0.0, 180.0})
        EXPECT_NEAR(Trace.Profile.ElevationAt(Elsewhere), 0, 0.5);
}

double Trunk(double) {
    return 30;
}

// A branch held by its trunk is part of the skyline; a bird in the sky, joined to nothing, is not.
TEST(HorizonTrace, OnlyWhatIsJoinedToTheGroundCounts) {
    const TRenderSetup Setup{
        .Lens = TRenderLens::Panorama, .Width = 1800, .Height = 900, .NoiseSigma = 2};
    // Painted by hand, 5 pixels a degree, the horizon at y 450: a branch from the trunk's top
    // reaching out to 190 at 29 to 35 degrees, and a bird at 100, 45 degrees up.
    const THorizonTrace Trace = TraceRendered(
        {{{178, 182, Trunk, {40, 40, 40}}}, {}}, Setup, TPhotoLens::Panorama,
        [](TPhotoImage& Image) {
            const auto Paint = [&](double FromAz, double ToAz, double FromEl, double ToEl) {
                for (int X = int(FromAz * 5); X < int(ToAz * 5); ++X)
                    for (int Y = int(450 - ToEl * 5); Y < int(450 - FromEl * 5); ++Y) {
                        uint8_t* P = Image.Row(Y) + 3 * X;
                        P[0] = P[1] = P[2] = 40;
                    }
            };
            Paint(180, 190, 29, 35);
            Paint(99, 101, 44, 46);
        });
    ASSERT_EQ(Trace.Error, "");
    EXPECT_NEAR(Trace.Elevations[185], 35, 0.5);
    EXPECT_NEAR(Trace.Elevations[100], 0, 0.5);
    EXPECT_NEAR(Trace.Elevations[170], 0, 0.5);
}

TEST(HorizonTrace, WritesAHorizonFileNamingThePhoto) {
    THorizonProfileBuild Build = BuildHorizonProfile({{0, 5}, {90, 20.5}, {200, 3}});
    const auto Traced = [&](const char* Name) {
        Build.Profile.SetSource({THorizonOrigin::Photo, Name});
        return WriteHorizonText(Build.Profile);
    };
    const std::string Text = Traced("sky/fisheye.jpg");
    EXPECT_EQ(Text.rfind("# traced from sky/fisheye.jpg\n", 0), 0u);
    const THorizonRead Read = ReadHorizonText(Text, "traced.txt");
    ASSERT_EQ(Read.Error, "");
    EXPECT_EQ(Read.Profile.Points().size(), 3u);
    EXPECT_EQ(Read.Profile.ElevationAt(90), 20.5);
    EXPECT_EQ(Traced("a\nb").rfind("# traced from a?b\n", 0), 0u);
    // Corrected by clicks, it is no longer what the photo gave.
    Build.Profile.SetSource({THorizonOrigin::Photo, "sky.jpg", true});
    EXPECT_EQ(WriteHorizonText(Build.Profile).find("traced"), std::string::npos);
}

}  // namespace
