// SPDX-License-Identifier: GPL-3.0-or-later
// The zone lookup over any typed text: never a crash; either a zone whose name looks up to
// itself and whose clock for a year gives offsets within UTC-14:00 to UTC+14:00, or a message
// with at most five near names, each a zone that exists.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "clock/ChartClock.h"

namespace {

void Require(bool Condition) {
    if (!Condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    const TZoneLookup Found = LookUpZone(Text);
    if (!Found.Zone) {
        Require(!Found.Error.empty());
        Require(Found.NearNames.size() <= 5);
        for (const std::string& Name : Found.NearNames) Require(LookUpZone(Name).Zone.has_value());
        return 0;
    }
    Require(Found.Error.empty());
    const TChartZone& Zone = *Found.Zone;
    Require(!Zone.Name().empty());
    const TZoneLookup Again = LookUpZone(Zone.Name());
    Require(Again.Zone && Again.Zone->Name() == Zone.Name());
    Require(Again.Zone->IsFixedOffset() == Zone.IsFixedOffset());

    const TChartClock Clock(Zone, 2027, TClockKind::Civil);
    Require(!Clock.Abbreviation().empty());
    // 2027-01-01T00:00:00Z, 2027-06-25T12:00:00Z, 2027-12-31T23:59:59Z: no zone's offset in use
    // then goes beyond Kiribati's UTC+14 or Baker Island's UTC-12.
    constexpr int32_t Largest = 14 * 3600;
    for (const int64_t Utc : {int64_t(1798761600), int64_t(1813924800), int64_t(1830297599)}) {
        const int32_t Offset = Clock.OffsetAt(Utc);
        Require(Offset >= -Largest && Offset <= Largest);
    }
    return 0;
}
