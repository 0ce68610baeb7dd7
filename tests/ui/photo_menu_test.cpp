// SPDX-License-Identifier: GPL-3.0-or-later
// The photo in the main window: Horizon → From Photo… lays a photo the test renders under the
// chart and traces its skyline into the horizon; the Photo menu hides, shows and removes it; a
// photo that cannot be read changes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "chart/ChartPlan.h"
#include "chart/SiteChart.h"
#include "clock/ChartClock.h"
#include "clock/CivilCalendar.h"
#include "horizon/HorizonProfile.h"
#include "photo/PhotoPicture.h"
#include "qt/ChartImage.h"
#include "solar/SiteSun.h"
#include "tests/photo/ExifWriting.h"
#include "tests/photo/HostilePhotos.h"
#include "tests/photo/SyntheticSky.h"
#include "tests/support/WindowTest.h"
#include "ui/ChartMenu.h"
#include "ui/PhotoActions.h"
#include "ui/SUNMAIN2.h"

namespace {

class PhotoMenuTest : public TActiveWindowTest {
  protected:
    void SetUp() override {
        TActiveWindowTest::SetUp();
        ASSERT_TRUE(Dir.isValid());
        ASSERT_NE(Form->PhotoActions, nullptr);
        Form->Dialogs.Warning = [this](const QString& Text) { Warnings << Text; };
        Form->Dialogs.PhotoFile = [this] { return PhotoPath; };
        Form->Dialogs.PhotoLens = [this] { return Lens; };
        Form->Dialogs.Ask = [this](const QString& Question) {
            Questions << Question;
            return Answer;
        };
    }
    QString Write(const char* Name, const std::string& Bytes) {
        const QString Path = Dir.filePath(QString::fromLatin1(Name));
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly) &&
                    File.write(Bytes.data(), qint64(Bytes.size())) == qint64(Bytes.size()));
        return Path;
    }
    // A fisheye of the street, 600 px across, its top toward north.
    static std::string StreetFisheye() {
        return RenderSkyPhoto(Street(false), {.Lens = TRenderLens::Equisolid,
                                              .Width = 600,
                                              .Height = 600,
                                              .Cx = 300,
                                              .Cy = 300,
                                              .R = 280});
    }
    // A PNG of 600 x 600 pixels, all of one grey.
    static std::string SolidPng(int Grey) {
        cv::Mat Image(600, 600, CV_8UC3, cv::Scalar(Grey, Grey, Grey));
        std::vector<uint8_t> Png;
        EXPECT_TRUE(cv::imencode(".png", Image, Png));
        return std::string(Png.begin(), Png.end());
    }
    // The chart's colour at (X, Y), averaged over 5 x 5 pixels.
    QColor ChartAround(int X, int Y) const {
        const QImage Chart = ShownChart();
        int R = 0, G = 0, B = 0;
        for (int J = -2; J <= 2; ++J)
            for (int I = -2; I <= 2; ++I) {
                const QColor C = Chart.pixelColor(X + I, Y + J);
                R += C.red(), G += C.green(), B += C.blue();
            }
        return QColor(R / 25, G / 25, B / 25);
    }

    QTemporaryDir Dir;
    QStringList Warnings;
    QStringList Questions;
    bool Answer = false;
    QString PhotoPath;
    std::optional<TPhotoLens> Lens = TPhotoLens::Equisolid;
};

