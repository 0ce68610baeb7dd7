// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the ops text of a recording canvas back into records, and cuts a chart's ops into its
// fixed part and its seven curves, so tests can state facts about what was drawn.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "testsupport/OpsReader.h"

// A record with the questions the tests ask of it.
struct TOp : TOpRecord {
    int32_t X() const { return At.at(0); }
    int32_t Y() const { return At.at(1); }
    bool Is(TOpKind K) const { return Kind == K; }
    // Centre of an ellipse's box.
    double CentreX() const { return (At.at(0) + At.at(2)) / 2.0; }
    double CentreY() const { return (At.at(1) + At.at(3)) / 2.0; }
    bool SamePoint(const TOp& Other) const { return X() == Other.X() && Y() == Other.Y(); }
};

// Fails the calling test (ADD_FAILURE) on each line it cannot read.
std::vector<TOp> ParseOps(const std::string& Ops);

// Every line drawn, as its two ends and the pen of the line: a line op after a move or a line.
struct TSegment {
    int32_t X1, Y1, X2, Y2;
    TColor Pen;
};
std::vector<TSegment> Segments(const std::vector<TOp>& Ops);

// One month's curve: the move to the sunrise point, the path's lines ending at the sunset point,
// and what follows until the next curve (month label, hour labels and dots in drawing order).
struct TCurveOps {
    TOp Sunrise;
    std::vector<TOp> Lines;
    std::vector<TOp> After;

    const TOp* MonthLabel() const;  // the cell " text " drawn before any dot, if any
    std::vector<TOp> Dots() const;
    std::vector<TOp> HourLabels() const;
};

// The curves start at the seventh move (the six before draw the direction lines). Ops after
// LastCurveOp (an index one past the end, e.g. to leave out a footer) are not part of any curve.
std::vector<TCurveOps> SplitCurves(const std::vector<TOp>& Ops, size_t LastCurveOp);
inline std::vector<TCurveOps> SplitCurves(const std::vector<TOp>& Ops) {
    return SplitCurves(Ops, Ops.size());
}
