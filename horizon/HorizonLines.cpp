// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting a horizon text into lines and values.
#include "horizon/HorizonLines.h"

#include <algorithm>

namespace {

bool IsBlank(char C) {
    return C == ' ' || C == '\t';
}

bool IsMark(char C) {
    return C == ',' || C == ';';
}

std::string_view Trimmed(std::string_view Text) {
    while (!Text.empty() && (IsBlank(Text.front()) || Text.front() == '\r')) Text.remove_prefix(1);
    while (!Text.empty() && (IsBlank(Text.back()) || Text.back() == '\r')) Text.remove_suffix(1);
    return Text;
}

void SplitFields(THorizonLine& Line) {
    const std::string_view Text = Line.Text;
    size_t I = 0;
    while (I < Text.size()) {
        const size_t Start = I;
        while (I < Text.size() && !IsBlank(Text[I]) && !IsMark(Text[I])) ++I;
        const bool Empty = I == Start;
        if (!Empty) Line.Fields.push_back(Text.substr(Start, I - Start));
        // The separator: blanks, at most one mark, blanks.
        while (I < Text.size() && IsBlank(Text[I])) ++I;
        bool Mark = false;
        if (I < Text.size() && IsMark(Text[I])) {
            Mark = true;
            ++I;
            while (I < Text.size() && IsBlank(Text[I])) ++I;
        }
        if (Empty || (Mark && I == Text.size())) Line.EmptyField = true;
    }
}

}  // namespace

std::vector<THorizonLine> SplitHorizonLines(std::string_view Text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (Text.substr(0, ByteOrderMark.size()) == ByteOrderMark)
        Text.remove_prefix(ByteOrderMark.size());

    std::vector<THorizonLine> Lines;
    size_t Start = 0;
    while (Start < Text.size()) {
        size_t End = Text.find('\n', Start);
        if (End == std::string_view::npos) End = Text.size();
        THorizonLine Line;
        Line.Number = Lines.size() + 1;
        std::string_view Raw = Text.substr(Start, End - Start);
        if (const size_t Hash = Raw.find('#'); Hash != std::string_view::npos)
            Raw = Raw.substr(0, Hash);
        Line.Text = Trimmed(Raw);
        SplitFields(Line);
        Lines.push_back(std::move(Line));
        Start = End + 1;
    }
    return Lines;
}
