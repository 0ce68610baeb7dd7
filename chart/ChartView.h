// SPDX-License-Identifier: GPL-3.0-or-later
// What a chart is drawn for: the choices that both the screen chart and the printed chart
// follow. The default is the classic chart at 51 degrees north.
#pragma once

#include <memory>

#include "sky/SkyMapping.h"
#include "sky/SkyProjection.h"

class THorizonProfile;
class TSiteChart;
class TSkyPicture;

struct TChartView {
    // The classic chart's latitude, degrees north positive, -90 to 90; a site chart is drawn at
    // its site's.
    double Latitude = 51;
    TChartLayout Layout = TChartLayout::Polar;
    TProjection Projection = TProjection::Equidistant;  // the polar layout's
    // A site chart in place of the classic chart.
    std::shared_ptr<const TSiteChart> Site;
    // What blocks the sky at the site, drawn under the curves; none when empty.
    std::shared_ptr<const THorizonProfile> Horizon;
    // A photo of the site's sky drawn under the chart; none: the plain background.
    std::shared_ptr<const TSkyPicture> Picture;
};
