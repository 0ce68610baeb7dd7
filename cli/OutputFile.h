// Writing the finished output: to standard output, or to a file that appears whole or not at all.
#pragma once

#include <string>
#include <string_view>

// Writes Bytes to standard output when Path is "-", else to a temporary file beside Path that is
// then renamed onto it. Returns an empty text on success, else a message naming the file and the
// reason; a failed write leaves neither the temporary file nor a partial Path behind.
std::string WriteOutput(const std::string& Path, std::string_view Bytes);
