// SPDX-License-Identifier: GPL-3.0-or-later
// What a chart file is: its format and what goes with it (the hours table's days, the printed
// chart's paper). helivar-chart's options and the window's Save Chart As both name a file so.
// The formats are the rows of one table: a new format is one row here and its routine in
// ChartFileBytes.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "irradiance/Surface.h"

struct TWeatherYear;

// Access and Report: the solar access of a surface at the site, as a table and as a page.
// Horizon: the horizon profile traced from a photo, as a horizon file. In the order of the rows
// of FormatRows().
enum class TChartFormat { Png, Svg, Pdf, Csv, Ops, Hours, Access, Report, Horizon };
inline constexpr size_t ChartFormatCount = size_t(TChartFormat::Horizon) + 1;

// One format: what --format calls it, the file it makes and what it needs.
struct TFormatRow {
    TChartFormat Format;
    const char* Name;       // as --format takes it, in any case: "png"
    const char* Extension;  // its files' own, with the dot: ".png"
    // Whether -o's file name chooses it when it ends in "." and the name; the help and the
    // messages list the extensions of those whose name is their extension.
    bool ChosenByFileName;
    bool NeedsSite;    // only for a site chart
    bool NeedsPhoto;   // only with --photo
    bool DrawnByQt;    // its bytes need Qt's application
    const char* Help;  // --format's help, lines separated by '\n'
    // Save Chart As's name for it, "PNG image", or null when the window does not save it; the
    // second for a file of every day of the year (the hours table), or null.
    const char* SaveType;
    const char* SaveTypeEveryDay;
};

// Every format, in the order of TChartFormat.
std::span<const TFormatRow> FormatRows();
const TFormatRow& FormatRow(TChartFormat Format);
// "png"
const char* FormatName(TChartFormat Format);
// "png, svg, ...": every name, Separator between them.
std::string FormatNames(const char* Separator);
// The format of a name (any case): "png" is Png.
std::optional<TChartFormat> ChartFormatByName(std::string_view Name);
// The format a file name's extension chooses (any case), or none.
std::optional<TChartFormat> ChartFormatOfFileName(std::string_view Path);
// The extensions the help names for that: those that choose a format and are its files' own
// (".png", ..., ".ops"), in the order of the rows.
std::vector<std::string> ListedExtensions();

// The paper names --page-size knows, in the order the help text lists them.
enum class TPageSizeName { A3, A4, A5, B4, B5, Letter, Legal, Executive, Tabloid };

// "A4"
const char* PageSizeText(TPageSizeName Name);
// The page size of a name (any case): "letter" is Letter.
std::optional<TPageSizeName> PageSizeByName(std::string_view Name);
// "A3, A4, ...": every name, Separator between them.
std::string PageSizeNames(const char* Separator);

// The printable area of --paper, in device pixels.
struct TPaperArea {
    int32_t Width = 0;
    int32_t Height = 0;

    friend bool operator==(const TPaperArea&, const TPaperArea&) = default;
};

inline constexpr int32_t MaxPaperPixels = 1000000;

// "7000x4950" (or X): two whole numbers from 1 to MaxPaperPixels, without sign or leading zeros
// beyond the largest's seven digits.
std::optional<TPaperArea> PaperAreaOfText(std::string_view Text);

struct TChartFile {
    constexpr TChartFile(TChartFormat Of = TChartFormat::Ops, bool EveryDay = false)
        : Format(Of), AllDays(EveryDay) {}

    TChartFormat Format;
    bool AllDays;                     // hours: every day of the year, not the curves' days
    std::optional<TPaperArea> Paper;  // ops: the printed chart for this area, not the screen's
    TPageSizeName PageSize = TPageSizeName::A4;  // pdf and report
    TSurface Surface;                            // access and report
    // Access and report: the hours the solar access is summed from; none: the clear sky.
    std::shared_ptr<const TWeatherYear> Weather;

    friend bool operator==(const TChartFile&, const TChartFile&) = default;
};
