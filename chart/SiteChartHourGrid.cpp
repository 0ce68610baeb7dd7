// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/SiteChartHourGrid.h"

#include <optional>

namespace {

// Whether the clock changes its offset in (From, To].
bool ClockChangesBetween(const TChartClock& Clock, double From, double To) {
    // Goes through every offset change of the clock's year. A change exactly at From belongs to
    // the interval before.
    for (const int64_t Change : Clock.OffsetChanges())
        if (double(Change) > From && double(Change) <= To) return true;
    return false;
}

}  // namespace

TSiteHourGrid::TSiteHourGrid(const TChartClock& Clock, const TSiteSun& Sun)
    : Dates_(DatesOfYear(Clock.Year())),
      Year_(Sun.Year()),
      Longitude_(Sun.Site().Longitude),
      Sun_(Sun) {
    std::vector<TUtcInterval> Days;
    Days.reserve(Dates_.size());
    for (const TCivilDate& Date : Dates_) Days.push_back(Clock.LocalDay(Date));
    // Counting from a day before the first local midnight keeps every instant's offset positive
    // and well within int32_t for a year.
    Start_ = Days.front().Start - 86400;
    // A day of 24 hours without a change has its hours at whole hours from its start.
    const auto InstantOf = [&](size_t I, int32_t Hour) -> std::optional<int64_t> {
        // Example: on such a day hour 13 is Start + 46800. Otherwise ToUtc decides, and a time the
        // clock skips gives none, so that day is left out of the hour.
        if (Days[I].End - Days[I].Start == 86400 &&
            !ClockChangesBetween(Clock, double(Days[I].Start), double(Days[I].End)))
            return Days[I].Start + int64_t(Hour) * 3600;
        return Clock.ToUtc(Dates_[I], Hour * 3600);
    };
    for (int32_t Hour = 0; Hour < 24; ++Hour) {
        THour& Line = Hours_[size_t(Hour)];
        Line.Instants.reserve(Dates_.size());
        for (size_t I = 0; I < Dates_.size(); ++I) {
            const std::optional<int64_t> At = InstantOf(I, Hour);
            if (!At) continue;
            // Starts with no position, unturned and with no change. Day is the index into Dates_,
            // which fits uint16_t.
            TInstant Instant{{0, 0, 0}, int32_t(*At - Start_), uint16_t(I), false, false};
            if (FifthDay(Instant)) Turn(Instant);
            if (!Line.Instants.empty())
                Instant.ClockChanged =
                    ClockChangesBetween(Clock, Utc(Line.Instants.back()), double(*At));
            Line.Instants.push_back(Instant);
        }
        if (!Line.Instants.empty())
            Line.SameOffsetAtEnds = Clock.OffsetAt(Start_ + Line.Instants.front().Utc) ==
                                    Clock.OffsetAt(Start_ + Line.Instants.back().Utc);
    }
}

void TSiteHourGrid::Turn(TInstant& Instant) const {
    const TSunOnMeridian Turned = Sun_.OnMeridian(Utc(Instant));
    for (int K = 0; K < 3; ++K) Instant.Position[K] = Turned.Position[K];
    Instant.Turned = Turned.Turned;
}

const TSiteHourGrid::THour& TSiteHourGrid::Hour(int32_t Hour, bool Whole) const {
    // Hours_ is mutable so this const method can finish the turning. call_once turns the remaining
    // days once per hour, and later callers with Whole find them done.
    THour& Line = Hours_[size_t(Hour)];
    if (Whole)
        std::call_once(Turned_[size_t(Hour)], [&] {
            for (TInstant& Instant : Line.Instants)
                if (!FifthDay(Instant)) Turn(Instant);
        });
    return Line;
}

// Rebuilds the full meridian sun from the compact instant and the grid's year and longitude.
TSunOnMeridian TSiteHourGrid::Sun(const TInstant& Instant) const {
    TSunOnMeridian Sun;
    Sun.Utc = Utc(Instant);
    Sun.Longitude = Longitude_;
    Sun.Year = Year_;
    Sun.Turned = Instant.Turned;
    for (int K = 0; K < 3; ++K) Sun.Position[K] = Instant.Position[K];
    return Sun;
}
