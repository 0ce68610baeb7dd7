// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/chart/OpsText.h"

#include <gtest/gtest.h>

std::vector<TOp> ParseOps(const std::string& Ops) {
    TOpsReading Reading = ReadOps(Ops);
    for (const std::string& Error : Reading.Errors) ADD_FAILURE() << "unreadable ops " << Error;
    std::vector<TOp> Result;
    Result.reserve(Reading.Ops.size());
    for (TOpRecord& Op : Reading.Ops) Result.push_back({std::move(Op)});
    return Result;
}

std::vector<TSegment> Segments(const std::vector<TOp>& Ops) {
    std::vector<TSegment> Result;
    for (size_t I = 1; I < Ops.size(); ++I)
        if (Ops[I].Is(TOpKind::Line) &&
            (Ops[I - 1].Is(TOpKind::Move) || Ops[I - 1].Is(TOpKind::Line)))
            Result.push_back({Ops[I - 1].X(), Ops[I - 1].Y(), Ops[I].X(), Ops[I].Y(), Ops[I].Pen});
    return Result;
}

const TOp* TCurveOps::MonthLabel() const {
    for (const TOp& Op : After) {
        if (Op.Is(TOpKind::Ellipse)) return nullptr;
        if (Op.Is(TOpKind::Text) && !Op.Text.empty() && Op.Text.front() == ' ') return &Op;
    }
    return nullptr;
}

std::vector<TOp> TCurveOps::Dots() const {
    std::vector<TOp> Result;
    for (const TOp& Op : After)
        if (Op.Is(TOpKind::Ellipse)) Result.push_back(Op);
    return Result;
}

std::vector<TOp> TCurveOps::HourLabels() const {
    std::vector<TOp> Result;
    for (const TOp& Op : After)
        if (Op.Is(TOpKind::Text) && &Op != MonthLabel()) Result.push_back(Op);
    return Result;
}

std::vector<TCurveOps> SplitCurves(const std::vector<TOp>& Ops, size_t LastCurveOp) {
    std::vector<TCurveOps> Curves;
    int32_t Moves = 0;
    for (size_t I = 0; I < LastCurveOp && I < Ops.size(); ++I) {
        const TOp& Op = Ops[I];
        if (Op.Is(TOpKind::Move) && ++Moves > 6) {
            Curves.push_back({Op, {}, {}});
        } else if (!Curves.empty()) {
            TCurveOps& Curve = Curves.back();
            if (Op.Is(TOpKind::Line) && Curve.After.empty())
                Curve.Lines.push_back(Op);
            else
                Curve.After.push_back(Op);
        }
    }
    return Curves;
}
