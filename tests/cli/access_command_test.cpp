// SPDX-License-Identifier: GPL-3.0-or-later
// helivar-chart's solar access: the surface options and their errors, the access table checked
// against the plain minute-by-minute sums, weather files, and the report page.
#include <gtest/gtest.h>

#include <QFile>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tests/cli/ChartProcess.h"
#include "tests/irradiance/AccessFixture.h"
#include "tests/irradiance/MinuteSums.h"
#include "tests/irradiance/WeatherFixture.h"

namespace {

class AccessCommand : public ChartCommand {
  protected:
    // The weather fixture writes its numbers with the C library: with '.' in every locale.
    void SetUp() override {
        ChartCommand::SetUp();
        std::setlocale(LC_NUMERIC, "C");
    }
    QString WriteText(const QString& Name, const std::string& Text) const {
        QFile F(Path(Name));
        EXPECT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Text.data(), qint64(Text.size()));
        return F.fileName();
    }
};

std::vector<std::string> Fields(const QByteArray& Line) {
    std::vector<std::string> Out;
    for (const QByteArray& F : Line.split(',')) Out.push_back(F.toStdString());
    return Out;
}

double Number(const std::string& Text) {
    // The program writes '.' whatever the locale; the test reads it so too.
    double Value = 0;
    const auto [End, Ec] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    EXPECT_TRUE(Ec == std::errc() && End == Text.data() + Text.size()) << Text;
    return Value;
}

// The points of a skyline as a profile file and as the plain sums see it.
const std::vector<THorizonPoint> SkylinePoints = {
    {0, 12}, {45, 18}, {90, 25}, {135, 8}, {160, 30}, {200, 30}, {225, 6}, {270, 22}, {315, 14}};

std::string ProfileText(const std::vector<THorizonPoint>& Points) {
    std::string Text;
    for (const THorizonPoint& P : Points)
        Text += std::to_string(int(P.Azimuth)) + " " + std::to_string(int(P.Elevation)) + "\n";
    return Text;
}

TEST_F(AccessCommand, BadSurfaceOptionsExitTwoAndWriteNothing) {
    const struct {
        QStringList Args;
        const char* Message;
    } Cases[] = {
        {{"--place", "Berlin", "--tilt", "91"}, "bad tilt \"91\"; allowed: "},
        {{"--place", "Berlin", "--tilt", "-1"}, "bad tilt"},
        {{"--place", "Berlin", "--tilt", "steep"}, "bad tilt"},
        {{"--place", "Berlin", "--facing", "360.5"}, "bad facing"},
        {{"--place", "Berlin", "--albedo", "1.01"}, "bad albedo"},
        {{"--place", "Berlin", "--albedo", ""}, "bad albedo"},
        {{"--place", "Berlin", "--weather", ""}, "bad file name"},
        // The classic chart's options only.
        {{"--latitude", "40", "--tilt", "30"}, "--tilt needs --place or --longitude"},
        {{"--latitude", "40", "--weather", "@/w.epw"}, "--weather needs --place or --longitude"},
        {{"--latitude", "40"}, "--format access needs --place or --longitude"},
        {{"--format", "report", "--page-size", "A4"}, "--format report needs --place or"},
        // The surface goes with the solar access's formats, whose files need --format.
        {{"--place", "Berlin", "--tilt", "30", "--format", "png"},
         "--tilt is allowed with the access and report formats only, not with png"},
        {{"--place", "Berlin", "--albedo", "0.3", "--format", "hours"}, "not with hours"},
        {{"--place", "Berlin", "--page-size", "A4", "--format", "access"},
         "--page-size is allowed with the pdf and report formats only, not with access"},
        {{"--place", "Berlin", "--weather", "@/none.epw"}, "none.epw"},
    };
    for (const auto& C : Cases) {
        QStringList Args = InDir(C.Args);
        if (!Args.contains("--format"))
            Args << "--format"
                 << "access";
        Args << "-o" << Path("out.csv");
        const TRun R = RunChart(Args);
        const std::string Shown = Args.join(' ').toStdString();
        EXPECT_EQ(R.Status, 2) << Shown;
        EXPECT_TRUE(R.Err.contains(C.Message)) << Shown << "\n" << R.Err.toStdString();
        EXPECT_FALSE(QFile::exists(Path("out.csv"))) << Shown;
    }
    // A .csv file is the chart's csv, and there the surface is refused.
    const TRun Csv = RunChart({"--place", "Berlin", "--tilt", "30", "-o", Path("a.csv")});
    EXPECT_EQ(Csv.Status, 2);
    EXPECT_TRUE(Csv.Err.contains("not with csv")) << Csv.Err.toStdString();
}

