// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyProjection.h"

#include <cmath>

#include "solar/U_Mathe.h"

const char* ProjectionName(TProjection Projection) {
    switch (Projection) {
        case TProjection::Equidistant:
            return "equidistant";
        case TProjection::Stereographic:
            return "stereographic";
        case TProjection::Equisolid:
            return "equisolid";
        case TProjection::Orthographic:
            return "orthographic";
    }
    return "";
}

std::optional<TProjection> ProjectionByName(std::string_view Name) {
    for (TProjection P : AllProjections)
        if (Name == ProjectionName(P)) return P;
    return std::nullopt;
}

double RadiusFraction(TProjection Projection, double Zenith) {
    switch (Projection) {
        case TProjection::Equidistant:
            return Zenith / 90;
        case TProjection::Stereographic:
            return std::tan(Zenith * Pi / 360) / std::tan(Pi / 4);
        case TProjection::Equisolid:
            return std::sin(Zenith * Pi / 360) / std::sin(Pi / 4);
        case TProjection::Orthographic:
            return Zenith <= 90 ? SinD(Zenith) : 2 - SinD(Zenith);
    }
    return Zenith / 90;
}

double ZenithForRadiusFraction(TProjection Projection, double Fraction) {
    switch (Projection) {
        case TProjection::Equidistant:
            return Fraction * 90;
        case TProjection::Stereographic:
            return std::atan(Fraction * std::tan(Pi / 4)) * 360 / Pi;
        case TProjection::Equisolid:
            return std::asin(MinReal(1, Fraction * std::sin(Pi / 4))) * 360 / Pi;
        case TProjection::Orthographic:
            return std::asin(MinReal(1, Fraction)) * 180 / Pi;
    }
    return Fraction * 90;
}

TSkyPoint SkyProjection(double Elevation, double Azimuth, const TSkyFrame& Frame,
                        TProjection Projection) {
    // The equidistant distance keeps the classic charts' own expression, bit for bit.
    const double Distance = Projection == TProjection::Equidistant
                                ? (1 - Elevation / 90) * Frame.R
                                : RadiusFraction(Projection, 90 - Elevation) * Frame.R;
    double Sine, Cosine;
    SinCosD(Azimuth, Sine, Cosine);
    return {Frame.Cx - Sine * Distance, Frame.Cy + Cosine * Distance};
}

int32_t ElevationRingRadius(int32_t K, const TSkyFrame& Frame, TProjection Projection) {
    if (Projection == TProjection::Equidistant) return Round((4 - K) * (Frame.R / 3.0));
    const double Zenith = 30.0 * (4 - K);
    return Round(RadiusFraction(Projection, Zenith) * Frame.R);
}

TSkyReading SkyReading(double X, double Y, const TSkyFrame& Frame, TProjection Projection) {
    const double Dx = X - Frame.Cx;
    const double Dy = Y - Frame.Cy;
    const double D = std::sqrt(Dx * Dx + Dy * Dy);
    TSkyReading Reading{};
    Reading.Elevation = Projection == TProjection::Equidistant
                            ? (1 - D / Frame.R) * 90
                            : 90 - ZenithForRadiusFraction(Projection, D / Frame.R);
    Reading.OnSky = Projection == TProjection::Equidistant ? Reading.Elevation >= 0 : D <= Frame.R;
    if (Dy == 0) {
        Reading.Azimuth = Dx <= 0 ? 90 : -90;
    } else {
        Reading.Azimuth = -std::atan(Dx / Dy) * 180 / Pi;
        if (Dy < 0) Reading.Azimuth += Dx <= 0 ? 180 : -180;
    }
    return Reading;
}
