// SPDX-License-Identifier: GPL-3.0-or-later
// helivar-chart with a photo of the sky: the horizon traced from photos the tests render, what
// the photo says about itself, and the faults.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <charconv>
#include <cmath>
#include <sstream>
#include <string>

#include "cli/PhotoHorizon.h"
#include "tests/cli/ChartProcess.h"
#include "tests/photo/ExifWriting.h"
#include "tests/photo/HostilePhotos.h"
#include "tests/photo/SkylineError.h"
#include "tests/photo/SyntheticSky.h"

namespace {

class PhotoCommand : public ChartCommand {
  protected:
    QString WritePhoto(const QString& Name, const std::string& Bytes) const {
        QFile F(Path(Name));
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Bytes.data(), qint64(Bytes.size()));
        return F.fileName();
    }
    static TRenderSetup SmallPanorama() {
        return {.Lens = TRenderLens::Panorama, .Width = 720, .Height = 360, .Azimuth = 200};
    }
};

// The horizon file's profile at each whole azimuth, read by hand: linear between its points,
// across north from the last to the first.
std::vector<double> ProfileOfFile(const QByteArray& Text) {
    std::vector<std::pair<double, double>> Points;
    std::istringstream In(Text.toStdString());
    for (std::string Line; std::getline(In, Line);) {
        // "azimuth,elevation" lines after a comment and a header of words.
        // from_chars, not scanf: the test runs under locales with a decimal comma too.
        const size_t Comma = Line.find(',');
        double A = 0, E = 0;
        if (Comma == std::string::npos) continue;
        const auto [AEnd, AEc] = std::from_chars(Line.data(), Line.data() + Comma, A);
        const auto [EEnd, EEc] =
            std::from_chars(Line.data() + Comma + 1, Line.data() + Line.size(), E);
        if (AEc == std::errc() && EEc == std::errc()) Points.emplace_back(A, E);
    }
    std::vector<double> Out(360, 0);
    if (Points.empty()) return Out;
    for (int A = 0; A < 360; ++A) {
        size_t Next = 0;
        while (Next < Points.size() && Points[Next].first <= A) ++Next;
        const auto& Lo = Points[(Next + Points.size() - 1) % Points.size()];
        const auto& Hi = Points[Next % Points.size()];
        const double Span = std::fmod(Hi.first - Lo.first + 360, 360);
        const double Along = std::fmod(A - Lo.first + 360, 360);
        Out[size_t(A)] = Span == 0 ? Lo.second : Lo.second + (Hi.second - Lo.second) * Along / Span;
    }
    return Out;
}

