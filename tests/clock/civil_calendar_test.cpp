// SPDX-License-Identifier: GPL-3.0-or-later
// The civil calendar: the Gregorian leap-year rule (every fourth year, but not the centuries
// that 400 does not divide) and the month lengths that follow from it.
#include <gtest/gtest.h>

#include "clock/CivilCalendar.h"

namespace {

TEST(CivilCalendar, LeapYearsAndMonthLengths) {
    struct TCase {
        int32_t Year;
        bool Leap;
    };
    for (const TCase C : {TCase{1900, false}, TCase{2000, true}, TCase{2024, true},
                          TCase{2027, false}, TCase{2100, false}}) {
        EXPECT_EQ(IsLeapYear(C.Year), C.Leap) << C.Year;
        EXPECT_EQ(DaysInMonth(C.Year, 2), C.Leap ? 29 : 28) << C.Year;
        const std::vector<TCivilDate> Dates = DatesOfYear(C.Year);
        ASSERT_EQ(Dates.size(), size_t(C.Leap ? 366 : 365)) << C.Year;
        EXPECT_EQ(Dates.front(), (TCivilDate{C.Year, 1, 1}));
        EXPECT_EQ(Dates.back(), (TCivilDate{C.Year, 12, 31}));
        for (size_t I = 1; I < Dates.size(); ++I) EXPECT_LT(Dates[I - 1], Dates[I]);
    }
    // Thirty days hath September, April, June and November.
    const int32_t Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int32_t Month = 1; Month <= 12; ++Month) {
        EXPECT_EQ(DaysInMonth(2027, Month), Lengths[Month - 1]) << Month;
        EXPECT_EQ(MostDaysInMonth(Month), Month == 2 ? 29 : Lengths[Month - 1]) << Month;
    }
}

}  // namespace
