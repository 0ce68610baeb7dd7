// SPDX-License-Identifier: GPL-3.0-or-later
// The screen chart as an image file's bytes.
#pragma once

#include <QByteArray>

#include "chart/ChartView.h"

// For ChartLatitude and View, 620 x 550 pixels, as the main window shows it.
QByteArray ScreenChartPng(const TChartView& View);

// For ChartLatitude and View, 620 x 550 user units, the text at the size the PNG shows it.
QByteArray ScreenChartSvg(const TChartView& View);