// The dark building stands from compass 40 to 75, 32 degrees high. On the classic chart the
// zenith is at (275, 275) and the horizon 250 px out, equidistant, east to the right: compass 52
// at elevation 24 is 250 * 66 / 90 px from the zenith.
TEST_F(PhotoMenuTest, FromPhotoLaysThePhotoUnderTheChartAndTracesTheHorizon) {
    const double Rho = 250.0 * 66 / 90, Rad = M_PI / 180;
    const int X = int(275 + Rho * std::sin(52 * Rad)), Y = int(275 - Rho * std::cos(52 * Rad));
    const int MirrorX = int(275 - Rho * std::sin(52 * Rad));
    const QColor Before = ChartAround(X, Y);

    PhotoPath = Write("street.jpg", StreetFisheye());
    Form->PhotoActions->FromPhoto->trigger();
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join('\n').toStdString();
    ASSERT_NE(Form->View.Picture, nullptr);
    ASSERT_NE(Form->View.Horizon, nullptr);
    EXPECT_NEAR(Form->View.Horizon->ElevationAt(57), 32, 2);
    EXPECT_NEAR(Form->View.Horizon->ElevationAt(170), Street(false).Skyline(170), 2);

    // 0.6 of the building's (50, 50, 55) over 0.4 of white, where the chart was white before.
    EXPECT_EQ(Before, QColor(Qt::white));
    const QColor Building = ChartAround(X, Y);
    EXPECT_NEAR(Building.red(), 132, 8);
    EXPECT_NEAR(Building.blue(), 135, 8);
    EXPECT_GT(ChartAround(MirrorX, Y).blue(), 225);  // the sky on the west side

    EXPECT_TRUE(Form->PhotoActions->PhotoMenu->isEnabled());
    EXPECT_TRUE(Form->PhotoActions->HideShow->isChecked());
    Form->PhotoActions->HideShow->trigger();
    EXPECT_EQ(Form->View.Picture, nullptr);
    EXPECT_FALSE(Form->PhotoActions->HideShow->isChecked());
    // Without the photo the traced horizon is filled light grey again.
    EXPECT_EQ(ChartAround(X, Y), QColor(0xE0, 0xE0, 0xE0));
    Form->PhotoActions->HideShow->trigger();
    EXPECT_EQ(Form->View.Picture, Form->PhotoActions->Picture());

    // Removed, the photo goes; the horizon traced from it stays for Draw to edit.
    Form->PhotoActions->Remove->trigger();
    EXPECT_EQ(Form->View.Picture, nullptr);
    EXPECT_EQ(Form->PhotoActions->Picture(), nullptr);
    EXPECT_FALSE(Form->PhotoActions->PhotoMenu->isEnabled());
    EXPECT_NE(Form->View.Horizon, nullptr);
}

