// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/ImageOutput.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "chart/ChartPlan.h"
#include "chart/LatitudeText.h"
#include "chart/ScreenChart.h"
#include "chart/SiteChart.h"
#include "qt/PainterImage.h"

QByteArray ScreenChartPng(const TChartView& View) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    RenderScreenChart(View).save(&Buffer, "PNG");
    return Bytes;
}

namespace {

// The generator states the size in millimetres; the chart's size is in user units, as the
// viewBox has it.
void SetSizeInUserUnits(QByteArray& Svg, int W, int H) {
    const qsizetype Start = Svg.indexOf("<svg");
    if (Start < 0) return;
    const auto Replace = [&](const QByteArray& Attribute, int Value) {
        const qsizetype End = Svg.indexOf('>', Start);
        const qsizetype At = Svg.indexOf(" " + Attribute + "=\"", Start);
        if (At < 0 || At > End) return;
        const qsizetype From = At + Attribute.size() + 3;
        const qsizetype To = Svg.indexOf('"', From);
        if (To < 0 || To > End) return;
        Svg.replace(From, To - From, QByteArray::number(Value));
    };
    Replace("width", W);
    Replace("height", H);
}

}  // namespace

QByteArray ScreenChartSvg(const TChartView& View) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);

    QSvgGenerator Generator;
    Generator.setOutputDevice(&Buffer);
    Generator.setSize(QSize(ChartImageWidth, ChartImageHeight));
    Generator.setViewBox(QRect(0, 0, ChartImageWidth, ChartImageHeight));
    // Point sizes become user units through the resolution: take the bitmap's, so that the
    // text has the size and the cells the width they have in the PNG.
    Generator.setResolution(QImage(1, 1, QImage::Format_RGB32).logicalDpiX());
    Generator.setTitle(View.Site ? QStringLiteral("Sun Chart ") +
                                       QString::fromStdString(View.Site->TitleText())
                                 : QStringLiteral("Sun Chart for ") +
                                       QString::fromLatin1(LatitudeText(ChartLatitude)).trimmed());
    Generator.setDescription(QStringLiteral("Drawn by helivar-chart"));

    QPainter Painter(&Generator);
    TPainterImage Image(Painter, ChartImageWidth, ChartImageHeight);
    DrawSunChart(Image, View);
    Painter.end();
    SetSizeInUserUnits(Bytes, ChartImageWidth, ChartImageHeight);
    return Bytes;
}
