// SPDX-License-Identifier: GPL-3.0-or-later
// The two readers behind ReadHorizonText, each for the lines of one format, and what they share.
#pragma once

#include <string>
#include <vector>

#include "horizon/HorizonLines.h"
#include "horizon/HorizonText.h"

// The program's own format.
THorizonRead ReadOwnHorizonLines(const std::vector<THorizonLine>& Lines, const std::string& Name);

// The horizon export of the EU's PV tool (PVGIS).
THorizonRead ReadPvgisHorizonLines(const std::vector<THorizonLine>& Lines, const std::string& Name);

// Whether Lines hold a PVGIS table: its column header (first values "A" and "H_hor") comes before
// any line that starts with a number.
bool IsPvgisHorizon(const std::vector<THorizonLine>& Lines);

// The profile of Points, read from the lines LineOf names (LineOf[i] for Points[i]), or the
// message for the first bad point.
THorizonRead ProfileFromLines(const std::vector<THorizonPoint>& Points,
                              const std::vector<size_t>& LineOf, const std::string& Name);

// "NAME:LINE: Fault"
std::string LineMessage(const std::string& Name, size_t Line, const std::string& Fault);
