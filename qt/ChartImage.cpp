// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/ChartImage.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <cmath>

TChartImage::TChartImage(QWidget* Parent) : QWidget(Parent) {
    setMouseTracking(true);  // pointer moves without a button arrive too
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TChartImage::~TChartImage() {
    FinishDrawing();
}

namespace {

int32_t Scaled(int32_t Length, double Zoom) {
    return int32_t(std::lround(Length * Zoom));
}

}  // namespace

void TChartImage::SetLeft(int32_t Left) {
    move(Origin_.x() + Scaled(Left, Zoom_), y());
}
void TChartImage::SetTop(int32_t Top) {
    move(x(), Origin_.y() + Scaled(Top, Zoom_));
}
void TChartImage::SetWidth(int32_t W) {
    ChartWidth_ = W;
    resize(Scaled(W, Zoom_), height());
}
void TChartImage::SetHeight(int32_t H) {
    ChartHeight_ = H;
    resize(width(), Scaled(H, Zoom_));
}

void TChartImage::Place(QPoint Origin, double Zoom) {
    Origin_ = Origin;
    Zoom_ = Zoom;
    move(Origin);
    resize(Scaled(Width(), Zoom), Scaled(Height(), Zoom));
}

QPointF TChartImage::ChartPoint(QPoint Widget) const {
    // Chart pixel u is drawn over [u, u + 1) chart pixels, so its centre u + 1/2 lies at
    // (u + 1/2) x zoom: the widget pixel whose centre that is reads as u.
    return {(Widget.x() + 0.5) / Zoom_ - 0.5, (Widget.y() + 0.5) / Zoom_ - 0.5};
}

QPoint TChartImage::WidgetPoint(double X, double Y) const {
    return {int(std::lround((X + 0.5) * Zoom_ - 0.5)), int(std::lround((Y + 0.5) * Zoom_ - 0.5))};
}

// The chart is drawn when its latitude or view changes, not when Qt asks for a paint:
// DrawSunChart paints through Canvas() into the kept bitmap and paintEvent only copies it. So an
// expose or a window moved over the chart costs no tracing of curves, a drawing may run outside
// paintEvent (at start, on a key), and Bitmap() gives the pixels shown.
TCanvas& TChartImage::Canvas() {
    const qreal Ratio = devicePixelRatioF();
    const QSize DeviceSize = (QSizeF(size()) * Ratio).toSize();
    if (Bitmap_.size() != DeviceSize || Bitmap_.devicePixelRatio() != Ratio ||
        BitmapZoom_ != Zoom_) {
        FinishDrawing();
        Bitmap_ = QImage(DeviceSize, QImage::Format_RGB32);
        Bitmap_.setDevicePixelRatio(Ratio);
        Bitmap_.fill(Qt::white);
        BitmapZoom_ = Zoom_;
    }
    if (!Painter_.isActive()) {
        Painter_.begin(&Bitmap_);
        if (Zoom_ != 1) Painter_.scale(Zoom_, Zoom_);
        // A pen is centred on its coordinate. At one device pixel a chart pixel the raster puts
        // a one-pixel line on the pixel right of and below it; at other scales the wider line
        // would straddle two chart pixels. Half a chart pixel puts it back on the pixel the
        // chart means.
        if (Ratio * Zoom_ != 1) Painter_.translate(0.5, 0.5);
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
        const QPointF At = ChartPoint(Event->position().toPoint());
        OnMouseMove(At.x(), At.y());
    }
    QWidget::mouseMoveEvent(Event);
}

void TChartImage::mousePressEvent(QMouseEvent* Event) {
    const QPointF At = ChartPoint(Event->position().toPoint());
    if (Event->button() == Qt::LeftButton && OnLeftPress && OnLeftPress(At.x(), At.y())) {
        Event->accept();
        return;
    }
    QWidget::mousePressEvent(Event);
}

void TChartImage::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && OnLeftRelease) {
        const QPointF At = ChartPoint(Event->position().toPoint());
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

void TChartImage::leaveEvent(QEvent* Event) {
    if (OnLeave) OnLeave();
    QWidget::leaveEvent(Event);
}
