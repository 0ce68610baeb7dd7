// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a horizon profile from a file named on the command line or chosen in the window.
#pragma once

#include <cstddef>
#include <string>

#include "horizon/HorizonText.h"

// No horizon profile needs more: 3600 points (one every tenth of a degree) with comments fill
// about 100 KiB. A bigger file is something else given by mistake (an image, a terrain model,
// a device that never ends), and is refused before it is read to the end.
inline constexpr size_t MaxHorizonFileBytes = 1024 * 1024;

// Reads the file at Path (a regular file, or a pipe such as a shell's process substitution).
// Every failure (missing, unreadable, too large, or a bad line) is a message naming Path (an
// empty Path is one too).
THorizonRead ReadHorizonFile(const std::string& Path);

// The same for the window, which must not wait: only a regular file is read; a named pipe, a
// device or a folder is "Path: not a regular file".
THorizonRead ReadHorizonRegularFile(const std::string& Path);
