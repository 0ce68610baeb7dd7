// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/ChartPlan.h"

#include <cmath>

#include "solar/M_Sonne.h"
#include "solar/U_Mathe.h"

double ChartLatitude = 51.0;

TIntPoint Rounded(TSkyPoint P) {
    return {Round(P.X), Round(P.Y)};
}

int32_t MonthDay(int32_t Month) {
    // 365 / 12 held with a 64-bit mantissa, so the days come out as the charts have always had
    // them.
    constexpr long double DaysPerMonth = 30.416666666666666666L;
    return Round(static_cast<double>((Month - 0.3288L) * DaysPerMonth));
}

const char* MonthLabelText(int32_t Month) {
    switch (Month) {
        case 6:
            return "jun";
        case 7:
            return "may, jul";
        case 8:
            return "apr, aug";
        case 9:
            return "mar, sep";
        case 10:
            return "feb, oct";
        case 11:
            return "jan, nov";
        case 12:
            return "dec";
        default:
            return "";
    }
}

int32_t PolePointY(double Latitude, const TSkyFrame& Frame, TProjection Projection) {
    if (Projection != TProjection::Equidistant) {
        const int32_t Distance =
            Round(RadiusFraction(Projection, 90 - std::fabs(Latitude)) * Frame.R);
        return Latitude >= 0 ? Frame.Cy - Distance : Frame.Cy + Distance;
    }
    if (Latitude >= 0) return Frame.Cy - Round((1 - Latitude / 90) * Frame.R);
    return Frame.Cy + Round((Latitude / 90 + 1) * Frame.R);
}

bool CarriesHourLabels(int32_t Month, int32_t PoleY, const TSkyFrame& Frame) {
    return (Month == 6 && PoleY <= Frame.Cy) || (Month == 12 && PoleY >= Frame.Cy);
}

bool IsThreeHourly(int32_t Hour) {
    return Hour % 3 == 0;
}

TColor HourDotColor(int32_t Hour) {
    return IsThreeHourly(Hour) ? clRed : SunCurveColor;
}

std::string HourLabelText(int32_t Hour) {
    return FormatReal(Hour, 1, 0) + "h";
}

TSkyPoint HourLabelPoint(TIntPoint DotCentre, int32_t PoleY, const TSkyFrame& Frame) {
    return {0.9 * DotCentre.X + 0.1 * Frame.Cx - 5, 0.9 * DotCentre.Y + 0.1 * PoleY - 5};
}

namespace {
TSunSample SampleAt(TSunPosition& Sun, double Time, const TSkyMapping& Mapping) {
    Sun.SetTime(Time);
    const double Elevation = 90 - Sun.CalcZenith();
    const double Azimuth = Sun.CalcAzimuth();
    return {Time, Elevation, Azimuth, Mapping.Place(Elevation, Azimuth)};
}
}  // namespace

void TraceMonthCurve(TSunPosition& Sun, int32_t Month, const TSkyFrame& Frame, TMonthCurve& Curve,
                     TProjection Projection) {
    TraceMonthCurve(Sun, Month, PolarMapping(Frame, Projection), Curve);
}

void TraceMonthCurve(TSunPosition& Sun, int32_t Month, const TSkyMapping& Mapping,
                     TMonthCurve& Curve) {
    Curve.Month = Month;
    Curve.Day = MonthDay(Month);
    Curve.Label = MonthLabelText(Month);
    Sun.SetDay(Curve.Day);
    double SunriseHour = 0, SunsetHour = 0;
    Sun.GetSunriseSunset(SunriseHour, SunsetHour);

    Curve.Sunrise = SampleAt(Sun, SunriseHour, Mapping);
    Curve.Path.clear();
    for (int32_t I = Trunc(SunriseHour * 6) + 1; I <= Trunc(SunsetHour * 6); ++I)
        Curve.Path.push_back(SampleAt(Sun, I / 6.0, Mapping).Point);
    Curve.Sunset = SampleAt(Sun, SunsetHour, Mapping);
    Curve.Path.push_back(Curve.Sunset.Point);

    Curve.HourDots.clear();
    for (int32_t Hour = Trunc(SunriseHour) + 1; Hour <= Trunc(SunsetHour); ++Hour)
        Curve.HourDots.push_back(SampleAt(Sun, Hour, Mapping));
}

void TraceClassicCurves(TSunPosition& Sun, double Latitude, const TSkyMapping& Mapping,
                        std::vector<TMonthCurve>& Curves) {
    Sun.SetLatitude(Latitude);
    Curves.resize(LastChartMonth - FirstChartMonth + 1);
    const int32_t PoleY = PolePointY(Latitude, Mapping.Frame, Mapping.Projection);
    for (int32_t Month = FirstChartMonth; Month <= LastChartMonth; ++Month) {
        TMonthCurve& Curve = Curves[Month - FirstChartMonth];
        TraceMonthCurve(Sun, Month, Mapping, Curve);
        Curve.HourLabels = CarriesHourLabels(Month, PoleY, Mapping.Frame);
    }
}

void ChooseMonthLabel(const TMonthCurve& Curve, TSkyPoint SunrisePoint, const TSkyFrame& Frame,
                      TMonthLabel& Label) {
    if (!(Curve.Sunrise.Elevation > -1)) return;
    // Beside the point for a day longer than 23 or shorter than 1.5 hours.
    const double Sunrise = Curve.Sunrise.Time;
    const bool Beside = Curve.DayLength ? (*Curve.DayLength > 23 || *Curve.DayLength < 1.5)
                                        : (Sunrise < 0.5 || Sunrise > 11.25);
    if (Beside) {
        Label.Position = {Round(SunrisePoint.X + 10), Round(SunrisePoint.Y - 4)};
        if (Curve.Month == 6) Label.Position.Y += 4;
        if (Curve.Month == 12) Label.Position.Y -= 4;
    } else {
        Label.Position = {Round(1.05 * SunrisePoint.X - 0.05 * Frame.Cx),
                          Round(1.05 * SunrisePoint.Y - 0.05 * Frame.Cy - 5)};
    }
    Label.Text = Curve.Label;
}

bool MonthLabelDrawn(const TMonthCurve& Curve) {
    return Curve.Sunset.Elevation > -1;
}

std::string MonthLabelCell(const TMonthLabel& Label) {
    return " " + Label.Text + " ";
}
