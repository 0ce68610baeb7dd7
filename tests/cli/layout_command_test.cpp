// SPDX-License-Identifier: GPL-3.0-or-later
// helivar-chart with --layout, run as a user runs it: every format on both charts, the polar
// layout named is the chart without the option, and a projection is refused on the other one.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>

#include "tests/cli/ChartProcess.h"

namespace {

class LayoutCommand : public ChartCommand {
  protected:
    // A horizon with a roof line across the south, so that the rectangular fill shows.
    QString Horizon() {
        const QString Name = Path("roof.txt");
        QFile File(Name);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("0 5\n120 5\n150 25\n210 25\n240 5\n");
        return Name;
    }
};

TEST_F(LayoutCommand, EveryFormatOnBothCharts) {
    const QStringList Charts[] = {{"--latitude", "51"},
                                  {"--place", "Berlin", "--year", "2027", "--horizon", Horizon()}};
    for (const QStringList& Chart : Charts) {
        SCOPED_TRACE(Chart.join(' ').toStdString());
        const auto Run = [&](const char* Format, const char* Layout) {
            return RunChart(Chart + QStringList{"--format", Format, "--layout", Layout});
        };
        // The listing names the layout first, as it names nothing on the polar chart.
        const TRun Ops = Run("ops", "rectangular");
        ASSERT_EQ(Ops.Status, 0) << Ops.Err.toStdString();
        EXPECT_TRUE(Ops.Out.startsWith("layout rectangular\nrect 0 0 620 550 "))
            << Ops.Out.left(80).toStdString();
        EXPECT_FALSE(Ops.Out.contains("ellipse 25 25 525 525"));
        EXPECT_FALSE(Run("ops", "polar").Out.contains("layout"));

        for (const char* Format : {"png", "svg", "pdf"}) {
            const TRun Rect = Run(Format, "rectangular");
            const TRun Polar = Run(Format, "polar");
            ASSERT_EQ(Rect.Status, 0) << Format << Rect.Err.toStdString();
            EXPECT_FALSE(Rect.Out.isEmpty()) << Format;
            EXPECT_NE(Rect.Out, Polar.Out) << Format;
        }
        QImage Image;
        ASSERT_TRUE(Image.loadFromData(Run("png", "rectangular").Out, "PNG"));
        EXPECT_EQ(Image.size(), QSize(620, 550));

        // The sun's positions and hours do not depend on how they are drawn.
        for (const char* Format : {"csv", "hours"}) {
            const TRun Rect = Run(Format, "rectangular");
            ASSERT_EQ(Rect.Status, 0) << Format;
            EXPECT_FALSE(Rect.Out.isEmpty()) << Format;
            EXPECT_EQ(Rect.Out, Run(Format, "polar").Out) << Format;
        }
    }
}

TEST_F(LayoutCommand, PdfPageHasTheAxisLabels) {
    const TRun R = RunChart({"--latitude", "51", "--layout", "rectangular", "-o", Path("c.pdf")});
    ASSERT_EQ(R.Status, 0) << R.Err.toStdString();
    const QString Text = QString::fromUtf8(RunPoppler("pdftotext", {Path("c.pdf"), "-"}).Out);
    // Azimuth every 30 degrees along the bottom, compass letters at the cardinal points.
    for (const char* Want : {"120\u00B0", "150\u00B0", "210\u00B0", "90\u00B0"})
        EXPECT_TRUE(Text.contains(QString::fromUtf8(Want))) << Want;
    for (const char* Letter : {"E", "S", "W"})
        EXPECT_TRUE(Text.split(QRegularExpression("\\s+")).contains(Letter)) << Letter;
}

TEST_F(LayoutCommand, PolarNamedIsTheChartWithoutTheOption) {
    for (const char* Format : {"ops", "png", "svg"}) {
        const TRun Plain = RunChart({"--format", Format});
        const TRun Named = RunChart({"--format", Format, "--layout", "polar"});
        ASSERT_EQ(Named.Status, 0) << Format;
        EXPECT_EQ(Named.Out, Plain.Out) << Format;
    }
}

TEST_F(LayoutCommand, ProjectionOnTheRectangularLayoutWritesNothing) {
    const TRun Bad =
        RunChart({"--layout", "rectangular", "--projection", "stereographic", "-o", Path("x.png")});
    EXPECT_EQ(Bad.Status, 2);
    EXPECT_TRUE(Bad.Err.contains("--projection needs the polar layout")) << Bad.Err.toStdString();
    EXPECT_FALSE(QFile::exists(Path("x.png")));
    const TRun Unknown = RunChart({"--layout", "skyline", "-o", Path("y.png")});
    EXPECT_EQ(Unknown.Status, 2);
    EXPECT_TRUE(Unknown.Err.contains("unknown layout \"skyline\"; allowed: polar, rectangular"));
    EXPECT_FALSE(QFile::exists(Path("y.png")));
}

}  // namespace
