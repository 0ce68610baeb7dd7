// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon profile as a text file, in the program's own format and in the horizon export of
// the EU's PV tool (PVGIS), told apart by what the text says, not by the file name.
//
// The program's own format: each line an azimuth and an elevation in degrees, separated by blanks,
// a comma, a semicolon or a tab; '#' starts a comment; blank lines and one header line of words
// (with no number among them) before the first point are allowed. Azimuth is compass azimuth from
// true north through east, 0 to 360; elevation -90 to 90.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "horizon/HorizonProfile.h"

// A profile read from text, or the one-line message that says where and what is wrong:
// "NAME:LINE: fault" (or "NAME: fault" for the file as a whole), without the program name.
struct THorizonRead {
    THorizonProfile Profile;
    std::string Error;  // empty when the text is a good profile
};

// Reads Text, in either format; Name is what messages call the file. A text with no points is
// an error: a horizon file that says nothing is a mistake, not "no horizon".
THorizonRead ReadHorizonText(std::string_view Text, const std::string& Name);

// Writes Profile in the program's own format: a comment, a header line and one point a line,
// each number in its shortest form that reads back to the same double.
std::string WriteHorizonText(const THorizonProfile& Profile);
