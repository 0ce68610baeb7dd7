// SPDX-License-Identifier: GPL-3.0-or-later
// The trace against the skyline a rendered photo was made from, at every whole azimuth but those
// within 2 degrees of a vertical edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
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

// A photo of one colour throughout (blue, green, red bytes).
TPhotoImage Plain(int32_t Width, int32_t Height, uint8_t B, uint8_t G, uint8_t R) {
    TPhotoImage Image;
    Image.Width = Width;
    Image.Height = Height;
    Image.Bgr.resize(size_t(Width) * size_t(Height) * 3);
    for (size_t I = 0; I < Image.Bgr.size(); I += 3)
        Image.Bgr[I] = B, Image.Bgr[I + 1] = G, Image.Bgr[I + 2] = R;
    return Image;
}

// Half of the disc, at least, must lie on the photo. Off by a chord 20 from the centre, a disc of
// radius 100 keeps 63 % on one side and 37 % on the other: acos(0.2) - 0.2 sqrt(0.96) of pi.
TEST(HorizonTrace, OnlyACircleMostlyOnThePhotoIsTraced) {
    const double Huge = std::numeric_limits<double>::max();
    const struct {
        TImageCircle Circle;
        bool OnPhoto;
    } Cases[] = {
        {{300, 300, 280}, true},
        {{300, 300, 424}, true},  // through the corners: 64 % of its disc on the photo
        {{300, 20, 100}, true},
        {{300, -20, 100}, false},
        {{0, 0, 100}, false},  // a quarter
        {{500, 500, 1e9}, false},
        {{1e308, 1e308, 1e308}, false},
        {{1e300, 1e300, 1e300}, false},
        {{300, 300, Huge}, false},
        {{-Huge, 300, 280}, false},
        {{std::nan(""), 300, 280}, false},
        {{300, 300, std::numeric_limits<double>::infinity()}, false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Circle.Cx << "," << C.Circle.Cy << "," << C.Circle.R);
        EXPECT_EQ(CircleMostlyOnPhoto(C.Circle, 600, 600), C.OnPhoto);
    }
    // Refused by the trace, naming the photo's size, before any pixel is walked.
    const TPhotoImage Sky = Plain(600, 400, 230, 160, 90);
    TPhotoGeometry Geometry;
    for (const TImageCircle Circle : {TImageCircle{1e308, 1e308, 1e308}, {500, 500, 1e9}}) {
        Geometry.Circle = Circle;
        const THorizonTrace Trace = TraceHorizon(Sky, Geometry);
        EXPECT_NE(Trace.Error.find("does not lie mostly within the photo (600 x 400 pixels)"),
                  std::string::npos)
            << Trace.Error;
        EXPECT_TRUE(Trace.Profile.IsEmpty());
    }
    // A panorama's horizon row off the photo, or an azimuth that is no number.
    Geometry.Lens = TPhotoLens::Panorama;
    Geometry.Width = 600;
    for (const double Row : {-1.0, 401.0, 1e300, std::nan("")}) {
        Geometry.HorizonY = Row;
        EXPECT_NE(TraceHorizon(Sky, Geometry).Error.find("horizon row lies off the photo"),
                  std::string::npos)
            << Row;
    }
    Geometry.HorizonY = 200;
    Geometry.Azimuth = std::numeric_limits<double>::infinity();
    EXPECT_NE(TraceHorizon(Sky, Geometry).Error, "");
}

// A photo with nothing of the sky is refused, one with sky and nothing standing in it is the open
// horizon, said so; a panorama that is sky to its bottom row has no skyline to trace.
TEST(HorizonTrace, SaysWhenItFindsNoSkyOrNothingButSky) {
    TPhotoGeometry Fisheye;
    Fisheye.Circle = {300, 300, 280};
    TPhotoGeometry Panorama;
    Panorama.Lens = TPhotoLens::Panorama;
    Panorama.Width = 720;
    Panorama.HorizonY = 180;
    const auto Decoded = [](const TRenderSetup& Setup) {
        const TPhotoRead Read = DecodePhoto(RenderSkyPhoto({}, Setup), "clear.jpg");
        EXPECT_EQ(Read.Error, "");
        return Read.Image;
    };
    const TRenderSetup PanoramaSetup{.Lens = TRenderLens::Panorama, .Width = 720, .Height = 360};
    const struct {
        const char* Name;
        TPhotoImage Image;
        const TPhotoGeometry& Geometry;
        const char* Error;  // none: traced as the open horizon, all round
        bool Note;
    } Cases[] = {
        {"lens cap", Plain(600, 600, 0, 0, 0), Fisheye, "no sky found", false},
        {"grey", Plain(600, 600, 128, 128, 128), Fisheye, "no sky found", false},
        {"dark and grey",
         [] {
             TPhotoImage Image = Plain(600, 600, 128, 128, 128);
             std::fill(Image.Bgr.begin(), Image.Bgr.begin() + 300 * 600 * 3, 20);
             return Image;
         }(),
         Fisheye, "no sky found", false},
        {"grey panorama", Plain(720, 360, 128, 128, 128), Panorama, "no sky found", false},
        {"overcast panorama", Plain(720, 360, 230, 225, 225), Panorama,
         "no line between sky and ground", false},
        {"clear sky", Decoded(SmallFisheye(TRenderLens::Equisolid)), Fisheye, nullptr, true},
        {"overcast", Plain(600, 600, 230, 225, 225), Fisheye, nullptr, true},
        // Ground below the horizon and sky above: the skyline is the horizon itself.
        {"clear panorama", Decoded(PanoramaSetup), Panorama, nullptr, false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const THorizonTrace Trace = TraceHorizon(C.Image, C.Geometry);
        if (C.Error) {
            EXPECT_NE(Trace.Error.find(C.Error), std::string::npos) << Trace.Error;
            EXPECT_TRUE(Trace.Profile.IsEmpty());
            continue;
        }
        ASSERT_EQ(Trace.Error, "");
        EXPECT_EQ(Trace.Note.find("the horizon is open") != std::string::npos, C.Note)
            << Trace.Note;
        ASSERT_EQ(Trace.Elevations.size(), 360u);
        for (int A = 0; A < 360; A += 15) EXPECT_NEAR(Trace.Profile.ElevationAt(A), 0, 1) << A;
    }
}

TEST(HorizonTrace, WritesAHorizonFileNamingThePhoto) {
    const THorizonProfileBuild Build = BuildHorizonProfile({{0, 5}, {90, 20.5}, {200, 3}});
    const std::string Text = TracedHorizonText(Build.Profile, "sky/fisheye.jpg");
    EXPECT_EQ(Text.rfind("# traced from sky/fisheye.jpg\n", 0), 0u);
    const THorizonRead Read = ReadHorizonText(Text, "traced.txt");
    ASSERT_EQ(Read.Error, "");
    EXPECT_EQ(Read.Profile.Points().size(), 3u);
    EXPECT_EQ(Read.Profile.ElevationAt(90), 20.5);
    EXPECT_EQ(TracedHorizonText(Build.Profile, "a\nb").rfind("# traced from a?b\n", 0), 0u);
}

}  // namespace
