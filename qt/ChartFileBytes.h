// SPDX-License-Identifier: GPL-3.0-or-later
// A chart file's bytes, for helivar-chart's output and the window's Save Chart As alike.
#pragma once

#include <string>

#include "chart/ChartView.h"
#include "report/ChartFormat.h"

// The bytes of File for ChartLatitude and View; no horizon is a View.Horizon of none. PNG, SVG
// and PDF are drawn through Qt and need its application. Returns the error, or an empty text
// with Bytes filled. Access and report need View's site chart; Note, when given, is then set to
// the best orientation found, for standard error.
std::string ChartFileBytes(const TChartFile& File, const TChartView& View, std::string& Bytes,
                           std::string* Note = nullptr);