TEST_F(PhotoCommand, BadPhotoOptionsExitTwoInOneLineAndWriteNothing) {
    const QString Sky =
        WritePhoto("sky.jpg", RenderSkyPhoto(Street(false), SmallFisheye(TRenderLens::Equisolid)));
    const QString Pano = WritePhoto("pano.jpg", RenderSkyPhoto(Street(false), SmallPanorama()));
    const QString Text = WritePhoto("words.jpg", "not a photo at all");
    // Its header only, claiming 65000 x 15000 progressive: gigabytes to decode.
    const QString Bomb = WritePhoto("bomb.jpg", JpegHeaderOnly(true, 65000, 15000, 1));
    const QString Out = Path("out.png");
    const struct {
        QStringList Args;
        const char* Shown;
    } Cases[] = {
        {{"--lens", "panorama"}, "--lens needs --photo"},
        {{"--photo-azimuth", "10"}, "--photo-azimuth needs --photo"},
        {{"--photo-info"}, "--photo-info needs --photo"},
        {{"--format", "horizon"}, "--format horizon needs --photo"},
        {{"--photo", Sky, "--lens", "fisheye"}, "unknown lens \"fisheye\""},
        {{"--photo", Sky, "--photo-circle", "300,300"}, "bad circle"},
        {{"--photo", Sky, "--photo-circle", "300,300,0"}, "bad circle"},
        {{"--photo", Sky, "--photo-circle", "300,x,280"}, "bad circle"},
        {{"--photo", Sky, "--photo-azimuth", "361"}, "bad azimuth"},
        {{"--photo", Sky, "--photo-horizon-row", "-1"}, "bad row"},
        {{"--photo", Pano, "--lens", "panorama", "--photo-circle", "1,2,3"},
         "--photo-circle is for a fisheye lens"},
        {{"--photo", Sky, "--photo-horizon-row", "100"}, "for --lens panorama only"},
        // Circles a trace could never walk, or that show little of the photo.
        {{"--photo", Sky, "--photo-circle", "1e308,1e308,1e308"}, "(600 x 600 pixels)"},
        {{"--photo", Sky, "--photo-circle", "1e300,1e300,1e300"}, "(600 x 600 pixels)"},
        {{"--photo", Sky, "--photo-circle", "500,500,1e9"}, "does not lie mostly within"},
        {{"--photo", Sky, "--photo-circle", "0,0,280"}, "does not lie mostly within"},
        {{"--photo", Pano, "--lens", "panorama", "--photo-horizon-row", "360"},
         "below the photo's last row"},
        // A panorama has no black border to find a circle in.
        {{"--photo", Pano}, "--photo-circle"},
        {{"--photo", Text}, "words.jpg"},
        {{"--photo", Bomb}, "bomb.jpg: too large to read: 65000 x 15000 pixels"},
        {{"--photo", Path("none.jpg")}, "none.jpg"},
    };
    for (const auto& C : Cases) {
        const TRun R = RunChart(QStringList(C.Args) << "-o" << Out);
        EXPECT_EQ(R.Status, 2) << C.Shown;
        EXPECT_TRUE(R.Err.contains(C.Shown)) << C.Shown << ": " << R.Err.toStdString();
        EXPECT_TRUE(R.Out.isEmpty()) << C.Shown;
        EXPECT_FALSE(QFile::exists(Out)) << C.Shown;
    }
    // A fault of the photo itself is its one line, no usage after it.
    EXPECT_EQ(Lines(RunChart({"--photo", Text, "-o", Out}).Err).size(), 1);
}

TEST_F(PhotoCommand, AFifoAsThePhotoIsRefusedAtOnce) {
    const QString Fifo = Path("sky.jpg");
    ASSERT_EQ(::mkfifo(Fifo.toLocal8Bit().constData(), 0600), 0);
    // Nothing ever writes to the FIFO: reading it would wait for good.
    const TRun R = RunChart({"--photo", Fifo, "-o", Path("out.png")});
    EXPECT_EQ(R.Status, 2);
    EXPECT_TRUE(R.Err.contains("sky.jpg")) << R.Err.toStdString();
    EXPECT_EQ(Lines(R.Err).size(), 1);
}

// The traced profile, written as a horizon file and read back by hand, against the skyline the
// photo was rendered from: the photo tests' bounds, 0.5 degrees RMS and 2 at most, away from the
// vertical edges.
TEST_F(PhotoCommand, WritesTheTracedHorizonOfEachLens) {
    const TScene Scene = Street(false);
    const struct {
        TRenderSetup Setup;
        QStringList Args;
    } Cases[] = {
        {SmallFisheye(TRenderLens::Equisolid), {"--photo-azimuth", "30"}},
        {SmallPanorama(), {"--lens", "panorama", "--photo-azimuth", "200"}},
    };
    for (const auto& C : Cases) {
        const QString Photo = WritePhoto("sky.jpg", RenderSkyPhoto(Scene, C.Setup));
        const QString Out = Path("traced.txt");
        const TRun R =
            RunChart(QStringList{"--photo", Photo, "--format", "horizon", "-o", Out} << C.Args);
        ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
        const QByteArray Text = ReadFile("traced.txt");
        EXPECT_TRUE(Text.startsWith("# traced from sky.jpg\n")) << Text.left(80).toStdString();

        const TSkylineError E = CompareWithSkyline(ProfileOfFile(Text), Scene);
        EXPECT_GT(E.Compared, 300);
        EXPECT_LE(E.Rms, 0.5) << C.Args.join(' ').toStdString();
        EXPECT_LE(E.Max, 2.0) << C.Args.join(' ').toStdString();

        // The file is a horizon profile --horizon reads.
        const TRun Back = RunChart({"--horizon", Out, "--format", "ops"});
        EXPECT_EQ(Back.Status, 0) << Back.Err.toStdString();
    }
}

