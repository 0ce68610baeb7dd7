// SPDX-License-Identifier: GPL-3.0-or-later
// Time zones and the chart's clock: an IANA zone from the system's zone data or a fixed offset
// ("UTC+05:30"), and for a zone and a year the clock the chart's hours are read on.
//
// Instants are UTC, whole seconds since 1970-01-01T00:00:00Z (POSIX time). An offset is seconds
// east of UTC: local time = UTC + offset.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clock/CivilCalendar.h"

struct TCivilTime {
    TCivilDate Date;
    int SecondOfDay = 0;  // 0 to 86399
};

// A zone as the user named it: an IANA zone (rules for every year) or a fixed offset. Made by
// LookUpZone; cheap to copy (the rules are shared).
class TChartZone {
  public:
    struct TRules;  // the loaded rules, kept out of this header
    TChartZone(std::string Name, std::shared_ptr<const TRules> Rules);

    // "Europe/Berlin" or "UTC+05:30"
    const std::string& Name() const { return Name_; }
    bool IsFixedOffset() const;
    const TRules& Rules() const { return *Rules_; }

  private:
    std::string Name_;
    std::shared_ptr<const TRules> Rules_;
};

// What looking a zone up found: the zone, or why not and up to five near names.
struct TZoneLookup {
    std::optional<TChartZone> Zone;
    std::string Error;                   // empty when Zone is set
    std::vector<std::string> NearNames;  // for an unknown name, best first
    bool DataUnreadable = false;  // the system's zone data could not be read (Error says where)
};

// Looks a zone up, the same for every program and dialog. Blanks (spaces, tabs) around Text are
// dropped. "UTC" alone in any case is the zone UTC; a fixed offset is "UTC+H", "UTC+HH" or
// "UTC+HH:MM" (also with '-'; "UTC" case-free; at most 14:00 either way, minutes 00 to 59); else
// an IANA name of the system's zone data (ZoneDirectory(), /usr/share/zoneinfo unless $TZDIR
// says otherwise), spelled exactly. The zone's file is read only when it is a regular file.
TZoneLookup LookUpZone(std::string_view Text);

// Every zone name of the system's zone data, zones and their aliases, sorted; empty when the
// zone data's index cannot be read.
const std::vector<std::string>& AllZoneNames();

// Up to Count names of Names nearest to Text: a match ignoring case first, then names containing
// Text (or whose last part begins with it), then the smallest edit distances; best first.
std::vector<std::string> NearZoneNames(std::string_view Text, const std::vector<std::string>& Names,
                                       int Count = 5);

enum class TClockKind {
    Civil,     // the wall clock, daylight saving time as the zone's rules have it
    Standard,  // the zone's smallest offset of the year, all year
};

// "civil", "standard"
const char* ClockKindName(TClockKind Kind);
// The kind of a name (any case).
std::optional<TClockKind> ClockKindByName(std::string_view Name);
// "civil, standard": every name, Separator between them.
std::string ClockKindNames(const char* Separator);

// The clock of a zone in a year. Civil follows the zone's offset instant by instant; Standard
// keeps the smallest offset in effect during the year (so Europe/Dublin's standard time is GMT,
// whatever the zone data calls daylight saving time).
class TChartClock {
  public:
    TChartClock(const TChartZone& Zone, int Year, TClockKind Kind);

    const TChartZone& Zone() const { return Zone_; }
    int Year() const { return Year_; }
    TClockKind Kind() const { return Kind_; }

    // Seconds east of UTC at the instant.
    int32_t OffsetAt(int64_t Utc) const;

    // The local date and time on this clock at the instant.
    TCivilTime LocalTime(int64_t Utc) const;

    // The local day of Date as UTC: from its first instant to the next day's first instant.
    TUtcInterval LocalDay(TCivilDate Date) const;

    // Whether the clock has Date at all: false for a date of no calendar and for one the clock
    // skips whole (Pacific/Apia went from 29 to 31 December 2011), which is no day.
    bool HasDate(TCivilDate Date) const;

    // The dates of the year the clock has, 1 January to 31 December, in order.
    std::vector<TCivilDate> Dates() const;

    // The instant a local date and time names: empty when the clock skips it (a change forward);
    // the first occurrence when it repeats (a change back).
    std::optional<int64_t> ToUtc(TCivilDate Date, int SecondOfDay) const;

    // For the chart's corner: the abbreviations in effect during the year, the smaller offset
    // first, joined by '/' ("CET/CEST"; "CET" under standard time). An abbreviation made of
    // numbers reads as its offset ("UTC+08:00"), as does a fixed offset.
    std::string Abbreviation() const;

    // The instants within the year's local days (1 January to 31 December) at which the offset
    // changes, in order; none under standard time.
    const std::vector<int64_t>& OffsetChanges() const { return Changes_; }

  private:
    TChartZone Zone_;
    int Year_;
    TClockKind Kind_;
    int32_t StandardOffset_ = 0;
    std::string Abbreviation_;
    std::vector<int64_t> Changes_;
};

// "UTC+05:30" for 19800 seconds; "UTC" for 0; seconds shown only when not whole minutes.
std::string OffsetText(int32_t OffsetSeconds);
