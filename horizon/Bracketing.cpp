// SPDX-License-Identifier: GPL-3.0-or-later
// Brent's root finder and Brent's search for a maximum, after the algorithms in R. P. Brent,
// "Algorithms for Minimization without Derivatives" (1973), chapters 4 and 5.
#include "horizon/Bracketing.h"

#include <cmath>
#include <limits>
#include <utility>

namespace {

// Each search gives up after this many steps, whatever the function does (a NaN, a jump, a
// Tolerance below the spacing of doubles): no search needs more than about a hundred.
constexpr int MostSteps = 200;

}  // namespace

double FindRoot(const TScalarFunction& F, double A, double FA, double B, double FB,
                double Tolerance, double CloseEnough) {
    if (std::fabs(FA) <= CloseEnough) return A;
    if (std::fabs(FB) <= CloseEnough) return B;
    // B is the best point so far, A the previous one, C the other end of the bracket [B, C].
    double C = A, FC = FA;
    double Step = B - A, LastStep = Step;
    const double Epsilon = std::numeric_limits<double>::epsilon();
    for (int Steps = 0;; ++Steps) {
        if ((FB > 0) == (FC > 0)) {
            C = A;
            FC = FA;
            Step = LastStep = B - A;
        }
        if (std::fabs(FC) < std::fabs(FB)) {
            A = B;
            B = C;
            C = A;
            FA = FB;
            FB = FC;
            FC = FA;
        }
        const double Tol = 2 * Epsilon * std::fabs(B) + 0.5 * Tolerance;
        const double Half = 0.5 * (C - B);
        if (std::fabs(Half) <= Tol || std::fabs(FB) <= CloseEnough || Steps == MostSteps) return B;
        if (std::fabs(LastStep) >= Tol && std::fabs(FA) > std::fabs(FB)) {
            // Secant, or inverse quadratic interpolation through three points.
            double P, Q;
            const double S = FB / FA;
            if (A == C) {
                P = 2 * Half * S;
                Q = 1 - S;
            } else {
                const double R = FA / FC, T = FB / FC;
                P = S * (2 * Half * R * (R - T) - (B - A) * (T - 1));
                Q = (R - 1) * (T - 1) * (S - 1);
            }
            if (P > 0)
                Q = -Q;
            else
                P = -P;
            if (2 * P < std::fmin(3 * Half * Q - std::fabs(Tol * Q), std::fabs(LastStep * Q))) {
                LastStep = Step;
                Step = P / Q;
            } else {
                Step = LastStep = Half;
            }
        } else {
            Step = LastStep = Half;
        }
        A = B;
        FA = FB;
        B += std::fabs(Step) > Tol ? Step : (Half > 0 ? Tol : -Tol);
        FB = F(B);
    }
}

TPeak FindPeak(const TScalarFunction& F, double A, double B, double X, double FX,
               double Tolerance) {
    const double Golden = 0.5 * (3 - std::sqrt(5.0));
    const double Epsilon = std::sqrt(std::numeric_limits<double>::epsilon());
    // Brent's search for a minimum, run on -F. X is the best point, W the second best, V the
    // previous W.
    double W = X, V = X;
    double FW = FX, FV = FX;
    double Step = 0, LastStep = 0;
    for (int Steps = 0; Steps < MostSteps; ++Steps) {
        const double Middle = 0.5 * (A + B);
        const double Tol = Epsilon * std::fabs(X) + Tolerance / 3;
        if (std::fabs(X - Middle) <= 2 * Tol - 0.5 * (B - A)) break;
        bool GoldenStep = true;
        if (std::fabs(LastStep) > Tol) {
            // A parabola through X, W and V.
            const double R = (X - W) * (FV - FX);
            double Q = (X - V) * (FW - FX);
            double P = (X - V) * Q - (X - W) * R;
            Q = 2 * (Q - R);
            if (Q > 0)
                P = -P;
            else
                Q = -Q;
            if (std::fabs(P) < std::fabs(0.5 * Q * LastStep) && P > Q * (A - X) &&
                P < Q * (B - X)) {
                LastStep = Step;
                Step = P / Q;
                const double U = X + Step;
                if (U - A < 2 * Tol || B - U < 2 * Tol) Step = X < Middle ? Tol : -Tol;
                GoldenStep = false;
            }
        }
        if (GoldenStep) {
            LastStep = (X < Middle ? B : A) - X;
            Step = Golden * LastStep;
        }
        const double U = X + (std::fabs(Step) >= Tol ? Step : (Step > 0 ? Tol : -Tol));
        const double FU = F(U);
        if (FU >= FX) {
            if (U < X)
                B = X;
            else
                A = X;
            V = W;
            FV = FW;
            W = X;
            FW = FX;
            X = U;
            FX = FU;
        } else {
            if (U < X)
                A = U;
            else
                B = U;
            if (FU >= FW || W == X) {
                V = W;
                FV = FW;
                W = U;
                FW = FU;
            } else if (FU >= FV || V == X || V == W) {
                V = U;
                FV = FU;
            }
        }
    }
    return {X, FX};
}
