// SPDX-License-Identifier: GPL-3.0-or-later
// Twelve months' percentages as bars on an axis from 0 to 100 %: the month's name under each
// bar, its value written on it, an empty month drawn as no bar and a dash.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "chart/Canvas.h"
#include "report/PageGrid.h"

inline constexpr TColor MonthBarColor = 0xA86A2C;  // a mid blue
inline constexpr TColor BarGridColor = 0xD0D0D0;   // light grey, the 25 % steps
inline constexpr const char* EmptyBarText = "\u2013";

// The plot in grid units: the axis runs from Bottom (0 %) up to Top (100 %), the bars share the
// width from Left to Right; the scale's figures stand left of Left, the names below Bottom.
struct TBarPlot {
    double Left = 0;
    double Top = 0;
    double Right = 0;
    double Bottom = 0;
};

void DrawMonthBars(TCanvas& Canvas, const TPageGrid& Grid, const TBarPlot& Plot,
                   const std::array<std::optional<double>, 12>& Percent,
                   const std::array<std::string, 12>& Names);
