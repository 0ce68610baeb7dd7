// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's clock for a zone and a year: offsets, local days, local times and abbreviations.
#include "clock/ChartClock.h"

#include <algorithm>
#include <cctype>

#include "clock/AsciiCase.h"
#include "clock/ZoneRules.h"

namespace {

using TSeconds = cctz::time_point<cctz::seconds>;

TSeconds AtUtc(int64_t Utc) {
    return TSeconds(cctz::seconds(Utc));
}
int64_t UtcOf(TSeconds T) {
    return T.time_since_epoch().count();
}

cctz::civil_second Midnight(TCivilDate Date) {
    return cctz::civil_second(Date.Year, Date.Month, Date.Day, 0, 0, 0);
}

// The first instant of a civil time on the zone's own clock: a skipped time begins at the change,
// a repeated one at its first occurrence.
int64_t FirstInstant(const cctz::time_zone& Zone, const cctz::civil_second& Civil) {
    const cctz::time_zone::civil_lookup L = Zone.lookup(Civil);
    return UtcOf(L.kind == cctz::time_zone::civil_lookup::SKIPPED ? L.trans : L.pre);
}

// An abbreviation such as "+08" or "-0330", which names an offset rather than a zone.
bool NumericAbbreviation(const std::string& Abbreviation) {
    return Abbreviation.empty() || Abbreviation[0] == '+' || Abbreviation[0] == '-' ||
           std::isdigit(static_cast<unsigned char>(Abbreviation[0]));
}

struct TPeriod {
    int32_t Offset;
    std::string Abbreviation;
};

constexpr TClockKind ClockKinds[] = {TClockKind::Civil, TClockKind::Standard};

}  // namespace

const char* ClockKindName(TClockKind Kind) {
    return Kind == TClockKind::Civil ? "civil" : "standard";
}

std::optional<TClockKind> ClockKindByName(std::string_view Name) {
    for (const TClockKind Kind : ClockKinds)
        if (SameIgnoringCase(Name, ClockKindName(Kind))) return Kind;
    return std::nullopt;
}

std::string ClockKindNames(const char* Separator) {
    std::string Out;
    for (const TClockKind Kind : ClockKinds) {
        if (!Out.empty()) Out += Separator;
        Out += ClockKindName(Kind);
    }
    return Out;
}

TChartClock::TChartClock(const TChartZone& Zone, int Year, TClockKind Kind)
    : Zone_(Zone), Year_(Year), Kind_(Kind) {
    const TChartZone::TRules& Rules = Zone_.Rules();
    const cctz::time_zone& Tz = Rules.Zone;
    const int64_t Start = FirstInstant(Tz, Midnight({Year, 1, 1}));
    const int64_t End = FirstInstant(Tz, Midnight({Year + 1, 1, 1}));

    // The periods in effect during the year's local days, and where the offset changes.
    std::vector<TPeriod> Periods;
    std::vector<int64_t> CivilChanges;
    auto Note = [&](int64_t At) {
        const cctz::time_zone::absolute_lookup L = Tz.lookup(AtUtc(At));
        Periods.push_back({L.offset, L.abbr});
    };
    Note(Start);
    TSeconds Cursor = AtUtc(Start);
    cctz::time_zone::civil_transition Transition;
    while (Tz.next_transition(Cursor, &Transition)) {
        const TSeconds At = Tz.lookup(Transition.to).trans;
        if (UtcOf(At) >= End || At <= Cursor) break;
        const int32_t Before = Periods.back().Offset;
        Note(UtcOf(At));
        if (Periods.back().Offset != Before) CivilChanges.push_back(UtcOf(At));
        Cursor = At;
    }

    StandardOffset_ = std::min_element(Periods.begin(), Periods.end(), [](auto& A, auto& B) {
                          return A.Offset < B.Offset;
                      })->Offset;
    if (Kind_ == TClockKind::Civil) Changes_ = std::move(CivilChanges);

    // The corner's text: each abbreviation once, the smaller offset first.
    std::stable_sort(Periods.begin(), Periods.end(),
                     [](const TPeriod& A, const TPeriod& B) { return A.Offset < B.Offset; });
    std::vector<std::string> Names;
    for (const TPeriod& P : Periods) {
        if (Kind_ == TClockKind::Standard && P.Offset != StandardOffset_) continue;
        const std::string Name = Rules.FixedOffset || NumericAbbreviation(P.Abbreviation)
                                     ? OffsetText(P.Offset)
                                     : P.Abbreviation;
        if (std::find(Names.begin(), Names.end(), Name) == Names.end()) Names.push_back(Name);
        if (Kind_ == TClockKind::Standard) break;
    }
    for (const std::string& Name : Names) {
        if (!Abbreviation_.empty()) Abbreviation_ += '/';
        Abbreviation_ += Name;
    }
}