TEST_F(PhotoMenuTest, APhotoThatCannotBeUsedChangesNothing) {
    PhotoPath = Write("street.jpg", StreetFisheye());
    Form->PhotoActions->FromPhoto->trigger();
    ASSERT_NE(Form->View.Picture, nullptr);
    const auto Picture = Form->View.Picture;
    const auto Horizon = Form->View.Horizon;
    const QImage Shown = ShownChart();

    const struct {
        const char* Name;
        std::string Bytes;
        std::optional<TPhotoLens> Lens;
        const char* Shown;  // in the warning; none: cancelled, no warning
    } Cases[] = {
        {"words.jpg", "not a photo at all", TPhotoLens::Equisolid, "words.jpg"},
        {"tiny.jpg",
         RenderSkyPhoto(Street(false), {.Width = 40, .Height = 40, .Cx = 20, .Cy = 20, .R = 18}),
         TPhotoLens::Equisolid, "tiny.jpg"},
        // Its header only, claiming 65000 x 15000 progressive: gigabytes to decode.
        {"bomb.jpg", JpegHeaderOnly(true, 65000, 15000, 1), TPhotoLens::Equisolid,
         "bomb.jpg: too large to read"},
        {"street.jpg", StreetFisheye(), std::nullopt, nullptr},
        // No border to find a circle in, and nothing of the sky whatever the circle.
        {"cap.png", SolidPng(0), TPhotoLens::Equisolid, "no sky found"},
        {"grey.png", SolidPng(128), TPhotoLens::Equisolid, "no sky found"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        Warnings.clear();
        PhotoPath = Write(C.Name, C.Bytes);
        Lens = C.Lens;
        Form->PhotoActions->FromPhoto->trigger();
        if (C.Shown) {
            ASSERT_EQ(Warnings.size(), 1);
            EXPECT_TRUE(Warnings[0].contains(QString::fromLatin1(C.Shown)))
                << Warnings[0].toStdString();
        } else {
            EXPECT_TRUE(Warnings.isEmpty());
        }
        EXPECT_EQ(Form->View.Picture, Picture);
        EXPECT_EQ(Form->View.Horizon, Horizon);
        EXPECT_EQ(ShownChart(), Shown);
    }
    // Cancelled at the file dialog: nothing asked further, nothing changed.
    PhotoPath.clear();
    Lens = TPhotoLens::Panorama;
    Form->PhotoActions->FromPhoto->trigger();
    EXPECT_EQ(Form->View.Picture, Picture);
}

// The classic chart's zenith is at (275, 275), its horizon 250 px out, equidistant like the lens:
// a chart pixel is R / 250 photo pixels, mirrored across.
TEST_F(PhotoMenuTest, AlignByDraggingAndByTheKeys) {
    Lens = TPhotoLens::Equidistant;
    PhotoPath = Write("street.jpg", RenderSkyPhoto(Street(false), {.Lens = TRenderLens::Equidistant,
                                                                   .Width = 600,
                                                                   .Height = 600,
                                                                   .Cx = 300,
                                                                   .Cy = 300,
                                                                   .R = 280}));
    Form->PhotoActions->FromPhoto->trigger();
    ASSERT_NE(Form->PhotoActions->Picture(), nullptr);
    const TPhotoGeometry Start = Form->PhotoActions->Picture()->Geometry();
    const auto Now = [this] { return Form->PhotoActions->Picture()->Geometry(); };
    const double K = Start.Circle.R / 250;

    Form->PhotoActions->Align->trigger();
    EXPECT_TRUE(Form->PhotoActions->Align->isChecked());
    EXPECT_TRUE(Form->StatusBar->text().contains(QStringLiteral("Esc undoes")));
    QTest::mousePress(Form->Image1, Qt::LeftButton, {}, QPoint(275, 275));
    QTest::mouseMove(Form->Image1, QPoint(285, 270));
    QTest::mouseRelease(Form->Image1, Qt::LeftButton, {}, QPoint(285, 270));
    EXPECT_NEAR(Now().Circle.Cx, Start.Circle.Cx + 10 * K, 1e-6);
    EXPECT_NEAR(Now().Circle.Cy, Start.Circle.Cy + 5 * K, 1e-6);
    EXPECT_EQ(Form->View.Picture, Form->PhotoActions->Picture());
    // The pointer moved with no button held changes nothing, so nothing is warped again.
    const auto Shown = Form->View.Picture;
    QTest::mouseMove(Form->Image1, QPoint(300, 300));
    EXPECT_EQ(Form->View.Picture, Shown);

    const TPhotoGeometry Dragged = Now();
    QTest::keyClick(Form, Qt::Key_BracketRight);
    QTest::keyClick(Form, Qt::Key_BracketRight);
    QTest::keyClick(Form, Qt::Key_BracketLeft);
    QTest::keyClick(Form, Qt::Key_BracketLeft);
    QTest::keyClick(Form, Qt::Key_BracketLeft);
    EXPECT_NEAR(Now().Azimuth, 359, 1e-9);
    QTest::keyClick(Form, Qt::Key_Plus);
    EXPECT_NEAR(Now().Circle.R, Start.Circle.R * 1.01, 1e-9);
    QTest::keyClick(Form, Qt::Key_Minus);
    EXPECT_NEAR(Now().Circle.R, Start.Circle.R, 1e-9);
    // One chart pixel west with the photo turned to 359: the photo's top is 1 degree west of
    // north, so west is 89 degrees clockwise from its top, seen from below: K cos 1 to the right
    // and K sin 1 up in the photo, and the centre moves the other way.
    QTest::keyClick(Form, Qt::Key_Left);
    const double Rad = M_PI / 180;
    EXPECT_NEAR(Now().Circle.Cx, Dragged.Circle.Cx - K * std::cos(Rad), 1e-6);
    EXPECT_NEAR(Now().Circle.Cy, Dragged.Circle.Cy + K * std::sin(Rad), 1e-6);
    const double LatitudeBefore = ChartLatitude;

    // Escape goes back to where the alignment started; the arrows step the latitude again.
    QTest::keyClick(Form, Qt::Key_Escape);
    EXPECT_FALSE(Form->PhotoActions->Align->isChecked());
    EXPECT_NEAR(Now().Circle.Cx, Start.Circle.Cx, 1e-9);
    EXPECT_NEAR(Now().Azimuth, Start.Azimuth, 1e-9);
    QTest::keyClick(Form, Qt::Key_Up);
    EXPECT_EQ(ChartLatitude, LatitudeBefore + 1);

    // Enter keeps it.
    Form->PhotoActions->Align->trigger();
    QTest::keyClick(Form, Qt::Key_BracketRight);
    QTest::keyClick(Form, Qt::Key_Return);
    EXPECT_FALSE(Form->PhotoActions->Align->isChecked());
    QTest::keyClick(Form, Qt::Key_BracketRight);
    EXPECT_NEAR(Now().Azimuth, Start.Azimuth + 1, 1e-9);

    // Draw takes the chart over from an alignment under way, which it ends kept.
    Form->PhotoActions->Align->trigger();
    QTest::keyClick(Form, Qt::Key_BracketRight);
    Form->ChartMenu->DrawHorizon->trigger();
    EXPECT_TRUE(Form->DrawingHorizon());
    EXPECT_FALSE(Form->PhotoActions->Aligning());
    EXPECT_NEAR(Now().Azimuth, Start.Azimuth + 2, 1e-9);
}

// The dark building (compass 40 to 75, 32 degrees high) clicked at compass 52 and given 142: the
// photo turns by 90 and the trace again has the skyline 90 degrees further round.
TEST_F(PhotoMenuTest, ALandmarksAzimuthTurnsThePhotoAndTraceAgainFollows) {
    PhotoPath = Write("street.jpg", StreetFisheye());
    Form->PhotoActions->FromPhoto->trigger();
    ASSERT_NE(Form->PhotoActions->Picture(), nullptr);
    const double Rho = 250.0 * 66 / 90, Rad = M_PI / 180;
    const auto At = [&](double Compass) {
        return QPoint(int(std::lround(275 + Rho * std::sin(Compass * Rad))),
                      int(std::lround(275 - Rho * std::cos(Compass * Rad))));
    };

    std::optional<double> Typed;  // none: cancelled
    double Offered = -1;
    Form->Dialogs.LandmarkAzimuth = [&](double Shown) {
        Offered = Shown;
        return Typed;
    };
    Form->PhotoActions->Landmark->trigger();
    QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, At(52));
    EXPECT_NEAR(Offered, 52, 0.5);
    EXPECT_EQ(Form->PhotoActions->Picture()->Geometry().Azimuth, 0);

    Typed = 142;
    Form->PhotoActions->Landmark->trigger();
    QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, At(52));
    const double Turn = 142 - Offered;
    EXPECT_NEAR(Form->PhotoActions->Picture()->Geometry().Azimuth, Turn, 1e-9);
    // The building's grey where the sky was, and the sky where it stood.
    EXPECT_NEAR(ChartAround(At(142).x(), At(142).y()).red(), 132, 8);
    EXPECT_GT(ChartAround(At(52).x(), At(52).y()).blue(), 225);

    const auto Before = Form->View.Horizon;
    Form->PhotoActions->TraceAgain->trigger();
    ASSERT_NE(Form->View.Horizon, nullptr);
    EXPECT_NE(Form->View.Horizon, Before);
    for (const double Compass : {150.0, 260.0, 330.0, 20.0}) {
        SCOPED_TRACE(Compass);
        EXPECT_NEAR(Form->View.Horizon->ElevationAt(Compass), Street(false).Skyline(Compass - Turn),
                    2);
    }
}

