#include "OpsReplay.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace {

QColor ColourOf(const QString& Hex) {
    const uint V = Hex.mid(2).toUInt(nullptr, 16);
    return QColor(int(V & 0xFF), int((V >> 8) & 0xFF), int((V >> 16) & 0xFF));
}

// "pen=0xBBGGRR/W"
void ParsePen(const QString& Field, TReplayOp& Op) {
    const QStringList Parts = Field.mid(4).split('/');
    Op.Pen = ColourOf(Parts[0]);
    Op.PenWidth = Parts[1].toInt();
}

}  // namespace

std::vector<TReplayOp> ParseOps(const std::string& Ops) {
    std::vector<TReplayOp> Out;
    const QStringList Lines = QString::fromUtf8(Ops.data(), qsizetype(Ops.size())).split('\n');
    for (const QString& Line : Lines) {
        if (Line.isEmpty()) continue;
        const QStringList F = Line.split(' ');
        TReplayOp Op{};
        if (F[0] == "rect" || F[0] == "ellipse") {
            Op.Kind = F[0] == "rect" ? TReplayOp::TKind::Rect : TReplayOp::TKind::Ellipse;
            const int X1 = F[1].toInt(), Y1 = F[2].toInt(), X2 = F[3].toInt(), Y2 = F[4].toInt();
            Op.Box = QRect(QPoint(X1, Y1), QPoint(X2 - 2, Y2 - 2));
            ParsePen(F[5], Op);
            Op.Brush = ColourOf(F[6].mid(6));
        } else if (F[0] == "move" || F[0] == "line") {
            Op.Kind = F[0] == "move" ? TReplayOp::TKind::Move : TReplayOp::TKind::Line;
            Op.Point = QPoint(F[1].toInt(), F[2].toInt());
            if (Op.Kind == TReplayOp::TKind::Line) ParsePen(F[3], Op);
        } else if (F[0] == "text") {
            Op.Kind = TReplayOp::TKind::Text;
            Op.Point = QPoint(F[1].toInt(), F[2].toInt());
            const QStringList Font = F[3].mid(5).split('/');
            Op.Font = QFont(Font[0]);
            Op.Font.setPointSize(Font[1].toInt());
            Op.Font.setBold(Font[2] == "bold");
            Op.FontColour = ColourOf(Font[3]);
            Op.Brush = ColourOf(F[4].mid(6));
            const qsizetype Quote = Line.indexOf('"');
            Op.Text = Line.mid(Quote + 1, Line.size() - Quote - 2);  // between the quotes
        }
        Out.push_back(Op);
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
        }
    }
}
