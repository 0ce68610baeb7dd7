// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/SiteChart.h"

#include <tbb/parallel_for.h>
#include <tbb/parallel_invoke.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "chart/LatitudeText.h"
#include "chart/SiteChartHourGrid.h"
#include "horizon/NumberText.h"

namespace {

constexpr const char* Months[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                    "jul", "aug", "sep", "oct", "nov", "dec"};

// A title longer than this would run into the circle.
constexpr size_t MaxTitleCodePoints = 28;

// The sun at a fixed clock time moves less than half a degree of elevation a day: a look every
// fifth day at this elevation tells the hours it never reaches, which need no more samples.
const TElevationLimit ReachLimit(SunriseElevation - 3);
// Below this the sun is down by any reckoning of its elevation: no need of its angles. The margin
// is far above the rounding of either way of telling and far below anything drawn.
const TElevationLimit DownLimit(SunriseElevation - 1e-6);

}  // namespace

const char* MonthAbbreviation(int32_t Month) {
    // Months outside 1 to 12 give an empty text instead of an array entry.
    return Month >= 1 && Month <= 12 ? Months[Month - 1] : "";
}

std::string SiteDateLabel(int32_t Month, int32_t Day) {
    // Month 6, day 21 gives "jun 21".
    return std::string(MonthAbbreviation(Month)) + " " + std::to_string(Day);
}

std::optional<std::vector<TLabelledDate>> LabelledDatesOfText(std::string_view Text) {
    std::vector<TLabelledDate> Dates;
    // Reads items like "6-21,12-21" into dates labelled "jun 21" and "dec 21", kept in order of
    // first appearance.
    while (true) {
        const size_t Comma = Text.find(',');
        const std::string_view Item = Text.substr(0, Comma);
        const size_t Dash = Item.find('-');
        // Month and day each take one or two characters. An empty text, a missing dash or an empty
        // item after a trailing comma makes the whole text invalid.
        if (Dash == std::string_view::npos || Dash > 2 || Item.size() - Dash - 1 > 2)
            return std::nullopt;
        const auto Month = ReadWholeNumber(Item.substr(0, Dash), 1, 12);
        if (!Month) return std::nullopt;
        // The day's upper bound is the most days the month can have.
        const auto Day = ReadWholeNumber(Item.substr(Dash + 1), 1, MostDaysInMonth(*Month));
        if (!Day) return std::nullopt;
        // The year is left at its default here; the chart's constructor sets it later.
        const TLabelledDate Date{{.Month = *Month, .Day = *Day}, SiteDateLabel(*Month, *Day)};
        // A repeated date is dropped, keeping the first one.
        if (std::find(Dates.begin(), Dates.end(), Date) == Dates.end()) Dates.push_back(Date);
        if (Comma == std::string_view::npos) break;
        Text.remove_prefix(Comma + 1);
    }
    return Dates;
}

std::vector<TLabelledDate> DefaultSiteChartDates(int32_t Year) {
    std::vector<TLabelledDate> Dates;
    // The 21st of June through December: seven dates, each labelled with the month alone.
    for (int32_t Month = 6; Month <= 12; ++Month)
        Dates.push_back({{Year, Month, 21}, Months[Month - 1]});
    return Dates;
}

std::string CutToCodePoints(const std::string& Text, size_t Max) {
    size_t Count = 0;
    for (size_t I = 0; I < Text.size(); ++I) {
        // Continuation bytes (10xxxxxx) are not counted, so a multi-byte character counts once and
        // is never cut in half.
        if ((static_cast<unsigned char>(Text[I]) & 0xC0) == 0x80) continue;
        // At the start of code point Max + 1 the text is cut and an ellipsis added. A 30-character
        // name with Max 28 keeps 28 characters and gains "…", while one of exactly 28 comes back
        // unchanged.
        if (Count == Max) return Text.substr(0, I) + "\u2026";
        ++Count;
    }
    return Text;
}

std::string CoordinatesText(double Latitude, double Longitude) {
    // Width 1 leaves no padding: 51.5 and -0.12 give "51.50°N 0.12°W".
    return HemisphereText(Latitude, 1, 2, "\u00B0N", "\u00B0S") + " " +
           HemisphereText(Longitude, 1, 2, "\u00B0E", "\u00B0W");
}

// The curves' dates are the month and day the user chose, in the chart's own year.
TSiteChartSettings TSiteChart::DatesInItsYear(TSiteChartSettings Settings) {
    for (TLabelledDate& Day : Settings.Dates) Day.Date.Year = Settings.Year;
    return Settings;
}

TSiteChart::TSiteChart(TSiteChartSettings Settings)
    : Settings_(DatesInItsYear(std::move(Settings))),
      Clock_(Settings_.Zone, Settings_.Year, Settings_.Clock),
      Sun_(Settings_.Site, Settings_.Year),
      HourGrid_(std::make_shared<const TSiteHourGrid>(Clock_, Sun_)) {
    Trace();
}

TSiteChart::TSiteChart(TSiteChartSettings Settings, const TSiteChart& Before)
    : Settings_(DatesInItsYear(std::move(Settings))),
      Clock_(Before.Clock_),
      Sun_(Before.Sun_),
      HourGrid_(Before.HourGrid_) {
    // The clock and hour grid are reused as they stand; only the sun is prepared again for the new
    // site and year.
    Sun_.Prepare(Settings_.Site, Settings_.Year);
    Trace();
}

