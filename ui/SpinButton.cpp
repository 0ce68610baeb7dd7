// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SpinButton.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QResizeEvent>
#include <QToolButton>

namespace {

// A black triangle of 9 x 6 pixels on a transparent ground.
QPixmap ArrowGlyph(bool PointsUp) {
    QPixmap Glyph(9, 6);
    Glyph.fill(Qt::transparent);
    QPainter P(&Glyph);
    P.setPen(Qt::NoPen);
    P.setBrush(Qt::black);
    const QPolygon Up({QPoint(0, 5), QPoint(4, 1), QPoint(8, 5)});
    const QPolygon Down({QPoint(0, 1), QPoint(4, 5), QPoint(8, 1)});
    P.drawPolygon(PointsUp ? Up : Down);
    return Glyph;
}

QToolButton* NewArrow(QWidget* Parent, bool PointsUp, std::function<void()>& Handler) {
    auto* Arrow = new QToolButton(Parent);
    Arrow->setFocusPolicy(Qt::NoFocus);
    Arrow->setIcon(ArrowGlyph(PointsUp));
    Arrow->setIconSize(QSize(9, 6));
    Arrow->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Arrow->setAutoRepeat(true);
    Arrow->setAutoRepeatDelay(SpinRepeatDelay);
    Arrow->setAutoRepeatInterval(SpinRepeatInterval);
    // The handler is looked up at each click, so it may be set after construction.
    QObject::connect(Arrow, &QToolButton::clicked, Parent, [&Handler] {
        if (Handler) Handler();
    });
    return Arrow;
}

}  // namespace

TSpinButton::TSpinButton(QWidget* Parent) : QWidget(Parent) {
    setFocusPolicy(Qt::NoFocus);
    UpButton = NewArrow(this, true, OnUpClick);
    DownButton = NewArrow(this, false, OnDownClick);
    // The arrows show no text, so assistive technology needs names; the owner may say more.
    UpButton->setAccessibleName(QStringLiteral("Up"));
    UpButton->setAccessibleDescription(QStringLiteral("Steps the value up"));
    DownButton->setAccessibleName(QStringLiteral("Down"));
    DownButton->setAccessibleDescription(QStringLiteral("Steps the value down"));
}

void TSpinButton::resizeEvent(QResizeEvent* Event) {
    const int UpHeight = height() / 2;
    UpButton->setGeometry(0, 0, width(), UpHeight);
    DownButton->setGeometry(0, UpHeight, width(), height() - UpHeight);
    QWidget::resizeEvent(Event);
}
