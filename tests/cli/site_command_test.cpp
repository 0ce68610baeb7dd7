// SPDX-License-Identifier: GPL-3.0-or-later
// helivar-chart's site chart run as a user runs it: the options' errors, the gazetteer's list,
// and one chart in every format, the formats agreeing with each other.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <ostream>
#include <string>
#include <vector>

#include "cli/ChartArguments.h"
#include "tests/cli/ChartProcess.h"

namespace {

struct TSiteBadRun {
    QStringList Args;
    QStringList Pieces;  // each must appear in the message
};

void PrintTo(const TSiteBadRun& C, std::ostream* Os) {
    *Os << C.Args.join(' ').toStdString();
}

class SiteCommandRejects : public ChartCommand, public testing::WithParamInterface<TSiteBadRun> {};

TEST_P(SiteCommandRejects, ExitsTwoWithMessageAndUsageAndWritesNothing) {
    const TRun R = RunChart(InDir(GetParam().Args + QStringList{"-o", "@/c.png"}));
    EXPECT_EQ(R.Status, 2);
    EXPECT_TRUE(R.Out.isEmpty());
    const QList<QByteArray> Err = Lines(R.Err);
    ASSERT_EQ(Err.size(), 2) << R.Err.toStdString();
    EXPECT_TRUE(Err[0].startsWith("helivar-chart: ")) << Err[0].toStdString();
    for (const QString& Piece : GetParam().Pieces)
        EXPECT_TRUE(Err[0].contains(Piece.toUtf8()))
            << "missing \"" << Piece.toStdString() << "\" in: " << Err[0].toStdString();
    EXPECT_EQ(Err[1].toStdString(), ChartUsage);
    EXPECT_EQ(Entries(), QStringList{});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    BadSiteOptions, SiteCommandRejects,
    testing::Values(
        // options that need a place
        TSiteBadRun{{"--longitude", "13.4"}, {"--longitude needs --latitude"}},
        TSiteBadRun{{"--zone", "Europe/Berlin"}, {"--zone needs --place or --longitude"}},
        TSiteBadRun{{"--latitude", "52", "--year", "2027"}, {"--year needs --place or --longitude"}},
        TSiteBadRun{{"--clock", "standard"}, {"--clock needs --place or --longitude"}},
        TSiteBadRun{{"--dates", "03-15"}, {"--dates needs --place or --longitude"}},
        // places and zones that are not there, with what is near
        TSiteBadRun{{"--place", "Berlinn"}, {"unknown place \"Berlinn\"", "near names: ", "Berlin"}},
        TSiteBadRun{{"--place", "Qqzzxxw"}, {"unknown place \"Qqzzxxw\"; see --list-places"}},
        // a long name is cut between characters, never inside one
        TSiteBadRun{{"--place", "a" + QString(30, QChar(0xE9))},
                    {"unknown place \"a" + QString(29, QChar(0xE9)) + "...\""}},
        TSiteBadRun{{"--list-places", "Berlin"}, {"--list-places is allowed on its own only, not with -o"}},
        TSiteBadRun{{"--place", ""}, {"bad place \"\""}},
        TSiteBadRun{{"--place", "Berlin", "--zone", "Europe/Berln"},
                    {"unknown zone \"Europe/Berln\"", "near names: ", "Europe/Berlin"}},
        TSiteBadRun{{"--latitude", "1", "--longitude", "1", "--zone", "UTC+15:00"},
                    {"unknown zone \"UTC+15:00\""}},
        // values out of range
        TSiteBadRun{{"--place", "Berlin", "--year", "1899"}, {"bad year \"1899\"", "1900 to 2100"}},
        TSiteBadRun{{"--place", "Berlin", "--year", "2101"}, {"bad year \"2101\"", "1900 to 2100"}},
        TSiteBadRun{{"--place", "Berlin", "--year", "-2027"}, {"\"-2027\""}},
        TSiteBadRun{{"--place", "Berlin", "--longitude", "180.5"}, {"\"180.5\"", "-180 to 180"}},
        TSiteBadRun{{"--place", "Berlin", "--clock", "solar"}, {"unknown clock \"solar\"", "civil, standard"}},
        TSiteBadRun{{"--place", "Berlin", "--dates", "13-01"}, {"bad dates \"13-01\"", "MM-DD"}},
        TSiteBadRun{{"--place", "Berlin", "--dates", "04-31"}, {"\"04-31\""}},
        TSiteBadRun{{"--place", "Berlin", "--dates", "03-15,"}, {"\"03-15,\""}},
        TSiteBadRun{{"--place", "Berlin", "--dates", "0315"}, {"\"0315\""}},
        TSiteBadRun{{"--place", "Berlin", "--dates", "03-15 ,06-21"}, {"\"03-15 ,06-21\""}},
        TSiteBadRun{{"--place", "Berlin", "--dates", "all"}, {"--dates all", "hours"}},
        // 29 February only in a leap year, known once the year is
        TSiteBadRun{{"--place", "Berlin", "--year", "2027", "--dates", "02-29"},
                    {"2027 has no 29 February"}},
        TSiteBadRun{{"--place", "Berlin", "--year", "1900", "--dates", "06-21,2-29"},
                    {"1900 has no 29 February"}},
        // nor a date the clock skips: Samoa went from 29 to 31 December 2011
        TSiteBadRun{{"--place", "Apia", "--year", "2011", "--dates", "12-29,12-30"},
                    {"bad dates: Pacific/Apia's clock skips 12-30 in 2011"}}));
// clang-format on

TEST_F(ChartCommand, LeapDayIsAllowedInALeapYear) {
    const TRun R =
        RunChart({"--place", "Berlin", "--year", "2028", "--dates", "02-29", "-o", Path("c.csv")});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    EXPECT_TRUE(ReadFile("c.csv").contains("\n2028-02-29,feb 29,sunrise,"));
}

// Kwajalein skipped 21 August 1993: the default dates lose their August curve, and say so.
TEST_F(ChartCommand, ADefaultDateTheClockSkipsHasNoCurveAndIsNamed) {
    const TRun R = RunChart({"--latitude", "9.19", "--longitude", "167.42", "--zone",
                             "Pacific/Kwajalein", "--year", "1993", "--format", "hours"});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    EXPECT_EQ(R.Err.toStdString(),
              "helivar-chart: no aug curve: Pacific/Kwajalein's clock skips 08-21 in 1993\n");
    const QList<QByteArray> Rows = Lines(R.Out);
    ASSERT_EQ(Rows.size(), 1 + 6);
    EXPECT_TRUE(Rows[2].startsWith("1993-07-21,jul,")) << Rows[2].data();
    EXPECT_TRUE(Rows[3].startsWith("1993-09-21,sep,")) << Rows[3].data();
}

TEST_F(ChartCommand, AmbiguousPlaceTakesTheMostPopulousAndSaysSo) {
    // Paris, France (2.1 million) before Paris, Texas (25 thousand).
    const TRun R = RunChart({"--place", "paris", "--year", "2027", "-o", Path("c.csv")});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    const QList<QByteArray> Err = Lines(R.Err);
    ASSERT_EQ(Err.size(), 1) << R.Err.toStdString();
    EXPECT_TRUE(Err[0].startsWith("helivar-chart: \"paris\" names ")) << Err[0].toStdString();
    // The place taken is named as --place takes it: asked so, it is that place and no other.
    const qsizetype Taking = Err[0].indexOf("; taking ");
    ASSERT_GE(Taking, 0) << Err[0].toStdString();
    const QString Taken = QString::fromUtf8(Err[0].mid(Taking + 9));
    EXPECT_EQ(Taken, QStringLiteral("Paris, France"));
    const TRun Again = RunChart({"--place", Taken, "--year", "2027", "-o", Path("again.csv")});
    ASSERT_EQ(Again.Status, 0) << Again.Err.toStdString();
    EXPECT_TRUE(Again.Err.isEmpty()) << Again.Err.toStdString();
    EXPECT_EQ(ReadFile("again.csv"), ReadFile("c.csv"));
    // Paris 2.35 E on CET/CEST: 21 June's sunrise at 05:46 CEST, 03:46 UTC (hand calculation).
    const QList<QByteArray> Rows = Lines(ReadFile("c.csv"));
    ASSERT_GT(Rows.size(), 1);
    EXPECT_TRUE(Rows[1].startsWith("2027-06-21,jun,sunrise,2027-06-21T03:4")) << Rows[1].data();

    const TRun Texas = RunChart({"--place", "Paris, Texas", "--year", "2027"});
    ASSERT_EQ(Texas.Status, 0) << Texas.Err.toStdString();
    EXPECT_TRUE(Texas.Err.isEmpty()) << Texas.Err.toStdString();
    EXPECT_TRUE(Texas.Out.contains("\"hours are in CST/CDT\"")) << "not in Texas";
}

TEST_F(ChartCommand, CoordinatesAloneTakeTheNearestPlacesZoneAndSayWhich) {
    const TRun R = RunChart({"--latitude", "52.5", "--longitude", "13.4", "--year", "2027"});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    const QList<QByteArray> Err = Lines(R.Err);
    ASSERT_EQ(Err.size(), 1) << R.Err.toStdString();
    EXPECT_TRUE(Err[0].contains("Europe/Berlin")) << Err[0].toStdString();
    EXPECT_TRUE(Err[0].contains("--zone")) << Err[0].toStdString();
    EXPECT_TRUE(R.Out.contains("\"for 52.50\u00B0N 13.40\u00B0E\"")) << "no coordinates title";

    // A fixed offset needs no gazetteer and says nothing.
    const TRun Fixed = RunChart(
        {"--latitude", "22.57", "--longitude", "88.36", "--zone", "UTC+05:30", "--year", "2027"});
    ASSERT_EQ(Fixed.Status, 0) << Fixed.Err.toStdString();
    EXPECT_TRUE(Fixed.Err.isEmpty()) << Fixed.Err.toStdString();
    EXPECT_TRUE(Fixed.Out.contains("\"hours are in UTC+05:30\"")) << "no offset corner";

    // A zone as typed in the window's dialog: blanks around it, "utc" in small letters.
    const TRun Spaced = RunChart({"--latitude", "-26.2", "--longitude", "28.05", "--zone",
                                  " Africa/Johannesburg ", "--year", "2027"});
    ASSERT_EQ(Spaced.Status, 0) << Spaced.Err.toStdString();
    EXPECT_TRUE(Spaced.Out.contains("\"hours are in SAST\"")) << "no SAST corner";
    const TRun Utc = RunChart({"--latitude", "0", "--longitude", "0", "--zone", "utc"});
    ASSERT_EQ(Utc.Status, 0) << Utc.Err.toStdString();
    EXPECT_TRUE(Utc.Out.contains("\"hours are in UTC\"")) << "no UTC corner";
}

TEST_F(ChartCommand, ListPlacesPrintsTabSeparatedMatchesOrExitsOneForNone) {
    const TRun R = RunChart({"--list-places", "berlin"});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    EXPECT_TRUE(R.Err.isEmpty());
    const QList<QByteArray> Rows = Lines(R.Out);
    ASSERT_FALSE(Rows.isEmpty());
    EXPECT_LE(Rows.size(), 20);
    const QRegularExpression Row(
        R"(^[^\t]+\t[^\t]*\t[^\t]+\t-?\d+\.\d{4}\t-?\d+\.\d{4}\t[A-Za-z_]+/[A-Za-z0-9_/+-]+\t\d+$)");
    for (const QByteArray& Line : Rows)
        EXPECT_TRUE(Row.match(QString::fromUtf8(Line)).hasMatch()) << Line.toStdString();
    // Germany's capital first: GeoNames gives 52.52437 N 13.41053 E.
    const QList<QByteArray> First = Rows[0].split('\t');
    ASSERT_EQ(First.size(), 7);
    EXPECT_EQ(First[0], "Berlin");
    EXPECT_EQ(First[2], "Germany");
    EXPECT_EQ(First[3], "52.5244");
    EXPECT_EQ(First[4], "13.4105");
    EXPECT_EQ(First[5], "Europe/Berlin");
    EXPECT_GT(First[6].toLongLong(), 3000000);

    // Accents need not match, and the list takes no more than 20.
    const TRun Sao = RunChart({"--list-places", "sao paulo"});
    ASSERT_EQ(Sao.Status, 0);
    EXPECT_TRUE(Sao.Out.startsWith("S\u00E3o Paulo\t")) << Sao.Out.left(80).toStdString();
    const TRun San = RunChart({"--list-places", "san"});
    ASSERT_EQ(San.Status, 0);
    EXPECT_EQ(Lines(San.Out).size(), 20);

    const TRun None = RunChart({"--list-places", "Qqzzxxw"});
    EXPECT_EQ(None.Status, 1);
    EXPECT_TRUE(None.Out.isEmpty());
    EXPECT_TRUE(None.Err.isEmpty()) << None.Err.toStdString();
}

// --- one site chart in every format ---------------------------------------------------------

struct TOpsDot {
    int X;
    int Y;
    QRgb Colour;
};

// The hour dots of an ops listing: ellipses of 5 x 5 pixels, at their centres.
std::vector<TOpsDot> OpsDots(const QByteArray& Ops) {
    std::vector<TOpsDot> Dots;
    const QRegularExpression Dot(
        R"(^ellipse (-?\d+) (-?\d+) (-?\d+) (-?\d+) pen=0x[0-9A-F]{6}/\d+ brush=0x([0-9A-F]{6})$)");
    for (const QByteArray& Line : Lines(Ops)) {
        const auto M = Dot.match(QString::fromUtf8(Line));
        if (!M.hasMatch()) continue;
        const int X1 = M.captured(1).toInt(), Y1 = M.captured(2).toInt();
        const int X2 = M.captured(3).toInt(), Y2 = M.captured(4).toInt();
        if (X2 - X1 != 4 || Y2 - Y1 != 4) continue;  // the rings
        const uint Bgr = M.captured(5).toUInt(nullptr, 16);
        Dots.push_back({(X1 + X2) / 2, (Y1 + Y2) / 2,
                        qRgb(int(Bgr & 0xFF), int(Bgr >> 8 & 0xFF), int(Bgr >> 16))});
    }
    return Dots;
}

QStringList OpsTexts(const QByteArray& Ops) {
    QStringList Texts;
    const QRegularExpression Text(R"re(^text -?\d+ -?\d+ [^"]*"(.*)"$)re");
    for (const QByteArray& Line : Lines(Ops)) {
        const auto M = Text.match(QString::fromUtf8(Line));
        if (M.hasMatch()) Texts << M.captured(1).trimmed();
    }
    return Texts;
}

