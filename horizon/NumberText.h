// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the horizon files write them: read without regard to the locale, written in the
// shortest form that reads back to the same double; and the whole numbers of the options.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The number Text spells out in full ("12", "-0.5", "+7.25", "1e2"), or nothing when Text is not
// one (empty, trailing characters, a decimal comma). "inf", "nan" and values beyond the range of
// a double read as non-finite numbers, for the caller to refuse.
std::optional<double> ReadNumber(std::string_view Text);

// "7.5", "-0.25", "360", "1e-07": the shortest text that ReadNumber turns back into Value.
std::string NumberText(double Value);

// Digits only, at most MaxDigits of them (nine at most, so no overflow), from From to To.
std::optional<int32_t> ReadWholeNumber(std::string_view Text, int32_t From, int32_t To,
                                       size_t MaxDigits = 9);
