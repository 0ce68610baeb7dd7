// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartContent.h"

#include <optional>
#include <utility>
#include <vector>

#include "chart/RectangularGrid.h"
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
    for (const TChartBox& B : DotAndHourLabelBoxes(Placement, Curves, PoleY)) Taken.push_back(B);
    for (const TChartBox& B : PathBoxes(Placement, Curves)) Taken.push_back(B);
    std::vector<TScaleLabel> Labels = AzimuthScaleLabels(Placement, Taken);
    for (TScaleLabel& L : ElevationScaleLabels(Placement, Latitude, Taken)) Labels.push_back(L);
    DrawScaleLabels(C, Placement, Labels);
}

}  // namespace

double DrawnLatitude(const TChartView& View) {
    return View.Site ? View.Site->Settings().Site.Latitude : View.Latitude;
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
    if (Placement.Site) {
        // The screen's month labels are in the paths' colour, paper's in its own darker one.
        if (Placement.MonthLabelColor == Placement.CurveColor)
            Placement.MonthLabelColor = SiteCurveColor;
        Placement.CurveColor = SiteCurveColor;
    }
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
    // The rectangular chart's month labels keep off the axis titles and the skyline.
    TChartPlacement Labelled = Placement;
    if (!Polar) {
        for (const TChartBox& B : PlotAxisTitleBoxes(Placement)) Labelled.Reserved.push_back(B);
        if (View.Horizon) Labelled.KeepOff = PlotHorizonBoxes(Placement, *View.Horizon);
    }
    std::vector<TMonthCurve> Curves;
    if (View.Site) {
        const double Latitude = View.Site->Settings().Site.Latitude;
        const int32_t PoleY = PolePointY(Latitude, F, Mapping.Projection);
        ProjectSiteCurves(*View.Site, Mapping, Curves, View.Horizon.get());
        if (Polar) DrawSiteScaleLabels(C, Placement, Curves, PoleY, Latitude);
        DrawHourLines(C, Placement, ProjectHourLines(*View.Site, Mapping));
        DrawSunCurves(C, Labelled, Curves, PoleY);
        return;
    }
    TraceClassicCurves(SunPos, View.Latitude, Mapping, Curves);
    DrawSunCurves(C, Labelled, Curves, PolePointY(View.Latitude, F, Mapping.Projection));
}
