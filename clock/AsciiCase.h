// SPDX-License-Identifier: GPL-3.0-or-later
// Names compared as the command line takes them: ASCII letters in any case, every other byte as
// it stands.
#pragma once

#include <cstddef>
#include <string_view>

inline bool SameIgnoringCase(std::string_view A, std::string_view B) {
    const auto Lower = [](char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; };
    if (A.size() != B.size()) return false;
    for (size_t I = 0; I < A.size(); ++I)
        if (Lower(A[I]) != Lower(B[I])) return false;
    return true;
}
