// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/ScaleFactor.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "output/QuotedText.h"
#include "solar/U_Mathe.h"

std::optional<double> UsableScaleFactor(std::string_view Text) {
    const auto Blank = [](char C) { return C == ' ' || (C >= '\t' && C <= '\r'); };
    while (!Text.empty() && Blank(Text.front())) Text.remove_prefix(1);
    while (!Text.empty() && Blank(Text.back())) Text.remove_suffix(1);
    if (Text.size() > 1 && Text[0] == '+' && Text[1] != '-') Text.remove_prefix(1);

    double Value = 0;
    const char* End = Text.data() + Text.size();
    const auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value);
    if (Text.empty() || Ec != std::errc() || Ptr != End || !std::isfinite(Value))
        return std::nullopt;
    if (Value < MinScaleFactor || Value > MaxScaleFactor) return std::nullopt;
    return Value;
}

void DropUnusableScaleFactor(const char* Program) {
    constexpr const char* Name = "QT_SCALE_FACTOR";
    const char* Value = std::getenv(Name);
    if (Value == nullptr || *Value == '\0' || UsableScaleFactor(Value)) return;
    const std::string Line = std::string(Program) + ": " + Name + " " + Quoted(Value) +
                             " is ignored; allowed: a number from " +
                             FormatReal(MinScaleFactor, 1, 2) + " to " +
                             FormatReal(MaxScaleFactor, 1, 0) + "\n";
    ::unsetenv(Name);
    (void)!::write(STDERR_FILENO, Line.data(), Line.size());
}
