// SPDX-License-Identifier: GPL-3.0-or-later
// The edit distance between two folded names, with an early way out past a limit.
#include "places/NameDistance.h"

#include <algorithm>
#include <vector>

std::size_t NameDistance(std::string_view A, std::string_view B, std::size_t Limit) {
    const std::size_t Far = Limit + 1;
    if ((A.size() > B.size() ? A.size() - B.size() : B.size() - A.size()) > Limit) return Far;
    // Three rows of the table: the one before the previous (for swaps), the previous, this one.
    std::vector<std::size_t> Before(B.size() + 1), Previous(B.size() + 1), Row(B.size() + 1);
    for (std::size_t J = 0; J <= B.size(); ++J) Previous[J] = J;
    for (std::size_t I = 1; I <= A.size(); ++I) {
        Row[0] = I;
        std::size_t Least = Row[0];
        for (std::size_t J = 1; J <= B.size(); ++J) {
            const std::size_t Cost = A[I - 1] == B[J - 1] ? 0 : 1;
            std::size_t Value = std::min({Previous[J] + 1, Row[J - 1] + 1, Previous[J - 1] + Cost});
            if (I > 1 && J > 1 && A[I - 1] == B[J - 2] && A[I - 2] == B[J - 1])
                Value = std::min(Value, Before[J - 2] + 1);
            Row[J] = Value;
            Least = std::min(Least, Value);
        }
        if (Least > Limit) return Far;
        std::swap(Before, Previous);
        std::swap(Previous, Row);
    }
    return std::min(Previous[B.size()], Far);
}