int32_t TChartClock::OffsetAt(int64_t Utc) const {
    if (Kind_ == TClockKind::Standard) return StandardOffset_;
    return Zone_.Rules().Zone.lookup(AtUtc(Utc)).offset;
}

TCivilTime TChartClock::LocalTime(int64_t Utc) const {
    const cctz::civil_second Local =
        cctz::civil_second(1970, 1, 1, 0, 0, 0) + (Utc + OffsetAt(Utc));
    TCivilTime Time;
    Time.Date = {static_cast<int>(Local.year()), Local.month(), Local.day()};
    Time.SecondOfDay = Local.hour() * 3600 + Local.minute() * 60 + Local.second();
    return Time;
}

TUtcInterval TChartClock::LocalDay(TCivilDate Date) const {
    const cctz::civil_day Day(Date.Year, Date.Month, Date.Day);
    const cctz::civil_second Begin(Day), Next(Day + 1);
    if (Kind_ == TClockKind::Standard) {
        const int64_t Start = (Begin - cctz::civil_second(1970, 1, 1, 0, 0, 0)) - StandardOffset_;
        return {Start, Start + 86400};
    }
    const cctz::time_zone& Tz = Zone_.Rules().Zone;
    return {FirstInstant(Tz, Begin), FirstInstant(Tz, Next)};
}

bool TChartClock::HasDate(TCivilDate Date) const {
    const cctz::civil_day Day(Date.Year, Date.Month, Date.Day);
    if (Day.year() != Date.Year || Day.month() != Date.Month || Day.day() != Date.Day) return false;
    const TUtcInterval Span = LocalDay(Date);
    return Span.End > Span.Start;
}

std::vector<TCivilDate> TChartClock::Dates() const {
    std::vector<TCivilDate> Dates = DatesOfYear(Year_);
    std::erase_if(Dates, [this](const TCivilDate& Date) { return !HasDate(Date); });
    return Dates;
}

std::optional<int64_t> TChartClock::ToUtc(TCivilDate Date, int SecondOfDay) const {
    const cctz::civil_day Day(Date.Year, Date.Month, Date.Day);
    // No 30 February, no 25:00: cctz would roll them into the next day.
    if (Day.year() != Date.Year || Day.month() != Date.Month || Day.day() != Date.Day)
        return std::nullopt;
    if (SecondOfDay < 0 || SecondOfDay >= 86400) return std::nullopt;
    const cctz::civil_second Civil = cctz::civil_second(Day) + SecondOfDay;
    if (Kind_ == TClockKind::Standard)
        return (Civil - cctz::civil_second(1970, 1, 1, 0, 0, 0)) - StandardOffset_;
    const cctz::time_zone::civil_lookup L = Zone_.Rules().Zone.lookup(Civil);
    if (L.kind == cctz::time_zone::civil_lookup::SKIPPED) return std::nullopt;
    return UtcOf(L.pre);
}

std::string TChartClock::Abbreviation() const {
    return Abbreviation_;
}
