// SPDX-License-Identifier: GPL-3.0-or-later
// The site chart: the sun chart for a real place, on its clock and in its year, from the accurate
// sun. It holds everything the drawing needs in sky terms (elevations and azimuths), traced once
// for its settings, so a redraw in another projection or frame only projects.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clock/ChartClock.h"
#include "solar/SiteSun.h"

class TSiteHourGrid;

// One curve's date and its label: "jun" for the default 21st of the months, "mar 15" for a date
// the user chose.
struct TLabelledDate {
    TCivilDate Date;
    std::string Label;

    friend bool operator==(const TLabelledDate&, const TLabelledDate&) = default;
};

// The 21st of June, July, ... December of Year, labelled "jun" ... "dec".
std::vector<TLabelledDate> DefaultSiteChartDates(int32_t Year);
// "mar 15" for 15 March.
std::string SiteDateLabel(int32_t Month, int32_t Day);
// "06-21,3-15": each date once, in the order given; every month's day up to its length in a
// leap year (29 February is checked against the year once it is known). None for a bad list.
std::optional<std::vector<TLabelledDate>> LabelledDatesOfText(std::string_view Text);
// "jun" for 6.
const char* MonthAbbreviation(int32_t Month);

struct TSiteChartSettings {
    TSite Site;
    std::string PlaceName;  // UTF-8, as the title shows it; empty: the title gives coordinates
    TChartZone Zone;
    int32_t Year = 2027;
    TClockKind Clock = TClockKind::Civil;
    // A chart draws these days in its own Year, whatever year their dates hold; a date its clock
    // skips is left out.
    std::vector<TLabelledDate> Dates = DefaultSiteChartDates(Year);
};

// The sun at one instant.
struct TSkySample {
    double Utc = 0;  // seconds since 1970
    TSunPlace Sun;
};

// The sun's place at a sunrise or sunset: the instant found lies a hair to either side of the
// sunrise elevation, where refraction starts, and the apparent elevation is taken with it on both.
TSkySample SunEventSample(const TSiteSun& Sun, double Utc);

// One day's curve in sky terms, over its TSiteDaySpan. On a polar day the path runs from the
// day's first instant to its last; on a polar night it is empty and Rise and Set both hold the
// transit.
struct TSiteCurve {
    TCivilDate Date;  // in the chart's year
    std::string Label;
    TUtcInterval LocalDay;          // the local day of Date
    std::optional<double> Sunrise;  // UTC seconds, possibly on the local day before
    std::optional<double> Sunset;   // UTC seconds, possibly on the local day after
    double DayLength = 0;           // hours of sun above the sunrise elevation, elapsed
    TSkySample Rise;                // the path's first point
    TSkySample Set;                 // its last point
    std::vector<TSkySample> Path;   // every whole ten minutes of the clock between Rise and Set
    struct TDot {
        int32_t Hour;  // clock hour, 1 to 24 (24 a midnight)
        TSkySample Sample;
    };
    std::vector<TDot> Dots;  // every whole clock hour after Rise up to Set, in time order
};

// One hour line: the sun at one clock time on every day of the year, in date order.
struct THourLine {
    int32_t Hour = 0;  // clock hour, 0 to 23
    // The flags beside the date fill what would be padding: 56 bytes a day.
    struct TDay {
        TCivilDate Date;
        bool Up;            // the geometric elevation is above the sunrise elevation
        bool Joined;        // joined to the day before: no clock change between them and both up
        TSkySample Sample;  // on a day that is not Up, only the instant: the place is all NaN
    };
    std::vector<TDay> Days;  // every day whose clock has that time; a skipped time has none
    bool Closed = false;     // 31 December joined back to 1 January
};

class TSiteChart {
  public:
    // Traces the chart, the sun's year terms built for it.
    explicit TSiteChart(TSiteChartSettings Settings);

    const TSiteChartSettings& Settings() const { return Settings_; }
    const TChartClock& Clock() const { return Clock_; }
    const TSiteSun& Sun() const { return Sun_; }
    const std::vector<TSiteCurve>& Curves() const { return Curves_; }
    const std::vector<THourLine>& HourLines() const { return HourLines_; }

    // The same chart at another latitude, with what the latitude does not change kept: the
    // year's terms, the clock and the hour lines' instants.
    TSiteChart WithLatitude(double Latitude) const;

    // "for Berlin" or "for 52.52°N 13.40°E" (UTF-8).
    std::string TitleText() const;
    // "hours are in CET/CEST" and "Europe/Berlin 2027".
    std::string HoursText() const;
    std::string ZoneYearText() const;

  private:
    static TSiteChartSettings DatesInItsYear(TSiteChartSettings Settings);
    // Traces Settings with Before's clock, sun and hour grid, which must be for the same zone,
    // year, clock and longitude.
    TSiteChart(TSiteChartSettings Settings, const TSiteChart& Before);
    // The curves and the hour lines, each on a thread of its own where there are cores to spare:
    // they share only what they read.
    void Trace();
    // The curve of Day, over its day's span.
    TSiteCurve TraceCurve(const TLabelledDate& Day) const;
    // The line of one whole clock hour, if the sun reaches it on some day of the year.
    std::optional<THourLine> TraceHourLine(int32_t Hour) const;
    TSkySample Sample(double Utc) const { return {Utc, Sun_.Place(Utc)}; }
    TSiteChartSettings Settings_;
    TChartClock Clock_;
    TSiteSun Sun_;
    std::shared_ptr<const TSiteHourGrid> HourGrid_;
    std::vector<TSiteCurve> Curves_;
    std::vector<THourLine> HourLines_;
};

// Text cut after Max code points (UTF-8), with an ellipsis when anything was left out.
std::string CutToCodePoints(const std::string& Text, size_t Max);

// "52.52°N 13.40°E": two decimals, the hemisphere by the sign, UTF-8.
std::string CoordinatesText(double Latitude, double Longitude);
