// SPDX-License-Identifier: GPL-3.0-or-later
// A latitude or longitude as people type it and copy it from maps: "47.9959 N", "N 47.9959",
// "13.4 E", "47°59'45\"N", "47° 59.75′ N", "-33°52'". No locale, no Qt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class TCoordinateAxis { Latitude, Longitude };

struct TCoordinateReading {
    std::optional<double> Degrees;  // north or east positive; -0 is 0
    std::string Fault;              // when Degrees is empty: what is wrong, or empty for "not a
                                    // coordinate at all"
};

// Text as degrees (with minutes and seconds, or a decimal fraction of the last one given), a
// hemisphere letter in front or behind (N or S for a latitude, E or W for a longitude, either
// case) or a sign, within 90 or 180 degrees. Degree marks ° and º, minute marks ' ′ ’ and second
// marks " ″ ” '' are taken; more than one number needs its marks or a hemisphere letter, so a
// pasted pair of coordinates is not read as degrees and minutes.
TCoordinateReading ReadCoordinate(std::string_view Text, TCoordinateAxis Axis);