TEST_F(PhotoCommand, DrawsTheChartOverTheTracedHorizon) {
    const QString Photo =
        WritePhoto("sky.jpg", RenderSkyPhoto(Street(false), SmallFisheye(TRenderLens::Equisolid)));
    // Over the photo the horizon is outlined only, so that the photo shows through it.
    const auto HorizonPolygons = [](const QByteArray& Ops) {
        int Count = 0;
        for (const QByteArray& Line : Lines(Ops))
            if (Line.startsWith("polygon ") && Line.contains("pen=0x808080/1 brush=none")) ++Count;
        return Count;
    };
    EXPECT_EQ(HorizonPolygons(RunChart({"--format", "ops"}).Out), 0);
    const TRun Ops = RunChart({"--photo", Photo, "--photo-azimuth", "30", "--format", "ops"});
    ASSERT_EQ(Ops.Status, 0) << Ops.Err.toStdString();
    EXPECT_EQ(HorizonPolygons(Ops.Out), 1);

    const TRun Png = RunChart({"--photo", Photo, "-o", Path("chart.png")});
    ASSERT_EQ(Png.Status, 0) << Png.Err.toStdString();
    EXPECT_TRUE(ReadFile("chart.png").startsWith("\x89PNG"));

    // A profile given by hand wins over the photo's: a flat one draws no horizon at all.
    QFile Flat(Path("flat.txt"));
    ASSERT_TRUE(Flat.open(QIODevice::WriteOnly));
    Flat.write("0 0\n");
    Flat.close();
    const TRun Given =
        RunChart({"--photo", Photo, "--horizon", Flat.fileName(), "--format", "ops"});
    ASSERT_EQ(Given.Status, 0) << Given.Err.toStdString();
    EXPECT_EQ(HorizonPolygons(Given.Out), 0);
}

// The mean colour of the 5 x 5 pixels around (X, Y).
QColor MeanAround(const QImage& Image, double X, double Y) {
    double R = 0, G = 0, B = 0;
    for (int J = -2; J <= 2; ++J)
        for (int I = -2; I <= 2; ++I) {
            const QColor C = Image.pixelColor(int(X) + I, int(Y) + J);
            R += C.red();
            G += C.green();
            B += C.blue();
        }
    return QColor(int(std::lround(R / 25)), int(std::lround(G / 25)), int(std::lround(B / 25)));
}

