// SPDX-License-Identifier: GPL-3.0-or-later
#include "SiteChartHourGrid.h"

#include <optional>

namespace {

// Whether the clock changes its offset in (From, To].
bool ClockChangesBetween(const TChartClock& Clock, double From, double To) {
    for (const int64_t Change : Clock.OffsetChanges())
        if (double(Change) > From && double(Change) <= To) return true;
    return false;
}

}  // namespace

TSiteHourGrid::TSiteHourGrid(const TChartClock& Clock, const TSiteSun& Sun)
    : Dates_(DatesOfYear(Clock.Year())) {
    std::vector<TUtcInterval> Days;
    Days.reserve(Dates_.size());
    for (const TCivilDate& Date : Dates_) Days.push_back(Clock.LocalDay(Date));
    // A day of 24 hours without a change has its hours at whole hours from its start.
    const auto InstantOf = [&](size_t I, int32_t Hour) -> std::optional<int64_t> {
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
            TInstant Instant{I, false, Sun.OnMeridian(double(*At))};
            if (!Line.Instants.empty())
                Instant.ClockChanged =
                    ClockChangesBetween(Clock, Line.Instants.back().Sun.Utc, Instant.Sun.Utc);
            Line.Instants.push_back(Instant);
        }
        if (!Line.Instants.empty())
            Line.SameOffsetAtEnds = Clock.OffsetAt(int64_t(Line.Instants.front().Sun.Utc)) ==
                                    Clock.OffsetAt(int64_t(Line.Instants.back().Sun.Utc));
    }
}