// A fisheye whose circle runs off the photo has no border to find: it opens with the circle
// inscribed in the photo, the window asking to align it by hand rather than for an option.
TEST_F(PhotoMenuTest, APhotoWithNoBorderOpensToBeAlignedByHand) {
    PhotoPath = Write(
        "cut.jpg", RenderSkyPhoto(Street(false),
                                  {.Width = 800, .Height = 600, .Cx = 400, .Cy = 300, .R = 600}));
    Form->PhotoActions->FromPhoto->trigger();
    ASSERT_EQ(Warnings.size(), 1);
    EXPECT_TRUE(Warnings[0].startsWith(QStringLiteral("cut.jpg: "))) << Warnings[0].toStdString();
    EXPECT_TRUE(Warnings[0].contains(QStringLiteral("by hand")));
    EXPECT_FALSE(Warnings[0].contains(QStringLiteral("--photo-circle")));
    ASSERT_NE(Form->View.Picture, nullptr);
    const TImageCircle Circle = Form->PhotoActions->Picture()->Geometry().Circle;
    EXPECT_EQ(Circle.Cx, 400);
    EXPECT_EQ(Circle.Cy, 300);
    EXPECT_EQ(Circle.R, 300);
    EXPECT_TRUE(Form->PhotoActions->Align->isChecked());
}

