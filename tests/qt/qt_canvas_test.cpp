// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt canvas keeps the raster meanings the charts are written for; checked on real pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <string>

#include "chart/ChartPlan.h"
#include "chart/ScreenChart.h"
#include "qt/ChartImage.h"
#include "qt/PainterImage.h"
#include "qt/QtCanvas.h"
#include "solar/M_Sonne.h"

namespace {

constexpr QRgb Field = 0xFF123456;  // a colour no drawing here uses, to see what was touched

QImage Blank(int W, int H, QRgb Colour = Field) {
    QImage Image(W, H, QImage::Format_RGB32);
    Image.fill(Colour);
    return Image;
}

// Draws on Image through a TQtCanvas; the painter ends before the pixels are read.
template <typename F>
void Draw(QImage& Image, F&& Steps) {
    QPainter Painter(&Image);
    TQtCanvas Canvas(Painter);
    Steps(Canvas);
}

QRgb Rgb(TColor Colour) {
    return ToQColor(Colour).rgb();
}

TEST(QtCanvas, RectangleCoversItsBoxUpToTheFarEdges) {
    QImage Image = Blank(620, 550);
    Draw(Image, [](TCanvas& C) {
        C.Pen.Color = clBlack;
        C.Brush.Color = clWhite;
        C.Rectangle(0, 0, 620, 550);
    });
    for (const QPoint P : {QPoint(0, 0), QPoint(619, 0), QPoint(0, 549), QPoint(619, 549),
                           QPoint(310, 549), QPoint(619, 275)})
        EXPECT_EQ(Image.pixel(P), Rgb(clBlack)) << P.x() << "," << P.y();
    for (const QPoint P : {QPoint(1, 1), QPoint(618, 548), QPoint(310, 275)})
        EXPECT_EQ(Image.pixel(P), Rgb(clWhite)) << P.x() << "," << P.y();
}

TEST(QtCanvas, EllipseStaysInsideItsBox) {
    QImage Image = Blank(60, 50);
    const int X1 = 10, Y1 = 20, X2 = 50, Y2 = 40;
    Draw(Image, [&](TCanvas& C) {
        C.Pen.Color = clRed;
        C.Brush.Color = 0xFF0000;  // blue
        C.Ellipse(X1, Y1, X2, Y2);
    });
    bool Edge[4] = {};  // left, top, right (X2 - 1), bottom (Y2 - 1) reached
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QRgb Pixel = Image.pixel(X, Y);
            if (X < X1 || X >= X2 || Y < Y1 || Y >= Y2) {
                ASSERT_EQ(Pixel, Field) << X << "," << Y;
                continue;
            }
            if (Pixel != Rgb(clRed)) continue;
            Edge[0] |= X == X1;
            Edge[1] |= Y == Y1;
            Edge[2] |= X == X2 - 1;
            Edge[3] |= Y == Y2 - 1;
        }
    EXPECT_TRUE(Edge[0] && Edge[1] && Edge[2] && Edge[3]);
    EXPECT_EQ(Image.pixel(30, 30), Rgb(0xFF0000));
}

TEST(QtCanvas, TextCellPaintedInTheBrushFromItsTopLeftCorner) {
    QImage Image = Blank(200, 60, 0xFF000000);
    const int X = 20, Y = 15;
    const std::string Text = "Sg 51\xB0N";
    QFont Font("Arial");
    Font.setPointSize(10);
    Draw(Image, [&](TCanvas& C) {
        C.Font.Name = "Arial";
        C.Font.Size = 10;
        C.Font.Color = clRed;
        C.Brush.Color = clWhite;
        C.TextOut(X, Y, Text);
    });
    QImage Probe = Blank(1, 1);
    QPainter ProbePainter(&Probe);
    ProbePainter.setFont(Font);
    const QFontMetrics Metrics = ProbePainter.fontMetrics();
    ProbePainter.end();
    // Everything no longer black is the cell: at (X, Y), as wide as the text, a line high.
    QRect Painted, Ink;
    int White = 0;
    for (int Py = 0; Py < Image.height(); ++Py)
        for (int Px = 0; Px < Image.width(); ++Px) {
            const QColor Pixel(Image.pixel(Px, Py));
            if (Pixel.rgb() == 0xFF000000) continue;
            Painted |= QRect(Px, Py, 1, 1);
            // Glyph pixels are red, blended into the white cell at their edges.
            ASSERT_GE(Pixel.red(), 250) << Px << "," << Py;
            ASSERT_EQ(Pixel.green(), Pixel.blue()) << Px << "," << Py;
            White += Pixel.rgb() == 0xFFFFFFFF;
            if (Pixel.green() < 128) Ink |= QRect(Px, Py, 1, 1);
        }
    EXPECT_EQ(Painted, QRect(X, Y, Metrics.horizontalAdvance(QString::fromLatin1(Text.c_str())),
                             Metrics.height()));
    EXPECT_GT(White, Painted.width() * Painted.height() / 2);
    ASSERT_FALSE(Ink.isEmpty());
    // The glyphs sit on the baseline one ascent below the top: capitals reach up toward the
    // top, the g hangs below the baseline.
    const int Baseline = Y + Metrics.ascent();
    EXPECT_LE(Ink.top(), Baseline - Metrics.capHeight() + 1);
    EXPECT_GT(Ink.bottom(), Baseline);
}

