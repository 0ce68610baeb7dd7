// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/SunHoursTable.h"

#include <cmath>
#include <optional>
#include <vector>

#include "chart/ChartPlan.h"
#include "chart/CsvText.h"
#include "chart/SiteChart.h"
#include "chart/SiteChartCsv.h"
#include "horizon/SunHours.h"
#include "irradiance/SiteDayHours.h"
#include "solar/CompassAzimuth.h"
#include "solar/M_Sonne.h"

namespace {

constexpr const char* Header =
    "date,label,sunrise,first_sun,last_sun,sunset,day_length,sun_hours\n";

// An event left empty is written as an empty field.
struct TDayHours {
    std::string Date;
    std::string Label;
    std::optional<std::string> Sunrise, FirstSun, LastSun, Sunset;
    double DayLength = 0;  // hours
    double SunHours = 0;   // hours
};

void AppendRow(std::string& Out, const TDayHours& Day) {
    const auto Field = [](const std::optional<std::string>& Text) { return Text.value_or(""); };
    // Only the label passes through CsvField, so the date and the times are written as they are.
    Out += Day.Date + ',' + CsvField(Day.Label) + ',' + Field(Day.Sunrise) + ',' +
           Field(Day.FirstSun) + ',' + Field(Day.LastSun) + ',' + Field(Day.Sunset) + ',' +
           CsvNumber(Day.DayLength) + ',' + CsvNumber(Day.SunHours) + '\n';
}

// First and last sun, unless they are only the edges of a day on which the sun does not rise or
// set: a missing event stays missing.
void SetSunshine(TDayHours& Row, const TSunHours& Hours, double From, double To, bool RealRise,
                 bool RealSet, const auto& ClockOf) {
    // The seconds become hours, so 27000 s is written as 7.5.
    Row.SunHours = Hours.SunSeconds / 3600;
    if (!Hours.Shines()) return;
    // Without a real sunrise, the span starts at the day's edge. First sun is then reported only
    // if it comes more than half a second after that edge, that is, if the horizon hides the sun
    // at first. Last sun is handled likewise.
    if (RealRise || Hours.FirstSun() > From + 0.5) Row.FirstSun = ClockOf(Hours.FirstSun());
    if (RealSet || Hours.LastSun() < To - 0.5) Row.LastSun = ClockOf(Hours.LastSun());
}

// Date in the chart's year.
TDayHours SiteDay(const TSiteChart& Chart, const THorizonProfile& Profile, const TCivilDate& Date,
                  const std::string& Label) {
    const TSiteDayHours Hours =
        SolveSiteDayHours(Chart.Sun(), Chart.Clock().LocalDay(Date), Profile);
    const TSiteDaySpan& Span = Hours.Span;
    const TSunDay& Events = Span.Events;
    // A time on another local date than the row's carries the day it is off by.
    const auto ClockOf = [&](double Utc) {
        const TCivilTime Local = Chart.Clock().LocalTime(std::llround(Utc));
        std::string Text = ClockText(Local.SecondOfDay);
        if (Local.Date > Date) Text += "+1";
        if (Local.Date < Date) Text += "-1";
        return Text;
    };
    TDayHours Row;
    Row.Date = DateText(Date);
    Row.Label = Label;
    if (Events.Sunrise) Row.Sunrise = ClockOf(*Events.Sunrise);
    if (Events.Sunset) Row.Sunset = ClockOf(*Events.Sunset);
    // If the sun is never up, the row has only the events it has, and both lengths stay 0.
    if (!Span.Up) return Row;
    Row.DayLength = Span.DayLength;
    SetSunshine(Row, Hours.Sunshine, Span.From, Span.To, Events.Sunrise.has_value(),
                Events.Sunset.has_value(), ClockOf);
    return Row;
}

std::string SolarClock(double Seconds) {
    return ClockText(int32_t(std::llround(Seconds)));
}

TDayHours ClassicDay(TSunPosition& Sun, const THorizonProfile& Profile, int32_t DayOfYear,
                     const std::string& Label) {
    Sun.SetDay(DayOfYear);
    double Rise = 0, Set = 0;
    Sun.GetSunriseSunset(Rise, Set);
    TDayHours Row;
    Row.Date = std::to_string(DayOfYear);
    Row.Label = Label;
    // Rise and Set are hours of solar time. Rise ≤ 0 with Set ≥ 24 is a polar day; Set not after
    // Rise is a polar night.
    const bool PolarDay = Rise <= 0 && Set >= 24;
    const bool PolarNight = !(Set > Rise);
    if (!PolarDay && !PolarNight) {
        Row.Sunrise = SolarClock(Rise * 3600);
        Row.Sunset = SolarClock(Set * 3600);
    }
    if (PolarNight) return Row;
    // A polar day has no sunrise or sunset fields and a length of 24 hours.
    Row.DayLength = PolarDay ? 24 : Set - Rise;
    const TSunHours Hours = SolveSunHours(
        [&](double Seconds) {
            Sun.SetTime(Seconds / 3600);
            const double Elevation = 90 - Sun.CalcZenith();
            const double Compass = CompassFromSouthAzimuth(Sun.CalcAzimuth());
            return TTrackSample{Elevation, Compass};
        },
        Rise * 3600, Set * 3600, Profile);
    // On a polar day the edges are not real events, so first and last sun appear only if the sun
    // is hidden there.
    SetSunshine(Row, Hours, Rise * 3600, Set * 3600, !PolarDay, !PolarDay, SolarClock);
    return Row;
}

}  // namespace

std::string SiteSunHoursCsv(const TSiteChart& Chart, const THorizonProfile& Profile, bool AllDays) {
    std::string Out = Header;
    if (!AllDays) {
        // One row per curve, with the curve's own label.
        for (const TSiteCurve& Curve : Chart.Curves())
            AppendRow(Out, SiteDay(Chart, Profile, Curve.Date, Curve.Label));
        return Out;
    }
    // One row per date of the clock's year, each labelled by its month and day.
    for (const TCivilDate& Date : Chart.Clock().Dates())
        AppendRow(Out, SiteDay(Chart, Profile, Date, SiteDateLabel(Date.Month, Date.Day)));
    return Out;
}

std::string ClassicSunHoursCsv(double Latitude, const THorizonProfile& Profile, bool AllDays) {
    TSunPosition Sun;
    Sun.Init();
    Sun.SetLatitude(Latitude);
    std::string Out = Header;
    if (!AllDays) {
        for (int32_t Month = FirstChartMonth; Month <= LastChartMonth; ++Month)
            AppendRow(Out, ClassicDay(Sun, Profile, MonthDay(Month), MonthLabelText(Month)));
        return Out;
    }
    // The classic model's year has 365 days, as a common year's dates.
    int32_t DayOfYear = 1;
    // 2001 is a common year, so its 365 dates line up with days 1 to 365 of the classic model.
    for (const TCivilDate& Date : DatesOfYear(2001))
        AppendRow(Out, ClassicDay(Sun, Profile, DayOfYear++, SiteDateLabel(Date.Month, Date.Day)));
    return Out;
}
