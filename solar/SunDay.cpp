// SPDX-License-Identifier: GPL-3.0-or-later
// The sun's events in a local day: transit, sunrise and sunset of TSiteSun.
#include <algorithm>
#include <cmath>
#include <vector>

#include "solar/SiteSun.h"
#include "solar/SiteSunTerms.h"

namespace {

// The sun's hour angle grows by about 360.9856 degrees a sidereal day less the sun's own motion:
// a solar day's 360 degrees. Only a first guess for the steps below, which converge anyway.
constexpr double HourAngleDegreesPerSecond = 360.0 / 86400.0;
constexpr double SampleStepSeconds = 900;    // the elevation grid between the culminations
constexpr double ToleranceSeconds = 1e-4;    // how closely a crossing is found
constexpr double MaxDaySeconds = 2 * 86400;  // a longer span is not a day
const TElevationLimit SunriseLimit(SunriseElevation);

// The instant near Guess at which the hour angle is Target (0 or 180 degrees), by Newton steps.
double Culmination(const TSiteSun::TTerms& Terms, double Guess, double Target) {
    double T = Guess;
    for (int Step = 0; Step < 8; ++Step) {
        double Off = Terms.HourAngle(T) - Target;
        Off = std::remainder(Off, 360.0);
        const double Shift = Off / HourAngleDegreesPerSecond;
        T -= Shift;
        if (std::fabs(Shift) < ToleranceSeconds) break;
    }
    return T;
}

// The culminations (hour angle Target) that fall in [Start, End) (UTC seconds), in order.
std::vector<double> Culminations(const TSiteSun::TTerms& Terms, double Start, double End,
                                 double Target) {
    std::vector<double> Found;
    // Seeds half a day apart, from half a day before to half a day after: each reaches the
    // culmination nearest to it, so none of a day up to 48 hours long is missed.
    for (double Seed = Start - 43200; Seed < End + 43200; Seed += 43200) {
        const double T = Culmination(Terms, Seed, Target);
        if (T < Start || T >= End) continue;
        const bool Known = std::any_of(Found.begin(), Found.end(),
                                       [T](double F) { return std::fabs(F - T) < 3600; });
        if (!Known) Found.push_back(T);
    }
    std::sort(Found.begin(), Found.end());
    return Found;
}

// The crossing between Low and High, where Above differs, by bisection.
double Crossing(const TSiteSun::TTerms& Terms, double Low, double High) {
    const bool LowAbove = Terms.Above(Low, SunriseLimit);
    while (High - Low > ToleranceSeconds) {
        const double Middle = 0.5 * (Low + High);
        if (Terms.Above(Middle, SunriseLimit) == LowAbove)
            Low = Middle;
        else
            High = Middle;
    }
    return 0.5 * (Low + High);
}

struct TCrossing {
    double Time;
    bool Rising;
};

}  // namespace

TSunDay TSiteSun::Day(TUtcInterval Day) const {
    TSunDay Result;
    const double Start = double(Day.Start), End = double(Day.End);
    if (!(End > Start) || End - Start > MaxDaySeconds) return Result;
    const TTerms& Terms = *Terms_;

    // The day's sun turns about its transit; a day that holds none (a clock far off the sun's)
    // turns about the culmination nearest its middle.
    const std::vector<double> Transits = Culminations(Terms, Start, End, 0);
    if (!Transits.empty()) Result.Transit = Transits.front();
    const double Middle = 0.5 * (Start + End);
    const double Transit = Result.Transit.value_or(Culmination(Terms, Middle, 0));
    // Sunrise and sunset are looked for between the lowest points before and after it, across
    // the local midnights if that is where they fall.
    const double From = Culmination(Terms, Transit - 43200, 180);
    const double To = Culmination(Terms, Transit + 43200, 180);

    // Between two culminations the elevation runs one way; the grid between them catches the
    // rare extra turn that the sun's change of declination brings near the poles.
    std::vector<double> Samples = {From, Transit, To};
    for (double T = From + SampleStepSeconds; T < To; T += SampleStepSeconds) Samples.push_back(T);
    std::sort(Samples.begin(), Samples.end());

    std::vector<TCrossing> Crossings;
    bool PreviousAbove = Terms.Above(Samples[0], SunriseLimit);
    for (size_t i = 1; i < Samples.size(); ++i) {
        const bool NowAbove = Terms.Above(Samples[i], SunriseLimit);
        if (NowAbove != PreviousAbove)
            Crossings.push_back({Crossing(Terms, Samples[i - 1], Samples[i]), NowAbove});
        PreviousAbove = NowAbove;
    }

    if (Crossings.empty()) {
        Result.AboveAllDay = Terms.Above(Transit, SunriseLimit);
        Result.BelowAllDay = !Result.AboveAllDay;
    }
    for (const TCrossing& C : Crossings) {
        if (C.Rising && C.Time < Transit) Result.Sunrise = C.Time;
        if (!C.Rising && C.Time > Transit && !Result.Sunset) Result.Sunset = C.Time;
    }
    return Result;
}

TSiteDaySpan SiteDaySpan(const TSunDay& Events, const TUtcInterval& LocalDay) {
    const double Start = double(LocalDay.Start), End = double(LocalDay.End);
    TSiteDaySpan Span;
    Span.Events = Events;
    const TSunDay& Day = Span.Events;
    Span.Up = !Day.BelowAllDay;
    if (!Span.Up) {
        Span.From = Span.To = Day.Transit.value_or((Start + End) / 2);
        return Span;
    }
    Span.From = Day.Sunrise.value_or(Start);
    Span.To = Day.Sunset.value_or(End);
    // Elapsed time: a polar day on the day a clock changes lasts 23 or 25 hours, as its sun does.
    Span.DayLength = (Span.To - Span.From) / 3600;
    return Span;
}