TEST_F(AccessCommand, TableAgreesWithThePlainMinuteSums) {
    const QString Profile = WriteText("skyline.txt", ProfileText(SkylinePoints));
    const TRun R = RunChart({"--latitude", "52.52", "--longitude", "13.405", "--zone",
                             "Europe/Berlin", "--year", "2025", "--tilt", "35", "--facing", "160",
                             "--albedo", "0.3", "--horizon", Profile, "--format", "access"});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();

    const QList<QByteArray> Rows = Lines(R.Out);
    ASSERT_EQ(Rows.size(), 14);
    EXPECT_EQ(Rows[0],
              "period,days,day_length,sun_hours,unshaded_kwh_m2,shaded_kwh_m2,solar_access,tof,"
              "tsrf");

    const TTestSite Site{"Berlin", {52.52, 13.405, 0}, "Europe/Berlin"};
    const TChartClock Clock = CivilClock(Site, 2025);
    const std::vector<TPlainInstant> Year = PlainClearSkyMinutes(Site.Site, Clock);
    const THorizonProfile Skyline = BuildHorizonProfile(SkylinePoints).Profile;
    const TPlainSurface Surface{35, 160, 0.3};
    const TPlainMonths Plain = PlainSums(Year, Skyline, Surface);

    int Days = 0;
    for (int M = 0; M < 13; ++M) {
        const std::vector<std::string> F = Fields(Rows[M + 1]);
        ASSERT_EQ(F.size(), 9u) << M;
        const bool IsYear = M == 12;
        char Period[3];
        std::snprintf(Period, sizeof Period, "%02d", M + 1);
        EXPECT_EQ(F[0], IsYear ? "year" : Period);
        const double Unshaded = IsYear ? Plain.YearUnshaded() : Plain.Unshaded[size_t(M)];
        const double Shaded = IsYear ? Plain.YearShaded() : Plain.Shaded[size_t(M)];
        EXPECT_NEAR(Number(F[4]), Unshaded, Unshaded * 0.005) << F[0];
        EXPECT_NEAR(Number(F[5]), Shaded, Shaded * 0.005) << F[0];
        EXPECT_NEAR(Number(F[6]), 100 * Shaded / Unshaded, 0.2) << F[0];
        EXPECT_LT(Number(F[3]), Number(F[2])) << "the skyline takes sun hours: " << F[0];
        if (!IsYear) {
            Days += std::stoi(F[1]);
            EXPECT_EQ(F[7], "");
            EXPECT_EQ(F[8], "");
        } else {
            EXPECT_EQ(std::stoi(F[1]), Days);
        }
    }
    EXPECT_EQ(Days, 365);

    // TOF against the plain sums' best surface next to the one the program names.
    int BestTilt = -1, BestFacing = -1;
    const int Found =
        std::sscanf(R.Err.constData(), "helivar-chart: best surface: tilt %d, facing %d", &BestTilt,
                    &BestFacing);
    ASSERT_EQ(Found, 2) << R.Err.toStdString();
    const double Best = PlainBest(Year, {BestTilt, BestFacing}, 0.3, "Berlin");
    const std::vector<std::string> Total = Fields(Rows[13]);
    const double Tof = 100 * Plain.YearUnshaded() / Best;
    EXPECT_NEAR(Number(Total[7]), Tof, 0.3);
    EXPECT_NEAR(Number(Total[8]), Tof * Plain.YearShaded() / Plain.YearUnshaded(), 0.3);
}

TEST_F(AccessCommand, NoProfileKeepsEverySunAndTheFacingDefaultsToTheEquator) {
    // Sydney: a surface facing north by default; one facing south would lose a third.
    const TRun R =
        RunChart({"--place", "Sydney", "--year", "2026", "--tilt", "30", "--format", "access"});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    const QList<QByteArray> Rows = Lines(R.Out);
    ASSERT_EQ(Rows.size(), 14);
    for (int I = 1; I < 14; ++I) EXPECT_EQ(Fields(Rows[I])[6], "100.00") << Rows[I].toStdString();
    EXPECT_GT(Number(Fields(Rows[13])[7]), 95);
    EXPECT_TRUE(R.Err.contains("best surface: tilt ")) << R.Err.toStdString();

    const TRun South = RunChart({"--place", "Sydney", "--year", "2026", "--tilt", "30", "--facing",
                                 "180", "--format", "access"});
    ASSERT_EQ(South.Status, 0);
    EXPECT_LT(Number(Fields(Lines(South.Out)[13])[7]), 80);
}

