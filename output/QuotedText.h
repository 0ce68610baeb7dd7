// SPDX-License-Identifier: GPL-3.0-or-later
// A value typed by the user, a file or display name, as a one-line message shows it.
#pragma once

#include <string>
#include <string_view>

// Value between double quotes, kept on one line, short and harmless on a terminal whatever it
// holds: a quote and a backslash get a backslash; control characters (C0, DEL and C1), the
// characters that break a line or turn the text's direction, and bytes that are not UTF-8 are
// written \xHH, byte by byte; after 60 bytes of Value (never inside a character) the rest is cut
// and "..." shown.
std::string Quoted(std::string_view Value);

// A name from a file, the environment or a path as a message shows it: as it stands when Quoted
// would change nothing in it (and it has no blank at either end), else Quoted.
std::string ShownName(std::string_view Name);
