// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartContent.h"

#include <optional>
#include <utility>
#include <vector>

#include "chart/SiteChart.h"
#include "chart/SiteChartCurves.h"
#include "chart/SkyScales.h"
#include "horizon/HorizonProfile.h"
#include "solar/M_Sonne.h"

namespace {

// The scale labels, clear of the month labels and of the titles.
void DrawSiteScaleLabels(TCanvas& C, const TChartPlacement& Placement,
                         const std::vector<TMonthCurve>& Curves, int32_t PoleY, double Latitude) {
    std::vector<TChartBox> Taken = Placement.Reserved;
    for (const std::optional<TMonthLabel>& Label : PlaceMonthLabels(Placement, Curves, PoleY))
        if (Label) Taken.push_back(MonthLabelBox(Placement, *Label));
    std::vector<TScaleLabel> Labels = AzimuthScaleLabels(Placement, Taken);
    for (TScaleLabel& L : ElevationScaleLabels(Placement, Latitude)) Labels.push_back(L);
    DrawScaleLabels(C, Placement, Labels);
}

}  // namespace

double DrawnLatitude(const TChartView& View) {
    return View.Site ? View.Site->Settings().Site.Latitude : ChartLatitude;
}

void FitPlacementToView(TChartPlacement& Placement, const TChartView& View, const TPlotArea& Plot,
                        const TChartBox& Page, std::vector<TChartBox> Reserved) {
    const bool Polar = View.Layout == TChartLayout::Polar;
    if (!Polar) {
        Placement.Layout = TChartLayout::Rectangular;
        Placement.Plot = Plot;
        Placement.Latitude = DrawnLatitude(View);
    }
    if (!View.Site && Polar) return;
    Placement.Site = View.Site != nullptr;
    Placement.Reserved = std::move(Reserved);
    // On the rectangular chart labels stay on the plot, clear of the axis labels.
    Placement.Bounds =
        Polar ? Page
              : TChartBox{Plot.Left, Plot.Top, Plot.Left + Plot.Width, Plot.Top + Plot.Height};
}

void DrawChartContent(TCanvas& C, const TChartPlacement& Placement, const TChartView& View) {
    const TSkyMapping Mapping = PlacementMapping(Placement);
    const TSkyFrame& F = Mapping.Frame;
    const bool Polar = Placement.Layout == TChartLayout::Polar;
    if (View.Horizon) DrawHorizon(C, Placement, *View.Horizon);
    std::vector<TMonthCurve> Curves;
    if (View.Site) {
        const double Latitude = View.Site->Settings().Site.Latitude;
        const int32_t PoleY = PolePointY(Latitude, F, Mapping.Projection);
        ProjectSiteCurves(*View.Site, Mapping, Curves);
        if (Polar) DrawSiteScaleLabels(C, Placement, Curves, PoleY, Latitude);
        DrawHourLines(C, Placement, ProjectHourLines(*View.Site, Mapping));
        DrawSunCurves(C, Placement, Curves, PoleY);
        return;
    }
    TraceClassicCurves(SunPos, ChartLatitude, Mapping, Curves);
    DrawSunCurves(C, Placement, Curves, PolePointY(ChartLatitude, F, Mapping.Projection));
}
