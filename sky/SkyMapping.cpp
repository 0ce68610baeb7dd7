// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyMapping.h"

#include "solar/U_Mathe.h"

const char* LayoutName(TChartLayout Layout) {
    return Layout == TChartLayout::Rectangular ? "rectangular" : "polar";
}

std::optional<TChartLayout> LayoutByName(std::string_view Name) {
    for (const TChartLayout L : {TChartLayout::Polar, TChartLayout::Rectangular})
        if (Name == LayoutName(L)) return L;
    return std::nullopt;
}

TSkyPoint TSkyMapping::Place(double Elevation, double Azimuth) const {
    if (Layout == TChartLayout::Rectangular)
        return RectangularPoint(Elevation, Azimuth, Plot, CentreCompass);
    return SkyProjection(Elevation, Azimuth, Frame, Projection);
}

TSkyReading TSkyMapping::Read(double X, double Y) const {
    if (Layout == TChartLayout::Rectangular) return RectangularReading(X, Y, Plot, CentreCompass);
    return SkyReading(X, Y, Frame, Projection);
}

TSkyMapping PolarMapping(const TSkyFrame& Frame, TProjection Projection) {
    TSkyMapping Mapping;
    Mapping.Frame = Frame;
    Mapping.Projection = Projection;
    return Mapping;
}

TSkyMapping RectangularMapping(const TPlotArea& Plot, double Latitude) {
    TSkyMapping Mapping;
    Mapping.Layout = TChartLayout::Rectangular;
    Mapping.Plot = Plot;
    Mapping.CentreCompass = PlotCentreAzimuth(Latitude);
    Mapping.Frame = {Round(Plot.Left + Plot.Width / 2), Round(Plot.Top + Plot.Height / 2),
                     Round(Plot.Height / 2)};
    return Mapping;
}
