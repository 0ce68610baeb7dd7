// SPDX-License-Identifier: GPL-3.0-or-later
// The classic chart's csv format: its sun path as numbers.
#pragma once

#include <string>

// The sun path data behind the chart for a latitude, as CSV: one block per curve in plan order,
// each a sunrise row, a row for every hour that gets a dot, and a sunset row.
std::string SunPathCsv(double Latitude);