// Trace Again with the circle grown past the photo is refused with the photo's size, the traced
// horizon kept; a photo of sky alone traces the open horizon, and says so, both times.
TEST_F(PhotoMenuTest, TraceAgainSaysWhatTheTraceFoundAndKeepsTheHorizonOnAFault) {
    PhotoPath = Write("street.jpg", StreetFisheye());
    Form->PhotoActions->FromPhoto->trigger();
    ASSERT_NE(Form->View.Horizon, nullptr);
    const auto Traced = Form->View.Horizon;
    Form->PhotoActions->Align->trigger();
    // 280 x 1.01^60 is 509, more than sqrt(2 x 600 x 600 / pi), 479: not half the disc on it.
    for (int I = 0; I < 60; ++I) QTest::keyClick(Form, Qt::Key_Plus);
    QTest::keyClick(Form, Qt::Key_Return);
    Warnings.clear();
    Form->PhotoActions->TraceAgain->trigger();
    ASSERT_EQ(Warnings.size(), 1);
    EXPECT_TRUE(Warnings[0].contains(QStringLiteral("not lie mostly within the photo (600 x 600")))
        << Warnings[0].toStdString();
    EXPECT_EQ(Form->View.Horizon, Traced);

    Warnings.clear();
    PhotoPath =
        Write("clear.jpg",
              RenderSkyPhoto({}, {.Width = 600, .Height = 600, .Cx = 300, .Cy = 300, .R = 280}));
    Form->PhotoActions->FromPhoto->trigger();
    ASSERT_EQ(Warnings.size(), 1);
    EXPECT_TRUE(Warnings[0].contains(QStringLiteral("clear.jpg: "))) << Warnings[0].toStdString();
    EXPECT_TRUE(Warnings[0].contains(QStringLiteral("the horizon is open")));
    ASSERT_NE(Form->View.Horizon, nullptr);
    for (const double Compass : {0.0, 57.0, 170.0, 250.0})
        EXPECT_NEAR(Form->View.Horizon->ElevationAt(Compass), 0, 0.5) << Compass;
    Form->PhotoActions->TraceAgain->trigger();
    ASSERT_EQ(Warnings.size(), 2);
    EXPECT_TRUE(Warnings[1].contains(QStringLiteral("the horizon is open")));
}

