// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/PainterImage.h"

#include <QPainter>

#include "chart/ScreenChart.h"

QImage RenderScreenChart(const TChartView& View, qreal DevicePixelRatio) {
    QImage Bitmap(QSize(ChartImageWidth, ChartImageHeight) * DevicePixelRatio,
                  QImage::Format_RGB32);
    Bitmap.setDevicePixelRatio(DevicePixelRatio);
    Bitmap.fill(Qt::white);
    QPainter Painter(&Bitmap);
    TPainterImage Image(Painter, ChartImageWidth, ChartImageHeight);
    DrawSunChart(Image, View);
    return Bitmap;
}
