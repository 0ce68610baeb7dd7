// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of helivar-chart and of the window: from the words after the program name to
// the options of one run, or to the one-line message that says which value is wrong and what is
// allowed. The options themselves are the rows of OptionTable.h. No Qt here, so that it can be
// tested and fuzzed on its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chart/SiteChart.h"
#include "clock/ChartClock.h"
#include "photo/PhotoGeometry.h"
#include "report/ChartFormat.h"
#include "sky/SkyMapping.h"
#include "sky/SkyProjection.h"

inline constexpr int32_t FirstChartYear = 1900;
inline constexpr int32_t LastChartYear = 2100;

// Whether the charts draw Year: --year's range, and that of any year taken from elsewhere.
inline bool IsChartYear(int32_t Year) {
    return Year >= FirstChartYear && Year <= LastChartYear;
}
// "1900 to 2100", for messages.
std::string ChartYearRange();

enum class TOptionProgram { Chart, Window };  // helivar-chart, helivar

enum class TChartAction { Draw, ListPlaces, Help, Version };

struct TChartOptions {
    TChartAction Action = TChartAction::Draw;
    double Latitude = 51;  // never -0
    TChartFormat Format = TChartFormat::Ops;
    std::optional<TPaperArea> Paper;  // the printed chart's ops instead of the screen chart's
    TPageSizeName PageSize = TPageSizeName::A4;
    TProjection Projection = TProjection::Equidistant;
    TChartLayout Layout = TChartLayout::Polar;

    // The site chart: drawn when Place or Longitude is given. The place's latitude gives way to
    // an explicit --latitude.
    bool LatitudeGiven = false;
    std::optional<std::string> Place;
    std::optional<double> Longitude;  // degrees, east positive
    std::optional<std::string> Zone;
    std::optional<int32_t> Year;
    TClockKind Clock = TClockKind::Civil;
    // Empty: the default dates. Their year is the chart's, set when the site is resolved.
    std::vector<TLabelledDate> Dates;
    bool AllDates = false;  // --dates all: every day of the year, for the hours table
    std::optional<std::string> ListPlaces;
    std::optional<std::string> Horizon;  // the horizon profile's file

    // The surface and source of the solar access (the access and report formats).
    std::optional<double> Tilt;          // degrees from horizontal; none: 0
    std::optional<double> Facing;        // compass degrees; none: towards the equator
    std::optional<double> Albedo;        // none: 0.2
    std::optional<std::string> Weather;  // an EPW file; none: the clear sky

    // A photo of the sky, whose traced skyline is the horizon unless Horizon is given.
    std::optional<std::string> Photo;
    TPhotoLens Lens = TPhotoLens::Equisolid;
    std::optional<TImageCircle> PhotoCircle;  // file pixels; none: found from the photo
    std::optional<double> PhotoHorizonRow;    // panorama: the row of elevation 0; none: the middle
    double PhotoAzimuth = 0;                  // degrees, as TPhotoGeometry::Azimuth
    bool PhotoInfo = false;                   // print the photo's EXIF time and place instead

    bool IsSiteChart() const { return Place.has_value() || Longitude.has_value(); }
    std::string Output = "-";  // "-" is standard output
};

struct TParsedArguments {
    TChartOptions Options;
    std::string Error;  // empty when the arguments are good; else one line, no program name
};

// The window takes the options that choose a chart; any other is an unknown option there, named
// before any value is checked.
TParsedArguments ParseChartArguments(const std::vector<std::string>& Args,
                                     TOptionProgram Program = TOptionProgram::Chart);

// "usage: helivar-chart [--latitude DEG] ...", without a line end.
extern const char* const ChartUsage;

// The text of --help: the usage, the options and their defaults, the exit statuses.
std::string ChartHelpText();

// "helivar-chart 1.20"
std::string ChartVersionText();

const char* FormatName(TChartFormat Format);
const char* PageSizeText(TPageSizeName Name);

inline bool IsStandardOutput(const std::string& Output) {
    return Output == "-";
}
