// SPDX-License-Identifier: GPL-3.0-or-later
// EXIF written into a test's JPEG through Exiv2.
#pragma once

#include <string>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <exiv2/exiv2.hpp>
#pragma GCC diagnostic pop

// Taken at 2026-06-21 12:30:05, UTC+02:00, at 52 30' N, 13 15' W: a Fill for WithExif.
void TakenAtFiftyTwoThirtyNorth(Exiv2::ExifData& Exif);

// The JPEG with the EXIF Fill sets written into it.
std::string WithExif(const std::string& Jpeg, void (*Fill)(Exiv2::ExifData&));
