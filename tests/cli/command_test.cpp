// SPDX-License-Identifier: GPL-3.0-or-later
// helivar-chart run as a separate program: exit status, standard output and error, the files it
// leaves, and what those files hold when other programs read them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <ostream>
#include <string>
#include <vector>

#include "chart/ChartPlan.h"
#include "chart/SunPathCsv.h"
#include "cli/ChartArguments.h"
#include "qt/PainterImage.h"
#include "solar/M_Sonne.h"
#include "tests/cli/ChartProcess.h"

namespace {

// --- what goes wrong ------------------------------------------------------------------------

struct TBadRun {
    // Arguments are run through InDir before the program starts, in the same way as the Target
    // below.
    QStringList Args;
    // Only the tail "c.txt\"" is checked for the -o case, so the check does not depend on the
    // directory part that stands in front of it.
    QString Shown;  // the bad value as the message must show it
};

// The arguments are joined with single blanks, enough to tell the cases apart in test names.
void PrintTo(const QStringList& Args, std::ostream* Os) {
    *Os << Args.join(' ').toStdString();
}
// Lets GoogleTest print a TBadRun by its arguments alone.
void PrintTo(const TBadRun& C, std::ostream* Os) {
    PrintTo(C.Args, Os);
}

// ChartCommand is a plain fixture, so the parameter comes in through WithParamInterface, not
// TestWithParam.
class ChartCommandRejects : public ChartCommand, public testing::WithParamInterface<TBadRun> {};

// Bad arguments must exit with status 2 and print nothing on standard output. Standard error must
// hold exactly two lines: the message prefixed with the program name, then the usage line. No file
// may appear in the test directory.
TEST_P(ChartCommandRejects, ExitsTwoWithMessageAndUsageAndWritesNothing) {
    const TRun R = RunChart(InDir(GetParam().Args));
    EXPECT_EQ(R.Status, 2);
    EXPECT_TRUE(R.Out.isEmpty());
    const QList<QByteArray> Err = Lines(R.Err);
    // Asserted before Err[0] and Err[1] are indexed.
    ASSERT_EQ(Err.size(), 2) << R.Err.toStdString();
    EXPECT_TRUE(Err[0].startsWith("helivar-chart: ")) << Err[0].toStdString();
    EXPECT_TRUE(Err[0].contains(GetParam().Shown.toUtf8())) << Err[0].toStdString();
    EXPECT_EQ(Err[1].toStdString(), ChartUsage);
    // Every case names an output file in the directory, so an empty listing shows the arguments
    // were refused before anything was written, even when the bad option comes after -o.
    EXPECT_EQ(Entries(), QStringList{});
}

// Each case also gives an output in the test directory. "-o @/c.png --latitude" puts the
// incomplete option last, after a valid output.
INSTANTIATE_TEST_SUITE_P(
    BadArguments, ChartCommandRejects,
    testing::Values(TBadRun{{"--latitude", "abc", "-o", "@/c.png"}, "\"abc\""},
                    TBadRun{{"--latitude", "nan", "-o", "@/c.csv"}, "\"nan\""},
                    TBadRun{{"--latitude", "inf", "-o", "@/c.csv"}, "\"inf\""},
                    TBadRun{{"--latitude", "90.5", "-o", "@/c.pdf"}, "\"90.5\""},
                    TBadRun{{"--latitude=-91", "-o", "@/c.svg"}, "\"-91\""},
                    TBadRun{{"--bogus", "-o", "@/c.png"}, "\"--bogus\""},
                    TBadRun{{"--format", "gif", "-o", "@/c.png"}, "\"gif\""},
                    TBadRun{{"-o", "@/c.png", "--latitude"}, "--latitude"},
                    TBadRun{{"--paper", "0x5", "-o", "@/c.ops"}, "\"0x5\""},
                    TBadRun{{"--paper", "7000x", "-o", "@/c.ops"}, "\"7000x\""},
                    TBadRun{{"--paper", "7e3x5000", "-o", "@/c.ops"}, "\"7e3x5000\""},
                    TBadRun{{"--paper", "-5x5", "-o", "@/c.ops"}, "\"-5x5\""},
                    TBadRun{{"--page-size", "A9", "-o", "@/c.pdf"}, "\"A9\""},
                    TBadRun{{"-o", "@/c.txt"}, "c.txt\""},
                    TBadRun{{"--paper", "7000x4950", "-o", "@/c.png"}, "--paper"}));

// Target is the path the message must quote; Reason is the system's error text expected in that
// message.
struct TUnwritable {
    QStringList Args;
    QString Target;
    QString Reason;
};

void PrintTo(const TUnwritable& C, std::ostream* Os) {
    PrintTo(C.Args, Os);
}

class ChartCommandCannotWrite : public ChartCommand,
                                public testing::WithParamInterface<TUnwritable> {};

// The directory "taken" makes the "@/taken" outputs name a directory rather than a file.
TEST_P(ChartCommandCannotWrite, ExitsOneNamingFileAndReasonAndLeavesNothing) {
    ASSERT_TRUE(QDir(Dir.path()).mkdir("taken"));
    const TRun R = RunChart(InDir(GetParam().Args));
    // A failed write exits with 1, which keeps it apart from the status 2 used for bad arguments.
    EXPECT_EQ(R.Status, 1);
    EXPECT_TRUE(R.Out.isEmpty());
    // Target goes through InDir just as the arguments do, so the quoted path matches what the
    // program was given.
    const QString Target = InDir({GetParam().Target})[0];
    const QList<QByteArray> Err = Lines(R.Err);
    // A single line: unlike an argument error, a write error is not followed by the usage line.
    ASSERT_EQ(Err.size(), 1) << R.Err.toStdString();
    EXPECT_TRUE(Err[0].contains(("\"" + Target + "\"").toUtf8())) << Err[0].toStdString();
    EXPECT_TRUE(Err[0].contains(GetParam().Reason.toUtf8())) << Err[0].toStdString();
    EXPECT_FALSE(QFileInfo(Target).isFile());
    EXPECT_EQ(Entries(), QStringList{"taken"});  // no temporary file left beside it
    EXPECT_EQ(Entries("taken"), QStringList{});
}

// Missing parent directories are checked for png, pdf and ops, and a directory as the target for
// png, pdf and csv. The first case uses an absolute path outside the test directory.
INSTANTIATE_TEST_SUITE_P(
    Unwritable, ChartCommandCannotWrite,
    testing::Values(
        TUnwritable{{"-o", "/nonexistent-dir/x.png"},
                    "/nonexistent-dir/x.png",
                    "No such file or directory"},
        TUnwritable{{"-o", "@/missing/c.pdf"}, "@/missing/c.pdf", "No such file or directory"},
        TUnwritable{{"-o", "@/missing/c.ops"}, "@/missing/c.ops", "No such file or directory"},
        TUnwritable{{"-o", "@/taken", "--format", "png"}, "@/taken", "Is a directory"},
        TUnwritable{{"-o", "@/taken", "--format", "pdf"}, "@/taken", "Is a directory"},
        TUnwritable{{"-o", "@/taken", "--format", "csv"}, "@/taken", "Is a directory"}));

// --- one good run per format ----------------------------------------------------------------

TEST_F(ChartCommand, PngIsTheWindowsChartForTheLatitude) {
    // The upper-case ".PNG" extension still selects png.
    const TRun ToFile = RunChart({"--latitude", "-30", "-o", Path("Chart.PNG")});
    ASSERT_EQ(ToFile.Status, 0) << ToFile.Err.toStdString();
    EXPECT_TRUE(ToFile.Out.isEmpty());
    EXPECT_TRUE(ToFile.Err.isEmpty()) << ToFile.Err.toStdString();
    const QByteArray Bytes = ReadFile("Chart.PNG");
    QImage FromFile;
    ASSERT_TRUE(FromFile.loadFromData(Bytes, "PNG"));
    // 620 x 550 is the chart's size, the same size the svg and ops tests expect.
    EXPECT_EQ(FromFile.size(), QSize(620, 550));

    // The window's chart is drawn in-process at the same latitude. Both images are converted to
    // RGB32, so only the pixels are compared and not their storage format.
    SunPos.Init();
    ChartLatitude = -30;
    const QImage Window = RenderScreenChart().convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(FromFile.convertToFormat(QImage::Format_RGB32) == Window)
        << "differs from the window's chart at 30 S";

    // The bytes written to standard output must equal the file's bytes.
    const TRun ToStdout = RunChart({"--latitude", "-30", "--format", "png"});
    ASSERT_EQ(ToStdout.Status, 0);
    EXPECT_EQ(ToStdout.Out, Bytes);
}

TEST_F(ChartCommand, SvgIsXmlOfTheChartsSize) {
    const TRun R = RunChart({"-o", Path("c.svg")});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    EXPECT_TRUE(R.Err.isEmpty()) << R.Err.toStdString();
    const QByteArray Svg = ReadFile("c.svg");

    // The first start element is taken as the root; every later one is checked only for title and
    // text.
    QXmlStreamReader Xml(Svg);
    QString Title;
    QStringList Texts;
    bool SawRoot = false;
    while (!Xml.atEnd()) {
        if (Xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (!SawRoot) {
            SawRoot = true;
            EXPECT_EQ(Xml.name().toString(), "svg");
            EXPECT_EQ(Xml.attributes().value("width").toString(), "620");
            EXPECT_EQ(Xml.attributes().value("height").toString(), "550");
            // The width, height and viewBox all give the chart's 620 x 550 pixels.
            EXPECT_EQ(Xml.attributes().value("viewBox").toString(), "0 0 620 550");
        } else if (Xml.name() == QStringLiteral("title")) {
            // Without --latitude the default is 51, written in the title with two decimals and N.
            Title = Xml.readElementText();
        } else if (Xml.name() == QStringLiteral("text")) {
            // IncludeChildElements gathers the text of nested elements too, so a label split into
            // child elements still reads as one string.
            Texts << Xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    ASSERT_FALSE(Xml.hasError()) << Xml.errorString().toStdString();
    EXPECT_TRUE(SawRoot);
    EXPECT_TRUE(Title.contains(QStringLiteral("51.00\u00B0N"))) << Title.toStdString();
    EXPECT_TRUE(Texts.contains("Sun Chart")) << Texts.join('|').toStdString();
    EXPECT_TRUE(Texts.contains("18h")) << Texts.join('|').toStdString();

    // Qt's own renderer must accept the file and report the same default size.
    QSvgRenderer Renderer(Svg);
    ASSERT_TRUE(Renderer.isValid());
    EXPECT_EQ(Renderer.defaultSize(), QSize(620, 550));
}

TEST_F(ChartCommand, CsvHasOneRowPerSunriseHourDotAndSunset) {
    const TRun R = RunChart({"--latitude", "51", "-o", Path("c.csv")});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    const QList<QByteArray> Rows = Lines(ReadFile("c.csv"));
    ASSERT_FALSE(Rows.isEmpty());
    EXPECT_EQ(Rows[0], "month,day,label,event,solar_time,elevation,azimuth");

    // The expected row count is rebuilt from the chart library's month curves at latitude 51. The
    // header is one row, and each month adds a sunrise row, a sunset row and one row per hour dot.
    TSunPosition Sun;
    Sun.Init();
    Sun.SetLatitude(51);
    TMonthCurve Curve;
    qsizetype Expected = 1;
    for (int32_t Month = FirstChartMonth; Month <= LastChartMonth; ++Month) {
        TraceMonthCurve(Sun, Month, TSkyFrame{0, 0, 1}, Curve);
        Expected += 2 + qsizetype(Curve.HourDots.size());
    }
    EXPECT_EQ(Rows.size(), Expected);
    // The first data row is fixed exactly, down to four decimals.
    EXPECT_EQ(Rows[1], "6,172,jun,sunrise,3.8409,0.0000,-129.2208");
    // A label is one month name, or a quoted pair joined by comma and blank (quoted because it
    // holds a comma). Each row ends in three numbers with four decimals.
    const QRegularExpression Row(
        R"(^\d+,\d+,([a-z]+|"[a-z]+, [a-z]+"),(sunrise|hour|sunset)(,-?\d+\.\d{4}){3}$)");
    for (qsizetype I = 1; I < Rows.size(); ++I)
        EXPECT_TRUE(Row.match(QString::fromUtf8(Rows[I])).hasMatch()) << Rows[I].toStdString();

    // The = form and a southern latitude reach the data unchanged.
    const TRun South = RunChart({"--latitude=-30", "--format", "csv"});
    ASSERT_EQ(South.Status, 0);
    EXPECT_EQ(South.Out.toStdString(), SunPathCsv(-30));
}

TEST_F(ChartCommand, OpsOnStandardOutputBeginAsTheDocumentedExample) {
    const TRun R = RunChart({"--latitude", "51"});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    const QList<QByteArray> Ops = Lines(R.Out);
    const QList<QByteArray> Example = {
        "rect 0 0 620 550 pen=0x000000/1 brush=0xFFFFFF",
        "ellipse 25 25 525 525 pen=0x808080/1 brush=0xFFFFFF",
        "ellipse 108 108 442 442 pen=0x808080/1 brush=0xFFFFFF",
        "ellipse 192 192 358 358 pen=0x808080/1 brush=0xFFFFFF",
        "move 525 275",
        "line 25 275 pen=0x808080/1",
    };
    // Asserted before mid so the comparison has lines to take.
    ASSERT_GE(Ops.size(), Example.size());
    EXPECT_EQ(Ops.mid(0, Example.size()), Example);

    // The ops written to a file must equal the ops on standard output at the default latitude, the
    // same 51 as passed above.
    const TRun ToFile = RunChart({"-o", Path("c.ops")});
    ASSERT_EQ(ToFile.Status, 0);
    EXPECT_EQ(ReadFile("c.ops"), R.Out);
}

TEST_F(ChartCommand, ProjectionMovesTheRingsAndEquidistantIsTheClassicChart) {
    // Stereographic rings for R = 250 at 250 tan 30 = 144 and 250 tan 15 = 67 pixels.
    const TRun Stereo = RunChart({"--projection", "stereographic"});
    ASSERT_EQ(Stereo.Status, 0) << Stereo.Err.toStdString();
    const QList<QByteArray> Ops = Lines(Stereo.Out);
    ASSERT_GE(Ops.size(), 4);
    EXPECT_EQ(Ops[1], "ellipse 25 25 525 525 pen=0x808080/1 brush=0xFFFFFF");
    EXPECT_EQ(Ops[2], "ellipse 131 131 419 419 pen=0x808080/1 brush=0xFFFFFF");
    EXPECT_EQ(Ops[3], "ellipse 208 208 342 342 pen=0x808080/1 brush=0xFFFFFF");

    // Naming equidistant must give byte-identical output to the default for each of the four
    // formats.
    for (const char* Format : {"ops", "png", "svg", "csv"}) {
        const TRun Classic = RunChart({"--format", Format});
        const TRun Named = RunChart({"--format", Format, "--projection", "equidistant"});
        ASSERT_EQ(Named.Status, 0) << Format;
        EXPECT_EQ(Named.Out, Classic.Out) << Format;
    }
    // An unknown projection exits with 2 and leaves no x.png behind.
    const TRun Bad = RunChart({"--projection", "fisheye", "-o", Path("x.png")});
    EXPECT_EQ(Bad.Status, 2);
    EXPECT_TRUE(Bad.Err.contains("equidistant, stereographic, equisolid, orthographic"));
    EXPECT_FALSE(QFile::exists(Path("x.png")));
}

TEST_F(ChartCommand, MinusZeroIsTheEquatorDrawnAsNorth) {
    // "-0" must draw exactly as "0", with a northern title.
    const TRun Minus = RunChart({"--latitude", "-0"});
    const TRun Plain = RunChart({"--latitude", "0"});
    ASSERT_EQ(Minus.Status, 0);
    EXPECT_EQ(Minus.Out, Plain.Out);
    EXPECT_TRUE(Minus.Out.contains("0.00\u00B0N\"")) << "no northern title";
}

TEST_F(ChartCommand, PaperGivesThePrintedChartAtThePrintScale) {
    // 7000 x 4950 device pixels: the height limits the grid of 700 x 550 units to 9 pixels each.
    const TRun R = RunChart({"--paper", "7000x4950"});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    const QList<QByteArray> Ops = Lines(R.Out);
    ASSERT_FALSE(Ops.isEmpty());
    // The outer frame's first line at this size, with a pen 9 pixels wide.
    EXPECT_EQ(Ops[0], "rect 765 270 6165 4770 pen=0x000000/9 brush=0xFFFFFF");
    const QRegularExpression Pen(R"( pen=0x[0-9A-F]{6}/(\d+))");
    // Over 100 lines must carry a pen, so the "9" check cannot pass with nothing to test.
    int WithPen = 0;
    for (const QByteArray& Line : Ops) {
        const auto M = Pen.match(QString::fromUtf8(Line));
        if (!M.hasMatch()) continue;
        ++WithPen;
        // Every pen width equals the print scale of 9.
        EXPECT_EQ(M.captured(1), "9") << Line.toStdString();
    }
    EXPECT_GT(WithPen, 100);
    // The footer is written with two blanks after Helivar.
    EXPECT_TRUE(R.Out.contains("\"Helivar  (release 1.20)  ")) << "no footer";
}

// The left and right edges of one word and its text, as read from pdftotext -bbox.
struct TWord {
    double XMin = 0;
    double XMax = 0;
    QString Text;
};

// The words of pdftotext -bbox in reading order.
std::vector<TWord> Words(const QByteArray& Html) {
    // Only word elements are read, in document order; an attribute that is missing or not a number
    // reads as 0.
    std::vector<TWord> Out;
    QXmlStreamReader Xml(Html);
    while (!Xml.atEnd()) {
        if (Xml.readNext() != QXmlStreamReader::StartElement ||
            Xml.name() != QStringLiteral("word"))
            continue;
        TWord W;
        W.XMin = Xml.attributes().value("xMin").toDouble();
        W.XMax = Xml.attributes().value("xMax").toDouble();
        W.Text = Xml.readElementText();
        Out.push_back(W);
    }
    return Out;
}

TEST_F(ChartCommand, PdfIsOneLandscapePageWithTheChartsTexts) {
    const TRun R = RunChart({"--latitude", "51", "-o", Path("c.pdf")});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    EXPECT_TRUE(R.Err.isEmpty()) << R.Err.toStdString();
    // Only c.pdf is in the directory, with no temporary file left beside it.
    EXPECT_EQ(Entries(), QStringList{"c.pdf"});

    // "-" makes pdftotext write the text to standard output.
    const TRun Text = RunPoppler("pdftotext", {Path("c.pdf"), "-"});
    ASSERT_EQ(Text.Status, 0) << Text.Err.toStdString();
    const QString S = QString::fromUtf8(Text.Out);
    EXPECT_TRUE(S.contains("Sun Chart"));
    EXPECT_TRUE(S.contains("51.00"));
    // pdftotext writes one blank for any gap between words: the two blanks show in the width.
    EXPECT_TRUE(S.contains("Helivar (release 1.20)")) << S.toStdString();

    const TRun Boxes = RunPoppler("pdftotext", {"-bbox", Path("c.pdf"), "-"});
    ASSERT_EQ(Boxes.Status, 0);
    const std::vector<TWord> W = Words(Boxes.Out);
    bool Found = false;
    // Writing the bound as I + 2 < size avoids unsigned underflow when fewer than three words were
    // found.
    for (size_t I = 0; I + 2 < W.size(); ++I) {
        if (W[I].Text != "Helivar" || W[I + 1].Text != "(release" || W[I + 2].Text != "1.20)")
            continue;
        Found = true;
        const double Double = W[I + 1].XMin - W[I].XMax;
        const double Single = W[I + 2].XMin - W[I + 1].XMax;
        // With two blanks, the gap before "(release" must be more than 1.6 times the single-blank
        // gap after it.
        EXPECT_GT(Double, 1.6 * Single) << "Helivar and (release are not two blanks apart";
    }
    EXPECT_TRUE(Found) << "no footer words";
}

// The expected page size in points, wide side first.
struct TPdfPage {
    QStringList Args;  // without -o: standard output
    double Width;      // points, landscape
    double Height;
};

void PrintTo(const TPdfPage& C, std::ostream* Os) {
    PrintTo(C.Args, Os);
}

class ChartCommandPdfPage : public ChartCommand, public testing::WithParamInterface<TPdfPage> {};

// The pdf arrives on standard output; it is copied to a file so that pdfinfo can read it.
TEST_P(ChartCommandPdfPage, IsOneLandscapePageOfThePaper) {
    const TRun R = RunChart(GetParam().Args);
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    // A pdf header up front shows nothing else was written before the document.
    ASSERT_TRUE(R.Out.startsWith("%PDF-"));
    QFile Copy(Path("out.pdf"));
    ASSERT_TRUE(Copy.open(QIODevice::WriteOnly));
    Copy.write(R.Out);
    Copy.close();

    const TRun Info = RunPoppler("pdfinfo", {Path("out.pdf")});
    ASSERT_EQ(Info.Status, 0) << Info.Err.toStdString();
    const QString S = QString::fromUtf8(Info.Out);
    // Exactly one page.
    EXPECT_TRUE(QRegularExpression(R"(\nPages:\s+1\n)").match(S).hasMatch()) << S.toStdString();
    const auto Size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(S);
    ASSERT_TRUE(Size.hasMatch()) << S.toStdString();
    const double W = Size.captured(1).toDouble();
    const double H = Size.captured(2).toDouble();
    // Landscape: the width must exceed the height.
    EXPECT_GT(W, H);
    // A tolerance of one point covers pdfinfo's fractional sizes, such as A4's 841.89 x 595.28.
    EXPECT_NEAR(W, GetParam().Width, 1.0);
    EXPECT_NEAR(H, GetParam().Height, 1.0);
}

// A4 is the default, page names are not case-sensitive ("a3"), and a latitude of -90 still fits on
// one Legal page.
INSTANTIATE_TEST_SUITE_P(
    PageSizes, ChartCommandPdfPage,
    testing::Values(
        TPdfPage{{"--format", "pdf"}, 842, 595},
        TPdfPage{{"--format", "pdf", "--page-size", "Letter"}, 792, 612},
        TPdfPage{{"--page-size=a3", "--format=pdf"}, 1191, 842},
        TPdfPage{{"--format", "pdf", "--page-size", "Legal", "--latitude", "-90"}, 1008, 612}));

// The help says what --dates all does on the classic chart, and it does that: a row for each day
// of a 365-day year, its date column the day's number, its label that day.
TEST_F(ChartCommand, DatesAllOnTheClassicChartIsEveryDayByItsNumber) {
    // simplified() folds the help's line breaks and indents, so wrapping cannot hide the sentence.
    const TRun Help = RunChart({"--help"});
    EXPECT_TRUE(Help.Out.simplified().contains(
        "--dates all also works on the classic chart (with --format hours); its date column is "
        "then the day of the year, 1 to 365."))
        << Help.Out.toStdString();

    const TRun R = RunChart({"--dates", "all", "--format", "hours"});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    const QList<QByteArray> Rows = Lines(R.Out);
    // 366 rows: the header plus one per day of a 365-day year.
    ASSERT_EQ(Rows.size(), 366);
    EXPECT_TRUE(Rows[0].startsWith("date,label,"));
    const char* Months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                            "jul", "aug", "sep", "oct", "nov", "dec"};
    // February has 28 days here, matching the 365 days the help promises.
    const int Lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int Day = 0;
    for (int Month = 0; Month < 12; ++Month)
        for (int Date = 1; Date <= Lengths[Month]; ++Date) {
            ++Day;
            // Labels such as "jan 1" contain no comma, so the first two fields are the day number
            // and the label.
            const QList<QByteArray> Fields = Rows[Day].split(',');
            ASSERT_GE(Fields.size(), 2);
            EXPECT_EQ(Fields[0], QByteArray::number(Day));
            EXPECT_EQ(Fields[1], QByteArray(Months[Month]) + " " + QByteArray::number(Date));
        }
}

TEST_F(ChartCommand, HelpAndVersionGoToStandardOutput) {
    const TRun Help = RunChart({"--help"});
    EXPECT_EQ(Help.Status, 0);
    EXPECT_TRUE(Help.Err.isEmpty());
    // The help starts with the same usage line printed after argument errors.
    EXPECT_TRUE(Help.Out.startsWith(QByteArray(ChartUsage) + "\n")) << Help.Out.toStdString();
    EXPECT_TRUE(Help.Out.contains("--page-size NAME"));

    const TRun Version = RunChart({"--version"});
    EXPECT_EQ(Version.Status, 0);
    // The whole version output is one exact line.
    EXPECT_EQ(Version.Out, "helivar-chart 1.20\n");
}

// The display and runtime variables are removed and TMPDIR points at a fresh "tmp". The png, svg
// and pdf runs must then succeed silently and leave that directory empty.
TEST_F(ChartCommand, RunsQuietlyWithoutDisplayPlatformOrRuntimeDirectory) {
    ASSERT_TRUE(QDir(Dir.path()).mkdir("tmp"));
    QProcessEnvironment Bare = QProcessEnvironment::systemEnvironment();
    for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"})
        Bare.remove(Name);
    Bare.insert("TMPDIR", Path("tmp"));

    for (const char* Name : {"c.png", "c.svg", "c.pdf"}) {
        const TRun R = RunChart({"-o", Path(Name)}, Bare);
        EXPECT_EQ(R.Status, 0) << Name;
        EXPECT_TRUE(R.Err.isEmpty()) << Name << ": " << R.Err.toStdString();
        // A non-empty file shows that something was actually written.
        EXPECT_TRUE(QFileInfo(Path(Name)).size() > 0) << Name;
    }
    EXPECT_EQ(Entries("tmp"), QStringList{}) << "temporary directories left behind";
}

}  // namespace
