// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/SunPathCsv.h"

#include "chart/ChartPlan.h"
#include "chart/CsvText.h"
#include "solar/M_Sonne.h"
#include "solar/U_Mathe.h"

namespace {

void AppendRow(std::string& Out, const TMonthCurve& Curve, const char* Event,
               const TSunSample& Sample) {
    Out += std::to_string(Curve.Month) + ',' + std::to_string(Curve.Day) + ',' +
           CsvField(Curve.Label) + ',' + Event + ',' + CsvNumber(Sample.Time) + ',' +
           CsvNumber(Sample.Elevation) + ',' + CsvNumber(Sample.Azimuth) + '\n';
}

}  // namespace

std::string SunPathCsv(double Latitude) {
    TSunPosition Sun;
    Sun.Init();
    Sun.SetLatitude(Latitude);
    const TSkyFrame AnyFrame{0, 0, 1};  // only the sun positions are written
    std::string Out = "month,day,label,event,solar_time,elevation,azimuth\n";
    TMonthCurve Curve;
    for (int32_t Month = FirstChartMonth; Month <= LastChartMonth; ++Month) {
        TraceMonthCurve(Sun, Month, AnyFrame, Curve);
        AppendRow(Out, Curve, "sunrise", Curve.Sunrise);
        for (const TSunSample& Dot : Curve.HourDots) AppendRow(Out, Curve, "hour", Dot);
        AppendRow(Out, Curve, "sunset", Curve.Sunset);
    }
    return Out;
}
