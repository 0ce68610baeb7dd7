// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo/PhotoAlignment.h"

#include <algorithm>
#include <cmath>

#include "solar/CompassAzimuth.h"

namespace {

double FromZenith(const TSkyMapping& Mapping, TSkyPoint Point) {
    return std::hypot(Point.X - Mapping.Frame.Cx, Point.Y - Mapping.Frame.Cy);
}

// The zenith angle (degrees) of a point of the polar chart, held to the horizon beyond it.
double ZenithAt(const TSkyMapping& Mapping, TSkyPoint Point) {
    const TSkyReading Sky = Mapping.Read(Point.X, Point.Y);
    return Sky.OnSky ? 90 - Sky.Elevation : 90;
}

}  // namespace

TAlignGrab GrabAt(const TSkyMapping& Mapping, const TPhotoGeometry& Geometry, TSkyPoint Point) {
    if (Mapping.Layout == TChartLayout::Rectangular) return TAlignGrab::Centre;
    const double R = Mapping.Frame.R, D = FromZenith(Mapping, Point);
    if (D > R) return TAlignGrab::Turn;
    if (!IsFisheye(Geometry.Lens)) return TAlignGrab::Centre;
    return D < R / 2 ? TAlignGrab::Centre : TAlignGrab::Edge;
}

TSkyPoint KeyGrabPoint(const TSkyMapping& Mapping, const TPhotoGeometry& Geometry) {
    if (Mapping.Layout == TChartLayout::Rectangular)
        return {Mapping.Plot.Left + Mapping.Plot.Width / 2.0,
                Mapping.Plot.Top + Mapping.Plot.Height / 2.0};
    if (IsFisheye(Geometry.Lens)) return {double(Mapping.Frame.Cx), double(Mapping.Frame.Cy)};
    return {double(Mapping.Frame.Cx), Mapping.Frame.Cy - Mapping.Frame.R / 2.0};
}

double ChartCompass(const TSkyMapping& Mapping, TSkyPoint Point) {
    if (Mapping.Layout == TChartLayout::Polar) {
        // Outside the circle the direction is read at half the radius, where it is on the sky.
        const double D = FromZenith(Mapping, Point);
        if (D > Mapping.Frame.R / 2.0) {
            const double K = Mapping.Frame.R / (2 * D);
            Point = {Mapping.Frame.Cx + (Point.X - Mapping.Frame.Cx) * K,
                     Mapping.Frame.Cy + (Point.Y - Mapping.Frame.Cy) * K};
        }
    }
    return CompassFromSouthAzimuth(Mapping.Read(Point.X, Point.Y).Azimuth);
}

std::optional<TPhotoPoint> PhotoUnder(const TSkyMapping& Mapping, const TPhotoGeometry& Geometry,
                                      TSkyPoint Point) {
    const TSkyReading Sky = Mapping.Read(Point.X, Point.Y);
    if (!Sky.OnSky) return std::nullopt;
    return SkyPhotoPoint(Geometry, Sky.Elevation, CompassFromSouthAzimuth(Sky.Azimuth));
}

TPhotoGeometry Turned(const TPhotoGeometry& Geometry, double Degrees) {
    TPhotoGeometry Out = Geometry;
    Out.Azimuth = std::fmod(Geometry.Azimuth + Degrees, 360.0);
    if (Out.Azimuth < 0) Out.Azimuth += 360;
    return Out;
}

TPhotoGeometry Scaled(const TPhotoGeometry& Geometry, double Factor) {
    TPhotoGeometry Out = Geometry;
    if (IsFisheye(Geometry.Lens)) Out.Circle.R = Geometry.Circle.R * Factor;
    return Out;
}

TPhotoGeometry Dragged(const TPhotoGeometry& AtPress, TAlignGrab Grab, const TSkyMapping& Mapping,
                       TSkyPoint From, TSkyPoint To) {
    if (Grab == TAlignGrab::Turn)
        return Turned(AtPress, ChartCompass(Mapping, To) - ChartCompass(Mapping, From));
    if (Grab == TAlignGrab::Edge) {
        if (!IsFisheye(AtPress.Lens) || Mapping.Layout != TChartLayout::Polar) return AtPress;
        // The photo point at the press, at distance R f(z0) / f(90) from the centre, lies at To's
        // zenith angle z1 with the radius R f(z0) / f(z1).
        const TProjection Lens = LensProjection(AtPress.Lens);
        const double Reach = RadiusFraction(Lens, ZenithAt(Mapping, From));
        const double Target = RadiusFraction(Lens, std::max(ZenithAt(Mapping, To), 1.0));
        return Scaled(AtPress, Reach / Target);
    }
    const std::optional<TPhotoPoint> A = PhotoUnder(Mapping, AtPress, From);
    const std::optional<TPhotoPoint> B = PhotoUnder(Mapping, AtPress, To);
    if (!A || !B) return AtPress;
    if (!IsFisheye(AtPress.Lens)) {
        TPhotoGeometry Out =
            Turned(AtPress, ChartCompass(Mapping, To) - ChartCompass(Mapping, From));
        Out.HorizonY = AtPress.HorizonY - (B->Y - A->Y);
        return Out;
    }
    // Where a sky direction lies relative to the centre does not depend on the centre, so the
    // centre moved back by B - A brings the photo point A under To.
    TPhotoGeometry Out = AtPress;
    Out.Circle.Cx = AtPress.Circle.Cx - (B->X - A->X);
    Out.Circle.Cy = AtPress.Circle.Cy - (B->Y - A->Y);
    return Out;
}