// The street's dark building (compass 40 to 75, 32 degrees high) under the chart: at compass 52,
// elevation 24 the chart shows it at 60 % over white, and at the mirror image, compass 308, the
// sky. Chart points by hand: the polar chart's zenith at (275, 275), the horizon 250 px out,
// equidistant, north up and east right; the rectangular plot from (40, 50), 560 px for 360
// degrees with south in the middle, 430 px for 90.
TEST_F(PhotoCommand, TheObstacleShowsUnderTheChartOnItsOwnSide) {
    const TScene Scene = Street(false);
    constexpr double Rad = M_PI / 180;
    const double Rho = 250.0 * (90 - 24) / 90;
    struct TSpot {
        double X, Y, MirrorX;
    };
    const TSpot Polar{275 + Rho * std::sin(52 * Rad), 275 - Rho * std::cos(52 * Rad),
                      275 - Rho * std::sin(52 * Rad)};
    const TSpot Plot{40 + 560.0 * 52 / 360, 50 + 430.0 * (90 - 24) / 90, 40 + 560.0 * 308 / 360};
    const QStringList Fisheye{"--photo-azimuth", "30"};
    const QStringList Panorama{"--lens", "panorama", "--photo-azimuth", "200"};
    const QStringList Rectangular{"--layout", "rectangular"};
    const struct {
        const char* Name;
        TRenderSetup Setup;
        QStringList Args;
        TSpot At;
    } Cases[] = {
        {"fisheye, polar", SmallFisheye(TRenderLens::Equisolid), Fisheye, Polar},
        {"panorama, polar", SmallPanorama(), Panorama, Polar},
        {"fisheye, rectangular", SmallFisheye(TRenderLens::Equisolid), Fisheye + Rectangular, Plot},
        {"panorama, rectangular", SmallPanorama(), Panorama + Rectangular, Plot},
    };
    // 0.6 of the building's (50, 50, 55) and of the sky's blue over 0.4 of white.
    const QColor Building(132, 132, 135);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString Photo = WritePhoto("sky.jpg", RenderSkyPhoto(Scene, C.Setup));
        const TRun R = RunChart(QStringList{"--photo", Photo, "-o", Path("chart.png")} << C.Args);
        ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
        QImage Chart;
        ASSERT_TRUE(Chart.loadFromData(ReadFile("chart.png"), "PNG"));
        const QColor There = MeanAround(Chart, C.At.X, C.At.Y);
        EXPECT_NEAR(There.red(), Building.red(), 8);
        EXPECT_NEAR(There.green(), Building.green(), 8);
        EXPECT_NEAR(There.blue(), Building.blue(), 8);
        const QColor Mirror = MeanAround(Chart, C.At.MirrorX, C.At.Y);
        EXPECT_GT(Mirror.blue(), 225);  // the sky's blue, never the building's
        EXPECT_GT(Mirror.blue() - Mirror.red(), 20);
    }
}

// A photo that shows no sky traces no horizon; one that shows nothing but sky traces the open
// horizon and says so.
TEST_F(PhotoCommand, NoSkyIsRefusedAndOnlySkyIsTheOpenHorizon) {
    const auto Solid = [&](const char* Name, int W, int H, int Grey) {
        QImage Image(W, H, QImage::Format_RGB32);
        Image.fill(QColor(Grey, Grey, Grey));
        EXPECT_TRUE(Image.save(Path(QString::fromLatin1(Name)), "PNG"));
        return Path(QString::fromLatin1(Name));
    };
    const QString Out = Path("traced.txt");
    const struct {
        QStringList Args;
        const char* Shown;
    } Refused[] = {
        {{"--photo", Solid("cap.png", 600, 600, 0), "--photo-circle", "300,300,280"},
         "no sky found"},
        {{"--photo", Solid("grey.png", 600, 600, 128), "--photo-circle", "300,300,280"},
         "no sky found"},
        {{"--photo", Solid("grey-pano.png", 720, 360, 128), "--lens", "panorama"}, "no sky found"},
        {{"--photo", Solid("white-pano.png", 720, 360, 230), "--lens", "panorama"},
         "no line between sky and ground"},
    };
    for (const auto& C : Refused) {
        const TRun R = RunChart(QStringList(C.Args) << "--format"
                                                    << "horizon"
                                                    << "-o" << Out);
        EXPECT_EQ(R.Status, 2) << C.Shown;
        EXPECT_TRUE(R.Err.contains(C.Shown)) << R.Err.toStdString();
        EXPECT_EQ(Lines(R.Err).size(), 1) << R.Err.toStdString();
        EXPECT_FALSE(QFile::exists(Out));
    }

    const QString Clear =
        WritePhoto("clear.jpg", RenderSkyPhoto({}, SmallFisheye(TRenderLens::Equisolid)));
    const TRun R = RunChart({"--photo", Clear, "--format", "horizon", "-o", Out});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    EXPECT_TRUE(R.Err.contains("clear.jpg: ") && R.Err.contains("the horizon is open"))
        << R.Err.toStdString();
    for (const double Elevation : ProfileOfFile(ReadFile("traced.txt")))
        ASSERT_NEAR(Elevation, 0, 0.5);
}

