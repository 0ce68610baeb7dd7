// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/OpsReplay.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

QColor ColourOf(TColor BGR) {
    return QColor(int(BGR & 0xFF), int((BGR >> 8) & 0xFF), int((BGR >> 16) & 0xFF));
}

TReplayOp::TKind KindOf(TOpKind Kind) {
    switch (Kind) {
        case TOpKind::Rect:
            return TReplayOp::TKind::Rect;
        case TOpKind::Ellipse:
            return TReplayOp::TKind::Ellipse;
        case TOpKind::Move:
            return TReplayOp::TKind::Move;
        case TOpKind::Line:
            return TReplayOp::TKind::Line;
        case TOpKind::Text:
            return TReplayOp::TKind::Text;
        case TOpKind::Polygon:
            return TReplayOp::TKind::Polygon;
        case TOpKind::Layout:
        case TOpKind::Raster:
            break;
    }
    return TReplayOp::TKind::Move;
}

}  // namespace

std::vector<TReplayOp> ReplayOps(const std::vector<TOpRecord>& Ops) {
    std::vector<TReplayOp> Out;
    Out.reserve(Ops.size());
    for (const TOpRecord& Op : Ops) {
        if (Op.Kind == TOpKind::Layout) continue;  // names the chart, draws nothing
        if (Op.Kind == TOpKind::Raster) continue;  // its pixels are not in the text
        TReplayOp R{};
        R.Kind = KindOf(Op.Kind);
        switch (Op.Kind) {
            case TOpKind::Rect:
            case TOpKind::Ellipse:
                R.Box = QRect(QPoint(Op.At[0], Op.At[1]), QPoint(Op.At[2] - 2, Op.At[3] - 2));
                R.Brush = ColourOf(Op.Brush);
                break;
            case TOpKind::Move:
            case TOpKind::Line:
                R.Point = QPoint(Op.At[0], Op.At[1]);
                break;
            case TOpKind::Text:
                R.Point = QPoint(Op.At[0], Op.At[1]);
                R.Font = QFont(QString::fromStdString(Op.FontName));
                R.Font.setPointSize(Op.FontSize);
                R.Font.setBold(Op.FontStyle == TFontStyle::Bold);
                R.FontColour = ColourOf(Op.FontColor);
                R.Brush = ColourOf(Op.Brush);
                R.Text = QString::fromUtf8(Op.Text.data(), qsizetype(Op.Text.size()));
                break;
            case TOpKind::Polygon:
                for (size_t I = 0; I + 1 < Op.At.size(); I += 2)
                    R.Shape << QPoint(Op.At[I], Op.At[I + 1]);
                R.Brush = ColourOf(Op.Brush);
                break;
            case TOpKind::Layout:
            case TOpKind::Raster:
                break;
        }
        if (Op.BrushHollow) R.Brush = QColor(Qt::transparent);
        if (Op.Kind != TOpKind::Move && Op.Kind != TOpKind::Text) {
            R.Pen = ColourOf(Op.Pen);
            R.PenWidth = Op.PenWidth;
        }
        Out.push_back(R);
    }
    return Out;
}

void Replay(QPainter& Painter, const std::vector<TReplayOp>& Ops) {
    QPoint Current;
    for (const TReplayOp& Op : Ops) {
        switch (Op.Kind) {
            case TReplayOp::TKind::Rect:
            case TReplayOp::TKind::Ellipse:
                Painter.setPen(QPen(Op.Pen, Op.PenWidth));
                Painter.setBrush(Op.Brush);
                if (Op.Kind == TReplayOp::TKind::Rect)
                    Painter.drawRect(Op.Box);
                else
                    Painter.drawEllipse(Op.Box);
                break;
            case TReplayOp::TKind::Move:
                Current = Op.Point;
                break;
            case TReplayOp::TKind::Line:
                Painter.setPen(QPen(Op.Pen, Op.PenWidth));
                Painter.drawLine(Current, Op.Point);
                Current = Op.Point;
                break;
            case TReplayOp::TKind::Text: {
                Painter.setFont(Op.Font);
                const QFontMetrics M = Painter.fontMetrics();
                Painter.fillRect(QRect(Op.Point, QSize(M.horizontalAdvance(Op.Text), M.height())),
                                 Op.Brush);
                Painter.setPen(Op.FontColour);
                Painter.drawText(Op.Point.x(), Op.Point.y() + M.ascent(), Op.Text);
                break;
            }
            case TReplayOp::TKind::Polygon:
                Painter.setPen(QPen(Op.Pen, Op.PenWidth));
                Painter.setBrush(Op.Brush);
                Painter.drawPolygon(Op.Shape, Qt::OddEvenFill);
                break;
        }
    }
}
