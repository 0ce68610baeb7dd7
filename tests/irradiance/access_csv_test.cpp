// SPDX-License-Identifier: GPL-3.0-or-later
// The access table's text, from a year of numbers chosen by hand.
#include <gtest/gtest.h>

#include "irradiance/AccessCsv.h"

namespace {

TEST(AccessCsv, MonthsThenTheYearWithTofAndTsrf) {
    TSolarAccess A;
    for (int M = 0; M < 12; ++M) {
        // Day length and sun hours are printed with four decimals: 300.123449 gives 300.1234, and
        // 250.00006 gives 250.0001.
        A.Months[M].Days = 30;
        A.Months[M].DayLength = 300.123449;
        A.Months[M].SunHours = 250.00006;
        A.Months[M].Insolation = {100, 80};
    }
    A.Months[0].Insolation = {45.1234, 40.4566};  // 89.657... %
    A.Months[5].Insolation = {0, 0};              // polar night: no access to speak of
    A.Months[6].Insolation = {10, -0.0001};       // rounds to zero, without a sign
    A.Months[6].SunHours = -0.00001;
    // The year's access is 900 / 1000, so 90.00. TOF is 1000 / BestUnshaded 1250, so 80.00. TSRF
    // is 80 × 0.9, so 72.00. TOF and TSRF appear only on the year line.
    A.Year = {365, 3600.5, 3000.25, {1000, 900}};
    A.Best = {38, 180};
    A.BestUnshaded = 1250;
    // Insolation is printed with three decimals and access with two. A month whose unshaded
    // insolation is zero leaves the access field blank.
    EXPECT_EQ(AccessCsv(A),
              "period,days,day_length,sun_hours,unshaded_kwh_m2,shaded_kwh_m2,solar_access,tof,"
              "tsrf\n"
              "01,30,300.1234,250.0001,45.123,40.457,89.66,,\n"
              "02,30,300.1234,250.0001,100.000,80.000,80.00,,\n"
              "03,30,300.1234,250.0001,100.000,80.000,80.00,,\n"
              "04,30,300.1234,250.0001,100.000,80.000,80.00,,\n"
              "05,30,300.1234,250.0001,100.000,80.000,80.00,,\n"
              "06,30,300.1234,250.0001,0.000,0.000,,,\n"
              "07,30,300.1234,0.0000,10.000,0.000,0.00,,\n"
              "08,30,300.1234,250.0001,100.000,80.000,80.00,,\n"
              "09,30,300.1234,250.0001,100.000,80.000,80.00,,\n"
              "10,30,300.1234,250.0001,100.000,80.000,80.00,,\n"
              "11,30,300.1234,250.0001,100.000,80.000,80.00,,\n"
              "12,30,300.1234,250.0001,100.000,80.000,80.00,,\n"
              "year,365,3600.5000,3000.2500,1000.000,900.000,90.00,80.00,72.00\n");
}

// -0.004 rounds to "-0.00" and is shown without its sign, while -0.006 rounds to -0.01 and keeps
// it.
TEST(AccessCsv, NumbersNeverShowANegativeZero) {
    EXPECT_EQ(AccessNumber(-0.0, 2), "0.00");
    EXPECT_EQ(AccessNumber(-0.004, 2), "0.00");
    EXPECT_EQ(AccessNumber(-0.006, 2), "-0.01");
    EXPECT_EQ(AccessNumber(12.3456, 3), "12.346");
}

}  // namespace