// The copy shares this chart's clock and hour grid through the second constructor.
TSiteChart TSiteChart::WithLatitude(double Latitude) const {
    TSiteChartSettings Settings = Settings_;
    Settings.Site.Latitude = Latitude;
    Settings.PlaceName.clear();  // off the place: the title gives the coordinates
    return TSiteChart(std::move(Settings), *this);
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
    // The apparent elevation is the geometric elevation plus Saemundsson refraction.
    Sample.Sun.ApparentElevation =
        Sample.Sun.Elevation + SaemundssonRefraction(Sample.Sun.Elevation);
    return Sample;
}

void TSiteChart::Trace() {
    // A date the clock skips is no day: it has no curve.
    std::erase_if(Settings_.Dates,
                  [this](const TLabelledDate& Day) { return !Clock_.HasDate(Day.Date); });
    // Fixed at 24 slots so each parallel task writes only its own hour, with no locking, and the
    // hours stay in order.
    std::array<std::optional<THourLine>, 24> Lines;
    // Sized before the parallel loop, so each task assigns only its own index.
    Curves_.assign(Settings_.Dates.size(), {});
    // Curves and hour lines are traced at the same time; neither reads what the other writes.
    tbb::parallel_invoke(
        [&] {
            tbb::parallel_for(size_t(0), Curves_.size(),
                              [&](size_t I) { Curves_[I] = TraceCurve(Settings_.Dates[I]); });
        },
        [&] {
            tbb::parallel_for(size_t(0), Lines.size(),
                              [&](size_t Hour) { Lines[Hour] = TraceHourLine(int32_t(Hour)); });
        });
    HourLines_.clear();
    // Hours the sun never reaches are dropped; the rest keep their order.
    for (std::optional<THourLine>& Line : Lines)
        if (Line) HourLines_.push_back(std::move(*Line));
}

TSiteCurve TSiteChart::TraceCurve(const TLabelledDate& Day) const {
    TSiteCurve Curve;
    Curve.Date = Day.Date;
    Curve.Label = Day.Label;
    Curve.LocalDay = Clock_.LocalDay(Day.Date);
    const TSiteDaySpan Span = SiteDaySpan(Sun_.Day(Curve.LocalDay), Curve.LocalDay);
    const double From = Span.From, To = Span.To;
    Curve.Sunrise = Span.Events.Sunrise;
    Curve.Sunset = Span.Events.Sunset;
    Curve.DayLength = Span.DayLength;
    // With a sunrise, the start sample is the refracted event sample; a day without one starts
    // from a plain sample of the span's start.
    Curve.Rise = Curve.Sunrise ? SunEventSample(Sun_, From) : Sample(From);
    Curve.Set = Curve.Sunset ? SunEventSample(Sun_, To) : Sample(To);
    if (Span.Up) {
        const int32_t Offset = Clock_.OffsetAt(int64_t(std::floor(From)));
        // Marks fall on whole local ten minutes after From, using the offset in force at From. If
        // From is 06:03:20 local, marks run from 06:10:00 until To.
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
                // An hour with no instant is skipped, as are instants on or before From or after
                // To.
                if (!At || double(*At) <= From || double(*At) > To) continue;
                // Midnight is taken as the local day's start and numbered 24.
                Curve.Dots.push_back({Hour == 0 ? 24 : Hour, Sample(double(*At))});
            }
            if (!(Local < Last)) break;
            // The next local date is the one holding the current day's end, so days of any length
            // are stepped through.
            Local = Clock_.LocalTime(Clock_.LocalDay(Local).End).Date;
        }
    }
    return Curve;
}

std::optional<THourLine> TSiteChart::TraceHourLine(int32_t Hour) const {
    const std::vector<TCivilDate>& Dates = HourGrid_->Dates();
    constexpr double None = std::numeric_limits<double>::quiet_NaN();
    // A first look at every fifth day only decides whether the hour is worth its full grid.
    const TSiteHourGrid::THour& Fifths = HourGrid_->Hour(Hour, false);
    const bool Reaches = std::any_of(
        Fifths.Instants.begin(), Fifths.Instants.end(), [&](const TSiteHourGrid::TInstant& I) {
            return TSiteHourGrid::FifthDay(I) && Sun_.Above(HourGrid_->Sun(I), ReachLimit);
        });
    if (!Reaches) return std::nullopt;
    const TSiteHourGrid::THour& Grid = HourGrid_->Hour(Hour, true);

    THourLine Line;
    Line.Hour = Hour;
    Line.Days.reserve(Grid.Instants.size());
    for (const TSiteHourGrid::TInstant& I : Grid.Instants) {
        const TSunOnMeridian Turned = HourGrid_->Sun(I);
        // The sun angles start as NaN, and a day with the sun below DownLimit keeps them that way.
        THourLine::TDay Day{Dates[I.Day], false, false, {Turned.Utc, {None, None, None, None}}};
        if (const std::optional<TSunPlace> Place = Sun_.PlaceAbove(Turned, DownLimit)) {
            Day.Sample.Sun = *Place;
            // A day counts as up only when the sun is above sunrise elevation, not merely above
            // DownLimit.
            Day.Up = Place->Elevation > SunriseElevation;
        }
        // Two neighbouring days join only when both are up and no clock change lies between them.
        if (!Line.Days.empty()) Day.Joined = Day.Up && Line.Days.back().Up && !I.ClockChanged;
        Line.Days.push_back(Day);
    }
    if (std::none_of(Line.Days.begin(), Line.Days.end(),
                     [](const THourLine::TDay& D) { return D.Up; }))
        return std::nullopt;
    // A line is closed when it is up at both ends and the clock keeps the same offset at both, so
    // its ends can be joined.
    Line.Closed = Line.Days.front().Up && Line.Days.back().Up && Grid.SameOffsetAtEnds;
    return Line;
}
