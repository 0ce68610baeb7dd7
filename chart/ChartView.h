// SPDX-License-Identifier: GPL-3.0-or-later
// What a chart is drawn for beyond its latitude: the choices that both the screen chart and the
// printed chart follow. The default is the classic chart.
#pragma once

#include <memory>

#include "sky/SkyMapping.h"
#include "sky/SkyProjection.h"

class THorizonProfile;
class TSiteChart;
class TSkyPicture;
struct TWeatherYear;

struct TChartView {
    TChartLayout Layout = TChartLayout::Polar;
    TProjection Projection = TProjection::Equidistant;  // the polar layout's
    // A site chart in place of the classic chart for ChartLatitude.
    std::shared_ptr<const TSiteChart> Site;
    // What blocks the sky at the site, drawn under the curves; none when empty.
    std::shared_ptr<const THorizonProfile> Horizon;
    // The hours the solar access is summed from; none: the clear sky.
    std::shared_ptr<const TWeatherYear> Weather;
    // A photo of the site's sky drawn under the chart; none: the plain background.
    std::shared_ptr<const TSkyPicture> Picture;
};
