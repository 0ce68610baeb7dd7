// SPDX-License-Identifier: GPL-3.0-or-later
// Site charts of a few real places for the tests, traced once per place and clock.
#include "tests/chart/SiteChartFixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <utility>

#include "clock/ChartClock.h"

TSiteChartSettings SiteSettings(const TTestPlace& Place, TClockKind Clock,
                                std::vector<TLabelledDate> Dates) {
    const TZoneLookup Zone = LookUpZone(Place.Zone);
    if (!Zone.Zone) {
        ADD_FAILURE() << "no zone " << Place.Zone << ": " << Zone.Error;
        return TSiteChartSettings{Place.Site, Place.Name, *LookUpZone("UTC").Zone,
                                  2027,       Clock,      std::move(Dates)};
    }
    return TSiteChartSettings{Place.Site, Place.Name, *Zone.Zone, 2027, Clock, std::move(Dates)};
}

const TSiteChart& SiteChartOf(const TTestPlace& Place, TClockKind Clock) {
    static std::map<std::pair<std::string, TClockKind>, std::unique_ptr<TSiteChart>> Charts;
    auto& Chart = Charts[{Place.Name, Clock}];
    if (!Chart) Chart = std::make_unique<TSiteChart>(SiteSettings(Place, Clock));
    return *Chart;
}

int64_t UtcSeconds(int Year, int Month, int Day, int Hour, int Minute, int Second) {
    using namespace std::chrono;
    const sys_days Date = year_month_day{year(Year), month(unsigned(Month)), day(unsigned(Day))};
    return Date.time_since_epoch().count() * 86400 + Hour * 3600 + Minute * 60 + Second;
}