// Saved as traced, the horizon file names the photo first, as helivar-chart's does; once drawn
// on, it is the user's and saved plain.
TEST_F(PhotoMenuTest, SaveHorizonNamesThePhotoItWasTracedFrom) {
    PhotoPath = Write("street.jpg", StreetFisheye());
    Form->PhotoActions->FromPhoto->trigger();
    ASSERT_NE(Form->View.Horizon, nullptr);
    const QString Saved = Dir.filePath(QStringLiteral("horizon.txt"));
    Form->Dialogs.HorizonFile = [&](bool) { return Saved; };
    const auto Read = [&] {
        QFile File(Saved);
        EXPECT_TRUE(File.open(QIODevice::ReadOnly));
        return QString::fromUtf8(File.readAll());
    };
    Form->SaveHorizonClick();
    EXPECT_TRUE(Read().startsWith(QStringLiteral("# traced from street.jpg\n")))
        << Read().left(80).toStdString();

    Form->DrawHorizonClick();
    QTest::mouseClick(Form->Image1, Qt::LeftButton, {}, QPoint(275, 200));
    QTest::keyClick(Form, Qt::Key_Return);
    Form->SaveHorizonClick();
    EXPECT_FALSE(Read().contains(QStringLiteral("traced from"))) << Read().left(80).toStdString();
    EXPECT_FALSE(Read().isEmpty());
}

// A fisheye taken at 12:30:05 UTC+02:00 on 21 June 2026 (10:30:05 UTC, 1782037805 s) in Berlin,
// its top toward compass 20 and the sun's disc drawn where the sun stood, opened as if its top
// looked north on a site chart there: the sun's disc turns it back by 20.
TEST_F(PhotoMenuTest, SunAtPhotoTimeTurnsThePhotoOntoTheSun) {
    const TSite Berlin{52.52, 13.405, 34};
    const TSunPlace Sun = SunPlaceExact(Berlin, 1782037805);
    TRenderSetup Setup{.Width = 600, .Height = 600, .Cx = 300, .Cy = 300, .R = 280};
    Setup.Azimuth = 20;
    TPhotoGeometry Truth;
    Truth.Circle = {300, 300, 280};
    Truth.Azimuth = 20;
    const std::string Plain = RenderSkyPhoto(Street(false), Setup);
    cv::Mat Image =
        cv::imdecode(cv::Mat(1, int(Plain.size()), CV_8U, (void*)Plain.data()), cv::IMREAD_COLOR);
    const TPhotoPoint Disc = SkyPhotoPoint(Truth, Sun.ApparentElevation, Sun.CompassAzimuth);
    cv::circle(Image, cv::Point(int(Disc.X), int(Disc.Y)), 6, cv::Scalar(255, 255, 255),
               cv::FILLED);
    std::vector<uint8_t> Jpeg;
    ASSERT_TRUE(cv::imencode(".jpg", Image, Jpeg));
    const std::string Tagged =
        WithExif(std::string(Jpeg.begin(), Jpeg.end()), [](Exiv2::ExifData& Exif) {
            Exif["Exif.Photo.DateTimeOriginal"] = "2026:06:21 12:30:05";
            Exif["Exif.Photo.OffsetTimeOriginal"] = "+02:00";
        });

    // Greyed on the classic chart, and on a site chart for a photo that tells no time.
    PhotoPath = Write("sun.jpg", Tagged);
    Form->PhotoActions->FromPhoto->trigger();
    ASSERT_NE(Form->PhotoActions->Picture(), nullptr);
    EXPECT_FALSE(Form->PhotoActions->SunAtPhotoTime->isEnabled());
    const std::optional<TChartZone> Zone = LookUpZone("Europe/Berlin").Zone;
    ASSERT_TRUE(Zone);
    TSiteChartSettings Settings{.Site = Berlin, .PlaceName = {}, .Zone = *Zone, .Year = 2026};
    TChartView Site = Form->View;
    Site.Site = std::make_shared<const TSiteChart>(Settings);
    Form->ShowView(Site);
    Form->PhotoActions->Update();
    EXPECT_TRUE(Form->PhotoActions->SunAtPhotoTime->isEnabled());
    EXPECT_NEAR(Form->PhotoActions->Picture()->Geometry().Azimuth, 0, 1e-9);

    Form->PhotoActions->SunAtPhotoTime->trigger();
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join('\n').toStdString();
    EXPECT_NEAR(Form->PhotoActions->Picture()->Geometry().Azimuth, 20, 1);

    PhotoPath = Write("street.jpg", StreetFisheye());
    Form->PhotoActions->FromPhoto->trigger();
    EXPECT_FALSE(Form->PhotoActions->SunAtPhotoTime->isEnabled());
}

