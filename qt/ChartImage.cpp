// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/ChartImage.h"

#include <QMouseEvent>
#include <QPaintEvent>

TChartImage::TChartImage(QWidget* Parent) : QWidget(Parent) {
    setMouseTracking(true);  // pointer moves without a button arrive too
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TChartImage::~TChartImage() {
    FinishDrawing();
}

void TChartImage::SetLeft(int32_t Left) {
    move(Left, y());
}
void TChartImage::SetTop(int32_t Top) {
    move(x(), Top);
}
void TChartImage::SetWidth(int32_t W) {
    resize(W, height());
}
void TChartImage::SetHeight(int32_t H) {
    resize(width(), H);
}

TCanvas& TChartImage::Canvas() {
    const qreal Ratio = devicePixelRatioF();
    const QSize DeviceSize = (QSizeF(size()) * Ratio).toSize();
    if (Bitmap_.size() != DeviceSize || Bitmap_.devicePixelRatio() != Ratio) {
        FinishDrawing();
        Bitmap_ = QImage(DeviceSize, QImage::Format_RGB32);
        Bitmap_.setDevicePixelRatio(Ratio);
        Bitmap_.fill(Qt::white);
    }
    if (!Painter_.isActive()) {
        Painter_.begin(&Bitmap_);
        // A pen is centred on its coordinate. At ratio 1 the raster puts a one-pixel line on the
        // pixel right of and below it; at other ratios the wider line would straddle two logical
        // pixels. Half a logical pixel puts it back on the pixel the chart means.
        if (Ratio != 1) Painter_.translate(0.5, 0.5);
        Canvas_.emplace(Painter_);
    }
    update();
    return *Canvas_;
}

const QImage& TChartImage::Bitmap() {
    FinishDrawing();
    return Bitmap_;
}

void TChartImage::FinishDrawing() {
    if (Painter_.isActive()) Painter_.end();
    Canvas_.reset();
}

void TChartImage::paintEvent(QPaintEvent* Event) {
    FinishDrawing();
    QPainter P(this);
    if (Bitmap_.isNull()) {
        P.fillRect(Event->rect(), Qt::white);
        return;
    }
    P.drawImage(QPoint(0, 0), Bitmap_);
}

void TChartImage::mouseMoveEvent(QMouseEvent* Event) {
    if (OnMouseMove) {
        const QPoint At = Event->position().toPoint();
        OnMouseMove(At.x(), At.y());
    }
    QWidget::mouseMoveEvent(Event);
}

void TChartImage::mousePressEvent(QMouseEvent* Event) {
    const QPoint At = Event->position().toPoint();
    if (Event->button() == Qt::LeftButton && OnLeftPress && OnLeftPress(At.x(), At.y())) {
        Event->accept();
        return;
    }
    QWidget::mousePressEvent(Event);
}

void TChartImage::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && OnLeftRelease) {
        const QPoint At = Event->position().toPoint();
        OnLeftRelease(At.x(), At.y());
    }
    QWidget::mouseReleaseEvent(Event);
}

void TChartImage::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && OnLeftDoubleClick && OnLeftDoubleClick()) {
        Event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(Event);
}
