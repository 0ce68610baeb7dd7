// SPDX-License-Identifier: GPL-3.0-or-later
// Writing finished output where the user asked for it: a regular file appears whole or not at
// all, anything else is written in place and never replaced.
#pragma once

#include <string>
#include <string_view>

#include "output/OutputTarget.h"

// Writes Bytes to Target and returns 0, or the errno value of the first failure.
// - ReplaceFile: into a new file beside Target.Path, renamed onto it once complete. A file that
//   is replaced keeps its permission bits (without set-user-ID, set-group-ID and sticky) and,
//   where the process may, its owner and group; a new one gets 0666 less the umask. A failure
//   leaves neither the temporary file nor a partial file behind, and an old file as it was.
// - WriteInPlace: opened for writing (a pipe waits for its reader), written, closed.
// - OwnDescriptor: written at the descriptor's own position (appended when it was opened so);
//   the descriptor stays open.
// Every write and close is checked.
int WriteOutput(const TOutputTarget& Target, std::string_view Bytes);

// The same for a name, resolved first.
int WriteOutput(const std::string& Name, std::string_view Bytes);

// For a file the user picked in a dialog: the same, but a pipe that no program reads is a failure
// at once instead of a wait that would hold the window. Returns an empty text, or the reason
// ("No space left on device", "no program reads from the pipe").
std::string WriteChosenFile(const std::string& Name, std::string_view Bytes);
