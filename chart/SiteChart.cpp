// SPDX-License-Identifier: GPL-3.0-or-later
#include "SiteChart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "LatitudeText.h"

namespace {

constexpr const char* Months[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                    "jul", "aug", "sep", "oct", "nov", "dec"};

// A title longer than this would run into the circle.
constexpr size_t MaxTitleCodePoints = 28;

// Whether the clock changes its offset in (From, To].
bool ClockChangesBetween(const TChartClock& Clock, double From, double To) {
    for (const int64_t Change : Clock.OffsetChanges())
        if (double(Change) > From && double(Change) <= To) return true;
    return false;
}

}  // namespace

const char* MonthAbbreviation(int32_t Month) {
    return Month >= 1 && Month <= 12 ? Months[Month - 1] : "";
}

std::string SiteDateLabel(int32_t Month, int32_t Day) {
    return std::string(MonthAbbreviation(Month)) + " " + std::to_string(Day);
}

std::vector<TLabelledDate> DefaultSiteChartDates(int32_t Year) {
    std::vector<TLabelledDate> Dates;
    for (int32_t Month = 6; Month <= 12; ++Month)
        Dates.push_back({{Year, Month, 21}, Months[Month - 1]});
    return Dates;
}

std::string CutToCodePoints(const std::string& Text, size_t Max) {
    size_t Count = 0;
    for (size_t I = 0; I < Text.size(); ++I) {
        if ((static_cast<unsigned char>(Text[I]) & 0xC0) == 0x80) continue;
        if (Count == Max) return Text.substr(0, I) + "\u2026";
        ++Count;
    }
    return Text;
}

std::string CoordinatesText(double Latitude, double Longitude) {
    return HemisphereText(Latitude, 1, 2, "\u00B0N", "\u00B0S") + " " +
           HemisphereText(Longitude, 1, 2, "\u00B0E", "\u00B0W");
}

TSiteChart::TSiteChart(TSiteChartSettings Settings, const TSiteSun* Sun)
    : Settings_(std::move(Settings)),
      Clock_(Settings_.Zone, Settings_.Year, Settings_.Clock),
      Sun_(Sun ? *Sun : TSiteSun(Settings_.Site, Settings_.Year)) {
    Sun_.Prepare(Settings_.Site, Settings_.Year);
    for (TLabelledDate& Day : Settings_.Dates) Day.Date.Year = Settings_.Year;
    TraceCurves();
    TraceHourLines();
}

TSiteChart TSiteChart::WithLatitude(double Latitude) const {
    TSiteChartSettings Settings = Settings_;
    Settings.Site.Latitude = Latitude;
    Settings.PlaceName.clear();  // no longer the place: the title gives the coordinates
    return TSiteChart(std::move(Settings), &Sun_);
}

std::string TSiteChart::TitleText() const {
    if (!Settings_.PlaceName.empty())
        return "for " + CutToCodePoints(Settings_.PlaceName, MaxTitleCodePoints);
    return "for " + CoordinatesText(Settings_.Site.Latitude, Settings_.Site.Longitude);
}

std::string TSiteChart::HoursText() const {
    return "hours are in " + Clock_.Abbreviation();
}

std::string TSiteChart::ZoneYearText() const {
    return Settings_.Zone.Name() + " " + std::to_string(Settings_.Year);
}

TSkySample SunEventSample(const TSiteSun& Sun, double Utc) {
    TSkySample Sample{Utc, Sun.Place(Utc)};
    Sample.Sun.ApparentElevation =
        Sample.Sun.Elevation + SaemundssonRefraction(Sample.Sun.Elevation);
    return Sample;
}

