// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartPlacement.h"

#include "sky/RectangularSky.h"
#include "solar/U_Mathe.h"

TSkyMapping PlacementMapping(const TChartPlacement& Placement) {
    if (Placement.Layout == TChartLayout::Rectangular)
        return RectangularMapping(Placement.Plot, Placement.Latitude);
    return PolarMapping(Placement.Frame, Placement.Projection);
}

TIntPoint ToDevice(const TChartPlacement& Placement, TSkyPoint P) {
    return {Round((Placement.OriginX + P.X) * Placement.Scale),
            Round((Placement.OriginY + P.Y) * Placement.Scale)};
}