TEST(QtCanvas, LinesContinueFromTheCurrentPointAndStopShortOfTheirEnd) {
    QImage Image = Blank(40, 40);
    Draw(Image, [](TCanvas& C) {
        C.Pen.Color = clRed;
        C.MoveTo(5, 5);
        C.LineTo(25, 5);
        C.LineTo(25, 30);
    });
    for (int X = 5; X <= 25; ++X) EXPECT_EQ(Image.pixel(X, 5), Rgb(clRed)) << X;
    for (int Y = 5; Y < 30; ++Y) EXPECT_EQ(Image.pixel(25, Y), Rgb(clRed)) << Y;
    EXPECT_EQ(Image.pixel(25, 30), Field);  // the end point is not drawn
    EXPECT_EQ(Image.pixel(4, 5), Field);
    EXPECT_EQ(Image.pixel(26, 5), Field);
    EXPECT_EQ(Image.pixel(5, 6), Field);
}

// Drawn as one figure, a polyline covers the steps it stands for and leaves the current point on
// its last point; one point alone draws nothing.
TEST(QtCanvas, PolylineDrawsItsStepsAndMovesTheCurrentPoint) {
    QImage Image = Blank(40, 40);
    Draw(Image, [](TCanvas& C) {
        C.Pen.Color = clRed;
        C.Polyline({{5, 5}, {25, 5}, {25, 30}});
        C.LineTo(35, 30);
        C.Polyline({{5, 35}});
    });
    for (int X = 5; X <= 25; ++X) EXPECT_EQ(Image.pixel(X, 5), Rgb(clRed)) << X;
    for (int Y = 5; Y <= 30; ++Y) EXPECT_EQ(Image.pixel(25, Y), Rgb(clRed)) << Y;
    for (int X = 26; X < 35; ++X) EXPECT_EQ(Image.pixel(X, 30), Rgb(clRed)) << X;
    EXPECT_EQ(Image.pixel(35, 30), Field);
    EXPECT_EQ(Image.pixel(24, 30), Field);
    EXPECT_EQ(Image.pixel(4, 5), Field);
    EXPECT_EQ(Image.pixel(5, 6), Field);
    EXPECT_EQ(Image.pixel(5, 35), Field);
}

TEST(QtCanvas, ShapesAfterTextUseThePenNotTheFontColour) {
    QImage Image = Blank(120, 60);
    Draw(Image, [](TCanvas& C) {
        C.Pen.Color = 0x00FF00;  // green
        C.Brush.Color = clWhite;
        C.MoveTo(5, 50);
        C.LineTo(100, 50);
        C.Font.Color = clRed;
        C.TextOut(5, 5, "12h");
        C.LineTo(100, 55);
        C.Rectangle(60, 5, 80, 25);
    });
    EXPECT_EQ(Image.pixel(50, 50), Rgb(0x00FF00));
    EXPECT_EQ(Image.pixel(100, 52), Rgb(0x00FF00));
    EXPECT_EQ(Image.pixel(60, 15), Rgb(0x00FF00));
    EXPECT_EQ(Image.pixel(79, 15), Rgb(0x00FF00));
    EXPECT_EQ(Image.pixel(70, 15), Rgb(clWhite));
}

TEST(ChartImage, HoldsTheChartAtItsPlace) {
    SunPos.Init();
    ChartLatitude = 51;
    TChartImage Image;
    Image.setGeometry(30, 40, 100, 80);
    DrawSunChart(Image);
    EXPECT_EQ(Image.geometry(), QRect(0, 0, 620, 550));
    const QImage& Bitmap = Image.Bitmap();
    EXPECT_EQ(Bitmap.size(), QSize(620, 550));
    EXPECT_EQ(Bitmap.devicePixelRatio(), 1.0);
    // The same chart as drawn without a window, pixel for pixel.
    EXPECT_TRUE(Bitmap.convertToFormat(QImage::Format_RGB32) == RenderScreenChart());
}

TEST(ChartImage, RedrawingPaintsEverythingAgain) {
    SunPos.Init();
    TChartImage Image;
    ChartLatitude = -60;
    DrawSunChart(Image);
    Image.Bitmap();
    ChartLatitude = 51;
    DrawSunChart(Image);
    EXPECT_TRUE(Image.Bitmap().convertToFormat(QImage::Format_RGB32) == RenderScreenChart());
}

TEST(RenderScreenChartTest, ProbesAtFiftyOneNorth) {
    SunPos.Init();
    ChartLatitude = 51;
    const QImage Chart = RenderScreenChart();
    ASSERT_EQ(Chart.size(), QSize(620, 550));
    EXPECT_EQ(Chart.pixel(600, 300), Rgb(clWhite));  // the strip right of the circle
    EXPECT_EQ(Chart.pixel(619, 300), Rgb(clBlack));  // the border's far edge
    EXPECT_EQ(Chart.pixel(0, 300), Rgb(clBlack));
    EXPECT_EQ(Chart.pixel(275, 25), Rgb(clGray));  // top of the horizon circle
    int Orange = 0, Red = 0;
    for (int Y = 0; Y < Chart.height(); ++Y)
        for (int X = 0; X < Chart.width(); ++X) {
            Orange += Chart.pixel(X, Y) == qRgb(0xFF, 0xBB, 0x00);
            Red += Chart.pixel(X, Y) == qRgb(0xFF, 0x00, 0x00);
        }
    EXPECT_GT(Orange, 500);
    EXPECT_GT(Red, 50);
    // The 12 h dot of June at (275, 352) is red.
    EXPECT_EQ(Chart.pixel(275, 352), qRgb(0xFF, 0x00, 0x00));
}

}  // namespace