TEST_F(ChartCommand, BerlinSiteChartInEveryFormatAgrees) {
    const QStringList Berlin{"--place", "Berlin", "--year", "2027"};
    for (const char* Name : {"c.ops", "c.png", "c.svg", "c.pdf", "c.csv"}) {
        const TRun R = RunChart(Berlin + QStringList{"-o", Path(Name)});
        ASSERT_EQ(R.Status, 0) << Name << ": " << R.Err.toStdString();
        EXPECT_TRUE(R.Err.isEmpty()) << Name << ": " << R.Err.toStdString();
    }

    const QByteArray Ops = ReadFile("c.ops");
    const QStringList Texts = OpsTexts(Ops);
    for (const char* Want : {"Sun Chart", "for Berlin", "hours are in CET/CEST",
                             "Europe/Berlin 2027", "jun", "dec", "12h", "15h", "18h"})
        EXPECT_TRUE(Texts.contains(Want)) << Want << " not in " << Texts.join('|').toStdString();
    const std::vector<TOpsDot> Dots = OpsDots(Ops);

    // The CSV has one hour row for every dot drawn.
    const QList<QByteArray> Rows = Lines(ReadFile("c.csv"));
    ASSERT_FALSE(Rows.isEmpty());
    EXPECT_EQ(Rows[0],
              "date,label,event,time_utc,local_time,elevation,apparent_elevation,azimuth,"
              "compass_azimuth");
    qsizetype HourRows = 0;
    for (const QByteArray& Row : Rows) HourRows += Row.split(',').value(2) == "hour";
    EXPECT_EQ(qsizetype(Dots.size()), HourRows);
    EXPECT_GT(HourRows, 60);  // seven days of 8 to 17 hours

    // The PNG shows each dot where the ops put it, in its colour; a later curve or label may
    // cover a few.
    QImage Png;
    ASSERT_TRUE(Png.loadFromData(ReadFile("c.png"), "PNG"));
    EXPECT_EQ(Png.size(), QSize(620, 550));
    size_t Seen = 0;
    for (const TOpsDot& Dot : Dots)
        Seen += (Png.pixel(Dot.X, Dot.Y) & 0xFFFFFF) == (Dot.Colour & 0xFFFFFF);
    EXPECT_GE(Seen * 10, Dots.size() * 9) << Seen << " of " << Dots.size();

    // The SVG holds the same texts.
    QXmlStreamReader Xml(ReadFile("c.svg"));
    QStringList SvgTexts;
    while (!Xml.atEnd())
        if (Xml.readNext() == QXmlStreamReader::StartElement &&
            Xml.name() == QStringLiteral("text"))
            SvgTexts << Xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    ASSERT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
    for (const QString& Text : Texts) EXPECT_TRUE(SvgTexts.contains(Text)) << Text.toStdString();

    // The PDF page holds the titles and the corner.
    const TRun Pdf = RunPoppler("pdftotext", {Path("c.pdf"), "-"});
    ASSERT_EQ(Pdf.Status, 0) << Pdf.Err.toStdString();
    const QString PdfText = QString::fromUtf8(Pdf.Out);
    for (const char* Want : {"for Berlin", "hours are in CET/CEST", "Europe/Berlin 2027", "18h"})
        EXPECT_TRUE(PdfText.contains(Want)) << Want;

    // Standard output is the same bytes as the file, and another projection draws another chart.
    EXPECT_EQ(RunChart(Berlin).Out, Ops);
    const TRun Stereo = RunChart(Berlin + QStringList{"--projection", "stereographic"});
    ASSERT_EQ(Stereo.Status, 0);
    EXPECT_NE(Stereo.Out, Ops);
    EXPECT_EQ(OpsDots(Stereo.Out).size(), Dots.size());
}

TEST_F(ChartCommand, StandardClockMovesEveryDotAnHourInSummer) {
    const TRun Civil = RunChart({"--place", "Berlin", "--year", "2027", "--format", "csv"});
    const TRun Standard =
        RunChart({"--place", "Berlin", "--year", "2027", "--clock", "standard", "--format", "csv"});
    ASSERT_EQ(Civil.Status, 0);
    ASSERT_EQ(Standard.Status, 0);
    // 21 June: the 13h dot on the wall clock is 12h on standard time, the same instant.
    const auto Row = [](const QByteArray& Csv, const QByteArray& Local) {
        for (const QByteArray& Line : Lines(Csv))
            if (Line.startsWith("2027-06-21,jun,hour,") && Line.split(',')[4] == Local) return Line;
        return QByteArray();
    };
    const QByteArray A = Row(Civil.Out, "13:00:00"), B = Row(Standard.Out, "12:00:00");
    ASSERT_FALSE(A.isEmpty());
    EXPECT_EQ(A.split(',')[3], "2027-06-21T11:00:00Z");
    EXPECT_EQ(A.split(',').mid(5), B.split(',').mid(5));
    EXPECT_NE(Standard.Out, Civil.Out);
}

}  // namespace
