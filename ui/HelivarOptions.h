// SPDX-License-Identifier: GPL-3.0-or-later
// helivar's command line: the options of helivar-chart that choose a chart, with their meanings
// and messages, resolved to the chart the window starts with. Read before Qt starts, so that a
// bad option ends the program before any window. No Qt here.
#pragma once

#include <string>
#include <vector>

#include "chart/ChartView.h"

struct THelivarStart {
    int ExitStatus = -1;  // 0 or more: end the program with it, once Output and Errors are shown
    std::string Output;   // for standard output: the help or the release
    std::string Errors;   // for standard error: messages and notes, each a line
    double Latitude = 51;
    TChartView View;  // with no option, the classic start
};

// From the words after the program name.
THelivarStart HelivarStart(const std::vector<std::string>& Args);

// "usage: helivar [--latitude DEG] ...", without a line end.
extern const char* const HelivarUsage;
std::string HelivarHelpText();