// The place the photo's EXIF states (52 30' N, 13 15' W) is asked about; refused, the chart stays
// as it was; accepted, the chart is drawn there, on the photo's own clock.
TEST_F(PhotoMenuTest, ThePhotosPlaceIsOfferedNeverAppliedUnasked) {
    PhotoPath = Write("placed.jpg", WithExif(StreetFisheye(), TakenAtFiftyTwoThirtyNorth));
    const double Latitude = ChartLatitude;
    Form->PhotoActions->FromPhoto->trigger();
    ASSERT_NE(Form->View.Picture, nullptr);
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_TRUE(Questions[0].contains(QStringLiteral("52.5000 N, 13.2500 W")))
        << Questions[0].toStdString();
    EXPECT_TRUE(Questions[0].contains(QStringLiteral("2026-06-21 12:30:05")));
    EXPECT_EQ(Form->View.Site, nullptr);
    EXPECT_EQ(ChartLatitude, Latitude);

    Answer = true;
    Form->PhotoActions->FromPhoto->trigger();
    ASSERT_EQ(Questions.size(), 2);
    ASSERT_NE(Form->View.Site, nullptr);
    const TSiteChartSettings& Site = Form->View.Site->Settings();
    EXPECT_NEAR(Site.Site.Latitude, 52.5, 1e-9);
    EXPECT_NEAR(Site.Site.Longitude, -13.25, 1e-9);
    EXPECT_EQ(Site.Year, 2026);
    EXPECT_EQ(Site.Zone.Name(), "UTC+02:00");
    EXPECT_NE(Form->View.Picture, nullptr);
}

// A capture year no chart draws (9999) is not the chart's year nor the sun's time: the chart
// for the photo's place keeps this year, and Sun at Photo Time stays greyed.
TEST_F(PhotoMenuTest, ACaptureYearOutsideTheChartsYearsIsNotUsed) {
    PhotoPath = Write("future.jpg", WithExif(StreetFisheye(), [](Exiv2::ExifData& Exif) {
                          TakenAtFiftyTwoThirtyNorth(Exif);
                          Exif["Exif.Photo.DateTimeOriginal"] = "9999:06:21 12:30:05";
                      }));
    Answer = true;
    Form->PhotoActions->FromPhoto->trigger();
    ASSERT_NE(Form->PhotoActions->Picture(), nullptr);
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_TRUE(Questions[0].contains(QStringLiteral("9999 lies outside 1900 to 2100")))
        << Questions[0].toStdString();
    ASSERT_NE(Form->View.Site, nullptr);
    EXPECT_EQ(Form->View.Site->Settings().Year, CurrentUtcYear());
    Form->PhotoActions->Update();
    EXPECT_FALSE(Form->PhotoActions->SunAtPhotoTime->isEnabled());
}

// Reached from the chart menu by its keys: Horizon, then From Photo; the Photo menu greyed until
// a photo is open. Names for assistive technology are checked with every menu's.
TEST_F(PhotoMenuTest, FromPhotoIsInTheHorizonMenuAndThePhotoMenuBesideIt) {
    EXPECT_TRUE(Form->ChartMenu->HorizonMenu->actions().contains(Form->PhotoActions->FromPhoto));
    const QList<QAction*> Items = Form->ChartMenu->Menu->actions();
    const qsizetype Horizon = Items.indexOf(Form->ChartMenu->HorizonMenu->menuAction());
    ASSERT_GE(Horizon, 0);
    ASSERT_LT(Horizon + 1, Items.size());
    EXPECT_EQ(Items[Horizon + 1], Form->PhotoActions->PhotoMenu->menuAction());
    EXPECT_FALSE(Form->PhotoActions->PhotoMenu->isEnabled());
}

}  // namespace
