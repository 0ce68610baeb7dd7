// SPDX-License-Identifier: GPL-3.0-or-later
// What a chart file is: its format and what goes with it (the hours table's days, the printed
// chart's paper). helivar-chart's options and the window's Save Chart As both name a file so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "irradiance/Surface.h"

// Access and Report: the solar access of a surface at the site, as a table and as a page.
// Horizon: the horizon profile traced from a photo, as a horizon file.
enum class TChartFormat { Png, Svg, Pdf, Csv, Ops, Hours, Access, Report, Horizon };

// The paper names --page-size knows, in the order the help text lists them.
enum class TPageSizeName { A3, A4, A5, B4, B5, Letter, Legal, Executive, Tabloid };

// The printable area of --paper, in device pixels.
struct TPaperArea {
    int32_t Width = 0;
    int32_t Height = 0;

    friend bool operator==(const TPaperArea&, const TPaperArea&) = default;
};

inline constexpr int32_t MaxPaperPixels = 1000000;

struct TChartFile {
    constexpr TChartFile(TChartFormat Of = TChartFormat::Ops, bool EveryDay = false)
        : Format(Of), AllDays(EveryDay) {}

    TChartFormat Format;
    bool AllDays;                     // hours: every day of the year, not the curves' days
    std::optional<TPaperArea> Paper;  // ops: the printed chart for this area, not the screen's
    TPageSizeName PageSize = TPageSizeName::A4;  // pdf and report
    TSurface Surface;                            // access and report
    std::string TracedFrom;                      // horizon: the photo it was traced from, if any

    friend bool operator==(const TChartFile&, const TChartFile&) = default;
};
