// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/SiteChartCsv.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "chart/ChartPlan.h"
#include "chart/CsvText.h"

namespace {

// Writes Value as its tens digit then its units digit, so 7 gives "07". This relies on Value lying
// from 0 to 99, as months, days, hours, minutes and seconds do.
std::string TwoDigits(int32_t Value) {
    return std::string(1, char('0' + Value / 10)) + char('0' + Value % 10);
}

// An angle that rounds to the open end of its range is written at the end it equals.
std::string AngleInRange(double Value, double Low, double High, bool KeepHigh) {
    // Compares the written text, not the numbers, so what counts is the rounding CsvNumber does.
    // With KeepHigh an azimuth of -179.99999 that writes as "-180" comes out as "180". Without it
    // a compass azimuth of 359.99999 that writes as "360" comes out as "0".
    std::string Text = CsvNumber(Value);
    const std::string LowText = CsvNumber(Low), HighText = CsvNumber(High);
    if (KeepHigh && Text == LowText) return HighText;
    if (!KeepHigh && Text == HighText) return LowText;
    return Text;
}

// The row's date and local time name its own instant, whichever curve or line it belongs to.
void AppendRow(std::string& Out, const std::string& Label, const char* Event, const TSkySample& S,
               const TChartClock& Clock) {
    // Rounds to whole seconds first, so the date, local_time and time_utc columns all name the
    // same instant.
    const auto Utc = int64_t(std::llround(S.Utc));
    const TCivilTime Local = Clock.LocalTime(Utc);
    Out += DateText(Local.Date) + ',' + CsvField(Label) + ',' + Event + ',' + UtcIsoText(Utc) +
           ',' + ClockText(Local.SecondOfDay) + ',' + CsvNumber(S.Sun.Elevation) + ',' +
           CsvNumber(S.Sun.ApparentElevation) + ',' + AngleInRange(S.Sun.Azimuth, -180, 180, true) +
           ',' + AngleInRange(S.Sun.CompassAzimuth, 0, 360, false) + '\n';
}

}  // namespace

std::string UtcIsoText(int64_t Utc) {
    using namespace std::chrono;
    const sys_seconds At{seconds(Utc)};
    // floor<days> gives the midnight at or before At, even before 1970, so Second stays within 0
    // to 86399.
    const sys_days Day = floor<days>(At);
    const year_month_day Ymd{Day};
    const auto Second = int32_t((At - Day).count());
    char Year[16];
    std::snprintf(Year, sizeof Year, "%04d", int(Ymd.year()));
    return std::string(Year) + '-' + TwoDigits(int32_t(unsigned(Ymd.month()))) + '-' +
           TwoDigits(int32_t(unsigned(Ymd.day()))) + 'T' + ClockText(Second) + 'Z';
}

std::string ClockText(int32_t SecondOfDay) {
    // 16992 seconds gives 4 h, 283 min % 60 = 43 and 12 s, so "04:43:12". An hour past 99 would
    // not fit two digits.
    return TwoDigits(SecondOfDay / 3600) + ':' + TwoDigits(SecondOfDay / 60 % 60) + ':' +
           TwoDigits(SecondOfDay % 60);
}

std::string DateText(const TCivilDate& Date) {
    char Year[16];
    std::snprintf(Year, sizeof Year, "%04d", Date.Year);
    return std::string(Year) + '-' + TwoDigits(Date.Month) + '-' + TwoDigits(Date.Day);
}

std::string SiteChartCsv(const TSiteChart& Chart) {
    const TChartClock& Clock = Chart.Clock();
    std::string Out =
        "date,label,event,time_utc,local_time,elevation,apparent_elevation,azimuth,"
        "compass_azimuth\n";
    for (const TSiteCurve& Curve : Chart.Curves()) {
        // There is no sunrise row on a polar day or night. There Rise is the day's first instant
        // or the transit, not an event.
        if (Curve.Sunrise) AppendRow(Out, Curve.Label, "sunrise", Curve.Rise, Clock);
        for (const TSiteCurve::TDot& Dot : Curve.Dots)
            AppendRow(Out, Curve.Label, "hour", Dot.Sample, Clock);
        if (Curve.Sunset) AppendRow(Out, Curve.Label, "sunset", Curve.Set, Clock);
    }
    for (const THourLine& Line : Chart.HourLines()) {
        // The midnight line is named as the midnight dots are.
        const std::string Label = HourLabelText(Line.Hour == 0 ? 24 : Line.Hour);
        for (const THourLine::TDay& Day : Line.Days)
            if (Day.Up) AppendRow(Out, Label, "analemma", Day.Sample, Clock);
    }
    return Out;
}
