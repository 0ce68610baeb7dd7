// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/QtCanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>

QColor ToQColor(TColor Colour) {
    return QColor(int(Colour & 0xFF), int((Colour >> 8) & 0xFF), int((Colour >> 16) & 0xFF));
}

namespace {

QPolygon ToQPolygon(const std::vector<TIntPoint>& Points) {
    QPolygon Shape;
    Shape.reserve(qsizetype(Points.size()));
    for (const TIntPoint& P : Points) Shape << QPoint(P.X, P.Y);
    return Shape;
}

}  // namespace

TQtCanvas::TQtCanvas(QPainter& Painter) : Painter_(Painter) {}

void TQtCanvas::ApplyPen() {
    if (PenValid_ && AppliedPen_.Color == Pen.Color && AppliedPen_.Width == Pen.Width) return;
    QPen P(ToQColor(Pen.Color));
    P.setWidth(Pen.Width);
    P.setCapStyle(Qt::FlatCap);  // a line stops short of its end point
    P.setJoinStyle(Qt::MiterJoin);
    Painter_.setPen(P);
    AppliedPen_ = Pen;
    PenValid_ = true;
}

void TQtCanvas::ApplyBrush() {
    if (BrushValid_ && AppliedBrush_.Color == Brush.Color && AppliedBrush_.Hollow == Brush.Hollow)
        return;
    if (Brush.Hollow)
        Painter_.setBrush(Qt::NoBrush);
    else
        Painter_.setBrush(ToQColor(Brush.Color));
    AppliedBrush_ = Brush;
    BrushValid_ = true;
}

void TQtCanvas::ApplyFont() {
    if (FontValid_ && AppliedFont_.Name == Font.Name && AppliedFont_.Size == Font.Size &&
        AppliedFont_.Style == Font.Style)
        return;
    QFont F(QString::fromLatin1(Font.Name.c_str()));
    F.setPointSize(Font.Size > 0 ? Font.Size : 1);
    F.setBold(Font.Style == TFontStyle::Bold);
    Painter_.setFont(F);
    AppliedFont_ = Font;
    FontValid_ = true;
}

// A box of the classic canvas covers X1..X2-1; Qt's outline of a QRect covers x..x+width.
static QRect ExclusiveBox(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    return QRect(QPoint(X1, Y1), QPoint(X2 - 2, Y2 - 2)).normalized();
}

void TQtCanvas::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    ApplyPen();
    ApplyBrush();
    Painter_.drawRect(ExclusiveBox(X1, Y1, X2, Y2));
}

void TQtCanvas::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    ApplyPen();
    ApplyBrush();
    Painter_.drawEllipse(ExclusiveBox(X1, Y1, X2, Y2));
}

void TQtCanvas::MoveTo(int32_t X, int32_t Y) {
    Current_ = QPoint(X, Y);
}

void TQtCanvas::LineTo(int32_t X, int32_t Y) {
    ApplyPen();
    const QPoint To(X, Y);
    Painter_.drawLine(Current_, To);
    Current_ = To;
}

void TQtCanvas::Polyline(const std::vector<TIntPoint>& Points) {
    if (Points.empty()) return;
    if (Points.size() == 1) {  // a MoveTo alone draws nothing
        Current_ = QPoint(Points.front().X, Points.front().Y);
        return;
    }
    ApplyPen();
    Painter_.drawPolyline(ToQPolygon(Points));
    Current_ = QPoint(Points.back().X, Points.back().Y);
}

void TQtCanvas::TextOut(int32_t X, int32_t Y, const std::string& Text) {
    ApplyFont();
    const QString S = TextEncoding == TTextEncoding::Utf8
                          ? QString::fromUtf8(Text.data(), qsizetype(Text.size()))
                          : QString::fromLatin1(Text.data(), qsizetype(Text.size()));
    const QFontMetrics Metrics = Painter_.fontMetrics();
    const QRect Cell(X, Y, Metrics.horizontalAdvance(S), Metrics.height());
    if (!Brush.Hollow) Painter_.fillRect(Cell, ToQColor(Brush.Color));
    Painter_.setPen(ToQColor(Font.Color));
    PenValid_ = false;
    Painter_.drawText(X, Y + Metrics.ascent(), S);
}

void TQtCanvas::Polygon(const std::vector<TIntPoint>& Points) {
    ApplyPen();
    ApplyBrush();
    Painter_.drawPolygon(ToQPolygon(Points), Qt::OddEvenFill);
}

void TQtCanvas::DrawRaster(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, const TRaster& Raster) {
    if (Raster.Width <= 0 || Raster.Height <= 0 ||
        Raster.Pixels.size() != size_t(Raster.Width) * size_t(Raster.Height))
        return;
    // QImage's RGBA8888 holds one byte a channel, red first, whatever the machine's byte order.
    QImage Image(Raster.Width, Raster.Height, QImage::Format_RGBA8888);
    for (int32_t J = 0; J < Raster.Height; ++J) {
        uchar* Row = Image.scanLine(J);
        const uint32_t* From = Raster.Pixels.data() + size_t(J) * size_t(Raster.Width);
        for (int32_t I = 0; I < Raster.Width; ++I) {
            const uint32_t P = From[I];
            Row[4 * I] = uchar(P & 0xFF);
            Row[4 * I + 1] = uchar((P >> 8) & 0xFF);
            Row[4 * I + 2] = uchar((P >> 16) & 0xFF);
            Row[4 * I + 3] = uchar(P >> 24);
        }
    }
    Painter_.drawImage(QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1)).normalized(), Image);
}
