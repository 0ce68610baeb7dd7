// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/CivilCalendar.h"

#include <chrono>

namespace {

constexpr int32_t MonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

}  // namespace

bool IsLeapYear(int32_t Year) {
    return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
}

int32_t DaysInMonth(int32_t Year, int32_t Month) {
    return Month == 2 && IsLeapYear(Year) ? 29 : MonthDays[Month - 1];
}

int32_t MostDaysInMonth(int32_t Month) {
    return Month == 2 ? 29 : MonthDays[Month - 1];
}

std::vector<TCivilDate> DatesOfYear(int32_t Year) {
    std::vector<TCivilDate> Dates;
    Dates.reserve(366);
    for (int32_t Month = 1; Month <= 12; ++Month)
        for (int32_t Day = 1; Day <= DaysInMonth(Year, Month); ++Day)
            Dates.push_back({Year, Month, Day});
    return Dates;
}

int32_t CurrentUtcYear() {
    using namespace std::chrono;
    const year_month_day Today{floor<days>(system_clock::now())};
    return int32_t(int(Today.year()));
}
