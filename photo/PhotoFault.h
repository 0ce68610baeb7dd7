// SPDX-License-Identifier: GPL-3.0-or-later
// A library's exception while a photo is read or traced (OpenCV's, Exiv2's, memory that could not
// be had) as the one line that names the photo: no exception leaves the photo's routines.
#pragma once

#include <string>

// Inside a catch block: "NAME: what went wrong", on one line.
std::string CaughtPhotoFault(const std::string& Name);
