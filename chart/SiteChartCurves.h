// SPDX-License-Identifier: GPL-3.0-or-later
// The site chart's sky samples placed on a frame in a projection: the curves as the chart body
// draws them, and the hour lines as runs of joined points.
#pragma once

#include <vector>

#include "chart/ChartPlan.h"
#include "chart/SiteChart.h"

// The curves in the order of the chart's dates. The hour dots of the first June curve carry
// labels when the elevated pole stands at or above the centre, those of the first December
// curve when it stands at or below it.
void ProjectSiteCurves(const TSiteChart& Chart, const TSkyMapping& Mapping,
                       std::vector<TMonthCurve>& Curves);
void ProjectSiteCurves(const TSiteChart& Chart, const TSkyFrame& Frame, TProjection Projection,
                       std::vector<TMonthCurve>& Curves);

// Each hour line as runs of points to be joined, in clock order.
std::vector<std::vector<TSkyPoint>> ProjectHourLines(const TSiteChart& Chart,
                                                     const TSkyMapping& Mapping);
std::vector<std::vector<TSkyPoint>> ProjectHourLines(const TSiteChart& Chart,
                                                     const TSkyFrame& Frame,
                                                     TProjection Projection);
