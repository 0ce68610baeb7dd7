// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ChartSite.h"

#include "chart/SiteChart.h"

TChartSite ChartSiteOf(const TSiteChart& Chart) {
    const TSiteChartSettings& Settings = Chart.Settings();
    // The clock comes from the chart, not its settings. The zone text joins the zone's name and
    // the clock kind, for example ", civil time".
    return {Settings.Site,
            Chart.Clock(),
            Settings.PlaceName,
            CoordinatesText(Settings.Site.Latitude, Settings.Site.Longitude),
            Settings.Zone.Name() +
                (Settings.Clock == TClockKind::Civil ? ", civil time" : ", standard time"),
            Settings.Year};
}