void TSiteChart::TraceCurves() {
    Curves_.clear();
    for (const TLabelledDate& Day : Settings_.Dates) {
        TSiteCurve Curve;
        Curve.Date = Day.Date;
        Curve.Label = Day.Label;
        Curve.LocalDay = Clock_.LocalDay(Day.Date);
        const TSiteDaySpan Span = SiteDaySpan(Sun_.Day(Curve.LocalDay), Curve.LocalDay);
        const double From = Span.From, To = Span.To;
        Curve.Sunrise = Span.Events.Sunrise;
        Curve.Sunset = Span.Events.Sunset;
        Curve.DayLength = Span.DayLength;
        Curve.Rise = Curve.Sunrise ? SunEventSample(Sun_, From) : Sample(From);
        Curve.Set = Curve.Sunset ? SunEventSample(Sun_, To) : Sample(To);
        if (Span.Up) {
            const int32_t Offset = Clock_.OffsetAt(int64_t(std::floor(From)));
            double Mark = (std::floor((From + Offset) / 600) + 1) * 600 - Offset;
            for (; Mark <= To; Mark += 600) Curve.Path.push_back(Sample(Mark));
            // The whole clock hours of every local date the span touches; a midnight is the
            // first instant of its date.
            TCivilDate Local = Clock_.LocalTime(int64_t(std::floor(From))).Date;
            const TCivilDate Last = Clock_.LocalTime(int64_t(std::floor(To))).Date;
            for (;;) {
                for (int32_t Hour = 0; Hour < 24; ++Hour) {
                    const std::optional<int64_t> At =
                        Hour == 0 ? std::optional<int64_t>(Clock_.LocalDay(Local).Start)
                                  : Clock_.ToUtc(Local, Hour * 3600);
                    if (!At || double(*At) <= From || double(*At) > To) continue;
                    Curve.Dots.push_back({Hour == 0 ? 24 : Hour, Sample(double(*At))});
                }
                if (!(Local < Last)) break;
                Local = Clock_.LocalTime(Clock_.LocalDay(Local).End).Date;
            }
        }
        Curves_.push_back(std::move(Curve));
    }
}

void TSiteChart::TraceHourLines() {
    // The local midnights of the year, and which days hold a clock change.
    const std::vector<TCivilDate> Dates = DatesOfYear(Settings_.Year);
    std::vector<TUtcInterval> Days;
    for (const TCivilDate& Date : Dates) Days.push_back(Clock_.LocalDay(Date));
    const auto InstantOf = [&](size_t I, int32_t Hour) -> std::optional<int64_t> {
        if (Days[I].End - Days[I].Start == 86400 &&
            !ClockChangesBetween(Clock_, double(Days[I].Start), double(Days[I].End)))
            return Days[I].Start + int64_t(Hour) * 3600;
        return Clock_.ToUtc(Dates[I], Hour * 3600);
    };

    HourLines_.clear();
    for (int32_t Hour = 0; Hour < 24; ++Hour) {
        // The sun at a fixed clock time moves less than half a degree of elevation a day: a
        // look every fifth day tells the hours it never reaches, which need no more samples.
        bool Reaches = false;
        for (size_t I = 0; I < Dates.size() && !Reaches; I += 5)
            if (const auto At = InstantOf(I, Hour))
                Reaches = Sun_.Above(double(*At), SunriseElevation - 3);
        if (!Reaches) continue;

        THourLine Line;
        Line.Hour = Hour;
        Line.Days.reserve(Dates.size());
        for (size_t I = 0; I < Dates.size(); ++I) {
            const auto At = InstantOf(I, Hour);
            if (!At) continue;
            THourLine::TDay Day{Dates[I], Sample(double(*At)), false, false};
            Day.Up = Day.Sample.Sun.Elevation > SunriseElevation;
            if (!Line.Days.empty()) {
                const THourLine::TDay& Before = Line.Days.back();
                Day.Joined = Day.Up && Before.Up &&
                             !ClockChangesBetween(Clock_, Before.Sample.Utc, Day.Sample.Utc);
            }
            Line.Days.push_back(Day);
        }
        if (std::none_of(Line.Days.begin(), Line.Days.end(),
                         [](const THourLine::TDay& D) { return D.Up; }))
            continue;
        const THourLine::TDay& First = Line.Days.front();
        const THourLine::TDay& Last = Line.Days.back();
        Line.Closed =
            First.Up && Last.Up &&
            Clock_.OffsetAt(int64_t(First.Sample.Utc)) == Clock_.OffsetAt(int64_t(Last.Sample.Utc));
        HourLines_.push_back(std::move(Line));
    }
}