// --photo-info writes text: into any file but one named as an image.
TEST_F(PhotoCommand, PhotoInfoWritesTextToAnyFileButAnImage) {
    const QString Photo = WritePhoto(
        "plain.jpg", RenderSkyPhoto(Street(false), SmallFisheye(TRenderLens::Equisolid)));
    for (const char* Name : {"info.txt", "info", "info.csv"}) {
        const TRun R = RunChart({"--photo", Photo, "--photo-info", "-o", Path(Name)});
        EXPECT_EQ(R.Status, 0) << Name << ": " << R.Err.toStdString();
        EXPECT_EQ(ReadFile(Name), "taken: not stated\nplace: not stated\n") << Name;
    }
    for (const char* Name : {"info.png", "info.PDF", "info.svg", "info.jpg"}) {
        const TRun R = RunChart({"--photo", Photo, "--photo-info", "-o", Path(Name)});
        EXPECT_EQ(R.Status, 2) << Name;
        EXPECT_TRUE(R.Err.contains("named as an image")) << R.Err.toStdString();
        EXPECT_FALSE(QFile::exists(Path(Name))) << Name;
    }
}

TEST_F(PhotoCommand, PhotoInfoSaysWhenAndWhereOrThatItDoesNot) {
    const std::string Plain = RenderSkyPhoto(Street(false), SmallFisheye(TRenderLens::Equisolid));
    const TRun None = RunChart({"--photo", WritePhoto("plain.jpg", Plain), "--photo-info"});
    EXPECT_EQ(None.Status, 0) << None.Err.toStdString();
    EXPECT_EQ(None.Out, "taken: not stated\nplace: not stated\n");

    const std::string Tagged = WithExif(Plain, TakenAtFiftyTwoThirtyNorth);
    const TRun Some = RunChart({"--photo", WritePhoto("tagged.jpg", Tagged), "--photo-info"});
    EXPECT_EQ(Some.Status, 0) << Some.Err.toStdString();
    // 52 30' is 52.5 degrees; 13 15' west is 13.25.
    EXPECT_EQ(Some.Out, "taken: 2026-06-21 12:30:05 (UTC+02:00)\nplace: 52.5000 N, 13.2500 W\n");

    // No pixel is decoded for it: an image no budget takes still tells its EXIF.
    const std::string Bomb =
        WithExif(JpegHeaderOnly(true, 65000, 15000, 1), TakenAtFiftyTwoThirtyNorth);
    const TRun Info = RunChart({"--photo", WritePhoto("bomb.jpg", Bomb), "--photo-info"});
    EXPECT_EQ(Info.Status, 0) << Info.Err.toStdString();
    EXPECT_EQ(Info.Out, Some.Out);
}

// What rounds to nought is on no side of it: no "0.0000 S", no "-0.0 m".
TEST(PhotoInfoText, NoughtHasNoSign) {
    TPhotoInfo Info;
    Info.Latitude = -0.00001, Info.Longitude = -0.00004, Info.Altitude = -0.04;
    EXPECT_EQ(PhotoInfoText(Info), "taken: not stated\nplace: 0.0000 N, 0.0000 E, 0.0 m\n");
    Info.Altitude = -0.0;
    EXPECT_EQ(PhotoInfoText(Info), "taken: not stated\nplace: 0.0000 N, 0.0000 E, 0.0 m\n");
}

}  // namespace