TEST_F(AccessCommand, WeatherFileFaultsAndPlaces) {
    std::vector<TPlainWeatherHour> Hours = QuietYear();
    for (TPlainWeatherHour& H : Hours)
        if (H.Hour >= 9 && H.Hour <= 16) H = {H.Month, H.Day, H.Hour, 300, 400, 100};
    const std::string Good = EpwText(Hours);

    // Line 20 of the file (the twelfth hour) with a word for its global irradiation.
    std::string Bad = Good;
    size_t Line = 0;
    for (int I = 0; I < 19; ++I) Line = Bad.find('\n', Line) + 1;
    size_t Field = Line;
    for (int I = 0; I < 13; ++I) Field = Bad.find(',', Field) + 1;
    Bad.replace(Field, Bad.find(',', Field) - Field, "lots");
    const QString BadFile = WriteText("bad.epw", Bad);
    const TRun Faulty = RunChart(
        {"--place", "Berlin", "--weather", BadFile, "--format", "access", "-o", Path("a.csv")});
    EXPECT_EQ(Faulty.Status, 2);
    EXPECT_TRUE(Faulty.Err.startsWith(("helivar-chart: " + BadFile + ":20: ").toUtf8()))
        << Faulty.Err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("a.csv")));

    const QString Near = WriteText("near.epw", Good);
    const TRun Here = RunChart({"--place", "Berlin", "--year", "2025", "--weather", Near, "--tilt",
                                "20", "--format", "access"});
    ASSERT_EQ(Here.Status, 0) << Here.Err.toStdString();
    EXPECT_FALSE(Here.Err.contains("near.epw")) << Here.Err.toStdString();
    EXPECT_EQ(Lines(Here.Out).size(), 14);
    // The report names its source by the file's name.
    const TRun Page = RunChart({"--place", "Berlin", "--year", "2025", "--weather", Near,
                                "--format", "report", "-o", Path("w.pdf")});
    ASSERT_EQ(Page.Status, 0) << Page.Err.toStdString();
    EXPECT_TRUE(RunPoppler("pdftotext", {Path("w.pdf"), "-"}).Out.contains("Testville (near.epw)"));

    // Madrid's weather for Berlin: a warning, and the table all the same.
    const QString Far = WriteText("far.epw", EpwText(Hours, 40.4, -3.7, 1));
    const TRun Away =
        RunChart({"--place", "Berlin", "--year", "2025", "--weather", Far, "--format", "access"});
    ASSERT_EQ(Away.Status, 0) << Away.Err.toStdString();
    EXPECT_TRUE(Away.Err.contains("far.epw")) << Away.Err.toStdString();
    EXPECT_EQ(Lines(Away.Out).size(), 14);
}

TEST_F(AccessCommand, ReportIsOneLandscapePageOfText) {
    const QString Profile = WriteText("skyline.txt", ProfileText(SkylinePoints));
    const struct {
        const char* Size;
        const char* Points;  // pdfinfo's page size, landscape
    } Papers[] = {{"A4", "842 x 595"}, {"Letter", "792 x 612"}};
    for (const auto& P : Papers) {
        const QString Pdf = Path(QStringLiteral("r-%1.pdf").arg(P.Size));
        const TRun R = RunChart({"--place", "Berlin", "--year", "2027", "--tilt", "35", "--horizon",
                                 Profile, "--format", "report", "--page-size", P.Size, "-o", Pdf});
        ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
        const TRun Info = RunPoppler("pdfinfo", {Pdf});
        EXPECT_TRUE(Info.Out.contains("Pages:           1")) << Info.Out.toStdString();
        EXPECT_TRUE(Info.Out.contains(P.Points)) << Info.Out.toStdString();
        const TRun Text = RunPoppler("pdftotext", {"-layout", Pdf, "-"});
        for (const char* Shown : {"Solar access for Berlin", "TOF", "TSRF", "clear sky (ASHRAE)",
                                  "Europe/Berlin", "2027"})
            EXPECT_TRUE(Text.Out.contains(Shown)) << Shown << "\n" << Text.Out.toStdString();
    }
}

}  // namespace
