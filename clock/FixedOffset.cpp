// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing "UTC+05:30" and its kin.
#include "clock/FixedOffset.h"

namespace {

constexpr int32_t LargestOffset = 14 * 3600;  // Kiribati's UTC+14, the widest zone in use

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

bool StartsWithUtc(std::string_view Text) {
    if (Text.size() < 3) return false;
    for (int i = 0; i < 3; ++i) {
        const char C = Text[i];
        if (C != "UTC"[i] && C != "utc"[i]) return false;
    }
    return true;
}

}  // namespace

bool LooksLikeFixedOffset(std::string_view Text) {
    return StartsWithUtc(Text) && Text.size() > 3 && (Text[3] == '+' || Text[3] == '-');
}

std::optional<int32_t> ParseFixedOffset(std::string_view Text) {
    if (!LooksLikeFixedOffset(Text)) return std::nullopt;
    const int Sign = Text[3] == '-' ? -1 : 1;
    std::string_view Rest = Text.substr(4);

    size_t HourDigits = 0;
    while (HourDigits < Rest.size() && HourDigits < 3 && IsDigit(Rest[HourDigits])) ++HourDigits;
    if (HourDigits < 1 || HourDigits > 2) return std::nullopt;
    int32_t Hours = 0;
    for (size_t i = 0; i < HourDigits; ++i) Hours = Hours * 10 + (Rest[i] - '0');
    Rest.remove_prefix(HourDigits);

    int32_t Minutes = 0;
    if (!Rest.empty()) {
        if (Rest.size() != 3 || Rest[0] != ':' || !IsDigit(Rest[1]) || !IsDigit(Rest[2]))
            return std::nullopt;
        Minutes = (Rest[1] - '0') * 10 + (Rest[2] - '0');
        if (Minutes > 59) return std::nullopt;
    }
    const int32_t Seconds = Hours * 3600 + Minutes * 60;
    if (Seconds > LargestOffset) return std::nullopt;
    return Sign * Seconds;
}
