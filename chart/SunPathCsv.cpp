#include "SunPathCsv.h"

#include <cstring>

#include "ChartPlan.h"
#include "M_Sonne.h"
#include "U_Mathe.h"

namespace {

// Four decimals; a value that rounds to zero is written without a minus sign.
std::string Number(double Value) {
    std::string Text = FormatReal(Value, 1, 4);
    if (Text == "-0.0000") Text.erase(0, 1);
    return Text;
}

std::string QuotedLabel(const char* Label) {
    if (std::strchr(Label, ',') == nullptr) return Label;
    return std::string("\"") + Label + "\"";
}

void AppendRow(std::string& Out, const TMonthCurve& Curve, const char* Event,
               const TSunSample& Sample) {
    Out += std::to_string(Curve.Month) + ',' + std::to_string(Curve.Day) + ',' +
           QuotedLabel(Curve.Label) + ',' + Event + ',' + Number(Sample.Time) + ',' +
           Number(Sample.Elevation) + ',' + Number(Sample.Azimuth) + '\n';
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
