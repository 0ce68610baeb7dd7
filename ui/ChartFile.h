// SPDX-License-Identifier: GPL-3.0-or-later
// The chart the window shows as a file of a chosen type, for Save Chart As: PNG and SVG of the
// screen chart, the printed page as PDF, the data behind the chart as CSV, and the sun hours past
// its horizon as the hours table (CSV too), for its curves' days or every day of its year.
#pragma once

#include <QString>
#include <string>

#include "chart/ChartView.h"
#include "report/ChartFormat.h"

// What Save Chart As offers, in the order its dialog lists them: the hours table for the curves'
// days, then for every day of the chart's year.
inline const TChartFile SavedChartFiles[] = {{TChartFormat::Png},   {TChartFormat::Svg},
                                             {TChartFormat::Pdf},   {TChartFormat::Csv},
                                             {TChartFormat::Hours}, {TChartFormat::Hours, true}};

// The file dialog's filter for a file: "PNG image (*.png)".
QString ChartFileFilter(const TChartFile& File);
// The file whose filter is Filter; PNG for a filter of none of them.
TChartFile ChartFileOfFilter(const QString& Filter);
// Path with the file's extension added unless it already ends in it (any case).
QString WithChartFileExtension(const QString& Path, const TChartFile& File);

// Writes the file whole or not at all. Returns the error (naming the file), or an empty text.
QString SaveChartFile(const QString& Path, const TChartFile& File, const TChartView& View);

// Writes Data to Path whole or not at all, as helivar-chart writes a file to its -o; a pipe,
// device or descriptor is refused. Returns the error (naming the file), or an empty text.
QString WriteWholeFile(const QString& Path, const std::string& Data);
