// SPDX-License-Identifier: GPL-3.0-or-later
// Coordinates as typed and as copied from maps: hemisphere letters, degrees, minutes and seconds
// with the marks keyboards and maps write, and what is refused with a reason.
#include <gtest/gtest.h>

#include <cmath>

#include "places/CoordinateText.h"

namespace {

constexpr auto Lat = TCoordinateAxis::Latitude;
constexpr auto Lon = TCoordinateAxis::Longitude;

TEST(CoordinateText, MapAndKeyboardFormsGiveTheirDegrees) {
    // Expected values worked by hand: D + M / 60 + S / 3600, south and west negative.
    const struct {
        const char* Text;
        TCoordinateAxis Axis;
        double Degrees;
    } Cases[] = {
        {"47.9959 N", Lat, 47.9959},
        {"47.9959n", Lat, 47.9959},
        {"N 47.9959", Lat, 47.9959},
        {"33.9 S", Lat, -33.9},
        {"13.4 E", Lon, 13.4},
        {"13.4e", Lon, 13.4},
        {"W 0.1278", Lon, -0.1278},
        {"47\xC2\xB0"
         "59'45\"N",
         Lat, 47.995833333333333},
        {"47\xC2\xB0 59' 45\" N", Lat, 47.995833333333333},
        {"7\xC2\xB0"
         "50'58.6\"E",
         Lon, 7.8496111111111111},
        // Prime and double prime, and the quotation marks a word processor makes of ' and ".
        {"47\xC2\xB0"
         "59\xE2\x80\xB2"
         "45\xE2\x80\xB3N",
         Lat, 47.995833333333333},
        {"47\xC2\xB0"
         "59\xE2\x80\x99"
         "45\xE2\x80\x9DN",
         Lat, 47.995833333333333},
        {"47\xC2\xB0"
         "59'45''N",
         Lat, 47.995833333333333},
        {"47\xC2\xBA"
         "59.75'N",
         Lat, 47.995833333333333},  // the ordinal typed for the degree
        {"-33\xC2\xB0"
         "52'",
         Lat, -33.866666666666667},
        {"151\xC2\xB0"
         "12'E",
         Lon, 151.2},
        {"47 59 45 N", Lat, 47.995833333333333},  // bare numbers with a letter
        {"47\xC2\xB0N", Lat, 47},
        {"\xC2\xA0"
         "52.5\xC2\xA0N\xC2\xA0",
         Lat, 52.5},  // no-break spaces from a web page
        {"90\xC2\xB0S", Lat, -90},
        {"180 W", Lon, -180},
        {"0\xC2\xB0"
         "0'0\"S",
         Lat, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        const TCoordinateReading R = ReadCoordinate(C.Text, C.Axis);
        ASSERT_TRUE(R.Degrees) << R.Fault;
        EXPECT_NEAR(*R.Degrees, C.Degrees, 1e-12);
        EXPECT_FALSE(std::signbit(*R.Degrees) && *R.Degrees == 0) << "-0 is 0";
    }
}

TEST(CoordinateText, WrongFormsAreRefusedWithTheReason) {
    const struct {
        const char* Text;
        TCoordinateAxis Axis;
        const char* Fault;  // empty: not a coordinate at all
    } Cases[] = {
        {"13.4 E", Lat, "E and W are for a longitude"},
        {"47.9 N", Lon, "N and S are for a latitude"},
        {"-47 N", Lat, "a sign and a hemisphere letter"},
        {"47\xC2\xB0"
         "60'N",
         Lat, "the minutes must be below 60"},
        {"47\xC2\xB0"
         "59'60\"N",
         Lat, "the seconds must be below 60"},
        {"90\xC2\xB0"
         "0'1\"N",
         Lat, "more than 90 degrees"},
        {"180.5 E", Lon, "more than 180 degrees"},
        {"47.5\xC2\xB0"
         "30'N",
         Lat, "only the last number may have a fraction"},
        {"59' 47\xC2\xB0N", Lat, "in that order"},
        {"47\xC2\xB0"
         "59'45\"12\"N",
         Lat, "in that order"},
        // A pasted pair, or a stray space, is not read as degrees and minutes.
        {"47 59", Lat, "more than one number"},
        {"47.9959 7.8496", Lat, "only the last number may have a fraction"},
        {"", Lat, ""},
        {"N", Lat, ""},
        {"abc", Lat, ""},
        {"47x N", Lat, ""},
        {"1e1 N", Lat, ""},
        {"47,9 N", Lat, ""},
        {"N 47 S", Lat, ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        const TCoordinateReading R = ReadCoordinate(C.Text, C.Axis);
        EXPECT_FALSE(R.Degrees) << *R.Degrees;
        if (*C.Fault)
            EXPECT_NE(R.Fault.find(C.Fault), std::string::npos) << R.Fault;
        else
            EXPECT_EQ(R.Fault, "");
    }
}

}  // namespace
