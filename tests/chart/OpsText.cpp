#include "OpsText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

TColor Colour(const std::string& Hex) {
    return TColor(std::stoul(Hex, nullptr, 16));
}

// "pen=0x808080/1", "brush=0xFFFFFF", "font=Arial/10/regular/0x000000"
bool ReadState(const std::string& Field, TOp& Op) {
    const auto Eq = Field.find('=');
    if (Eq == std::string::npos) return false;
    const std::string Key = Field.substr(0, Eq);
    std::vector<std::string> Parts;
    std::stringstream In(Field.substr(Eq + 1));
    for (std::string Part; std::getline(In, Part, '/');) Parts.push_back(Part);
    if (Key == "pen" && Parts.size() == 2) {
        Op.Pen = Colour(Parts[0]);
        Op.PenWidth = std::stoi(Parts[1]);
    } else if (Key == "brush" && Parts.size() == 1) {
        Op.Brush = Colour(Parts[0]);
    } else if (Key == "font" && Parts.size() == 4) {
        Op.FontName = Parts[0];
        Op.FontSize = std::stoi(Parts[1]);
        Op.FontStyle = Parts[2];
        Op.FontColor = Colour(Parts[3]);
    } else {
        return false;
    }
    return true;
}

bool ParseLine(std::string Line, TOp& Op) {
    if (Line.rfind("text ", 0) == 0) {
        const auto Open = Line.find('"');
        if (Open == std::string::npos || Line.back() != '"' || Open + 1 >= Line.size())
            return false;
        Op.Text = Line.substr(Open + 1, Line.size() - Open - 2);
        Line.resize(Open);
    }
    std::stringstream In(Line);
    In >> Op.Kind;
    const size_t Coordinates = Op.Is("rect") || Op.Is("ellipse") ? 4 : 2;
    for (size_t I = 0; I < Coordinates; ++I) {
        int32_t V = 0;
        if (!(In >> V)) return false;
        Op.At.push_back(V);
    }
    for (std::string Field; In >> Field;)
        if (!ReadState(Field, Op)) return false;
    return Op.Is("rect") || Op.Is("ellipse") || Op.Is("move") || Op.Is("line") || Op.Is("text");
}

}  // namespace

std::vector<TOp> ParseOps(const std::string& Ops) {
    std::vector<TOp> Result;
    std::stringstream In(Ops);
    for (std::string Line; std::getline(In, Line);) {
        TOp Op;
        if (!ParseLine(Line, Op)) {
            ADD_FAILURE() << "unreadable ops line: " << Line;
            continue;
        }
        Result.push_back(std::move(Op));
    }
    return Result;
}

const TOp* TCurveOps::MonthLabel() const {
    for (const TOp& Op : After) {
        if (Op.Is("ellipse")) return nullptr;
        if (Op.Is("text") && !Op.Text.empty() && Op.Text.front() == ' ') return &Op;
    }
    return nullptr;
}

std::vector<TOp> TCurveOps::Dots() const {
    std::vector<TOp> Result;
    for (const TOp& Op : After)
        if (Op.Is("ellipse")) Result.push_back(Op);
    return Result;
}

std::vector<TOp> TCurveOps::HourLabels() const {
    std::vector<TOp> Result;
    for (const TOp& Op : After)
        if (Op.Is("text") && &Op != MonthLabel()) Result.push_back(Op);
    return Result;
}

std::vector<TCurveOps> SplitCurves(const std::vector<TOp>& Ops, size_t LastCurveOp) {
    std::vector<TCurveOps> Curves;
    int32_t Moves = 0;
    for (size_t I = 0; I < LastCurveOp && I < Ops.size(); ++I) {
        const TOp& Op = Ops[I];
        if (Op.Is("move") && ++Moves > 6) {
            Curves.push_back({Op, {}, {}});
        } else if (!Curves.empty()) {
            TCurveOps& Curve = Curves.back();
            if (Op.Is("line") && Curve.After.empty())
                Curve.Lines.push_back(Op);
            else
                Curve.After.push_back(Op);
        }
    }
    return Curves;
}

int32_t RoundEven(double X) {
    return static_cast<int32_t>(std::nearbyint(X));
}
