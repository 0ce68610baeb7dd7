// SPDX-License-Identifier: GPL-3.0-or-later
// Replays recorded chart operations straight onto a QPainter: the bare cost of the pixels, with
// no sun model and no canvas adapter, to compare the real drawing against.
#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QString>
#include <vector>

#include "testsupport/OpsReader.h"

class QPainter;

struct TReplayOp {
    enum class TKind { Rect, Ellipse, Move, Line, Text, Polygon } Kind;
    QRect Box;
    QPoint Point;
    QPolygon Shape;
    QColor Pen, Brush, FontColour;
    int PenWidth = 1;
    QFont Font;
    QString Text;
};

// The records in the form Replay takes, made ahead of the timed loop.
std::vector<TReplayOp> ReplayOps(const std::vector<TOpRecord>& Ops);
void Replay(QPainter& Painter, const std::vector<TReplayOp>& Ops);
