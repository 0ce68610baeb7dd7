// SPDX-License-Identifier: GPL-3.0-or-later
// Locale-free number reading and writing for the horizon files.
#include "horizon/NumberText.h"

#include <charconv>
#include <limits>
#include <system_error>

std::optional<double> ReadNumber(std::string_view Text) {
    // from_chars takes a minus sign but no plus sign; a plus sign is fine in a file.
    if (!Text.empty() && Text.front() == '+') {
        Text.remove_prefix(1);
        if (Text.empty() || Text.front() == '+' || Text.front() == '-') return std::nullopt;
    }
    double Value = 0;
    const char* End = Text.data() + Text.size();
    const auto [Stop, Fault] = std::from_chars(Text.data(), End, Value);
    if (Stop != End) return std::nullopt;
    if (Fault == std::errc::result_out_of_range) {
        // Too large or too small for a double: either way no azimuth or elevation.
        return std::numeric_limits<double>::infinity();
    }
    if (Fault != std::errc()) return std::nullopt;
    return Value;
}

std::string NumberText(double Value) {
    char Buffer[32];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    return std::string(Buffer, Result.ptr);
}
