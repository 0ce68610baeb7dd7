// SPDX-License-Identifier: GPL-3.0-or-later
// Brent's root and peak searches on functions whose answers are known in closed form.
#include "horizon/Bracketing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(Bracketing, FindRootOnSmoothAndOnBrokenFunctions) {
    int Calls = 0;
    // cos x = x at the Dottie number, 0.739085133215160641...
    const TScalarFunction Dottie = [&](double X) {
        ++Calls;
        return std::cos(X) - X;
    };
    EXPECT_NEAR(FindRoot(Dottie, 0, 1, 1, std::cos(1.0) - 1, 1e-12), 0.7390851332151607, 1e-11);
    EXPECT_LT(Calls, 12);

    // A step has no root, but the bracket still closes on the jump, by bisection.
    Calls = 0;
    const TScalarFunction Step = [&](double X) {
        ++Calls;
        return X < std::numbers::sqrt2 ? -1.0 : 1.0;
    };
    EXPECT_NEAR(FindRoot(Step, 0, -1, 4, 1, 1e-9), std::numbers::sqrt2, 1e-9);
    EXPECT_LT(Calls, 40);  // 4 / 2^32 < 1e-9

    // CloseEnough ends the search at the first point that near zero.
    Calls = 0;
    const TScalarFunction Line = [&](double X) {
        ++Calls;
        return 2 * X - 3;
    };
    EXPECT_NEAR(FindRoot(Line, 0, -3, 10, 17, 1e-12, 1e-9), 1.5, 1e-9);
    EXPECT_EQ(Calls, 1);  // the secant through a line lands on the root
}

TEST(Bracketing, FindPeak) {
    // sin x peaks at pi/2; a guess far off and the peak near an end of the bracket.
    const TScalarFunction Sine = [](double X) { return std::sin(X); };
    for (const auto& [A, B, X] :
         {std::tuple{0.0, 3.0, 0.2}, std::tuple{1.5, 4.0, 3.9}, std::tuple{1.0, 1.6, 1.0}}) {
        const TPeak Peak = FindPeak(Sine, A, B, X, std::sin(X), 1e-6);
        EXPECT_NEAR(Peak.X, std::numbers::pi / 2, 1e-5) << A << " " << B;
        EXPECT_EQ(Peak.Value, std::sin(Peak.X));
    }
    // A function rising to the end of the bracket peaks at that end.
    const TPeak Edge = FindPeak([](double X) { return X; }, 0, 1, 0.5, 0.5, 1e-6);
    EXPECT_NEAR(Edge.X, 1, 1e-5);
}

}  // namespace
