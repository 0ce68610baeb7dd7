// SPDX-License-Identifier: GPL-3.0-or-later
#include "solar/U_Mathe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

double SinD(double X) {
    return std::sin(X * Pi / 180);
}

double CosD(double X) {
    return std::cos(X * Pi / 180);
}

void SinCosD(double X, double& Sine, double& Cosine) {
    const double Radians = X * Pi / 180;
    Sine = std::sin(Radians);
    Cosine = std::cos(Radians);
}

double ArcCosSafe(double X) {
    if (std::fabs(X) < 1e-37) return HalfPi;
    if (X > 1) return 0;
    if (X < -1) return Pi;
    if (X > 0) return std::atan(std::sqrt(1 - X * X) / X);
    return std::atan(std::sqrt(1 - X * X) / X) + Pi;
}

double MinReal(double A, double B) {
    return A < B ? A : B;
}

double MaxReal(double A, double B) {
    return A > B ? A : B;
}

int32_t MinInt(int32_t A, int32_t B) {
    return A < B ? A : B;
}

namespace {

constexpr std::size_t MaxFormatLength = 22;

// Every finite double has an exact decimal expansion of at most 1074 fractional digits, so
// rounding to more places than that changes nothing.
constexpr int32_t MaxExactDecimals = 1074;

// Number of fractional digits in the exact decimal expansion of a finite, non-negative double.
// A value with k fractional bits has exactly k fractional decimal digits, the last one a 5.
int FractionalDigits(double Magnitude) {
    if (Magnitude == 0 || Magnitude == std::floor(Magnitude)) return 0;
    int Exponent = 0;
    const double Fraction = std::frexp(Magnitude, &Exponent);
    auto Mantissa = static_cast<uint64_t>(std::ldexp(Fraction, 53));
    int LowBit = Exponent - 53;
    while ((Mantissa & 1) == 0) {
        Mantissa >>= 1;
        ++LowBit;
    }
    return LowBit < 0 ? -LowBit : 0;
}

// Fixed-point digits of Magnitude with Decimals places, rounded on the exact binary value, always
// with '.' as the point: to_chars ignores the locale, which printf would follow once a program
// has called setlocale.
std::string FixedDigits(double Magnitude, int Decimals) {
    // Largest double: 309 integer digits, a point and MaxExactDecimals places.
    char Buffer[320 + MaxExactDecimals];
    const auto [End, Ec] = std::to_chars(Buffer, Buffer + sizeof Buffer, Magnitude,
                                         std::chars_format::fixed, Decimals);
    if (Ec != std::errc()) return "0";
    return std::string(Buffer, End);
}

// Adds one unit in the last place of a decimal text of digits and at most one point.
void IncrementLastDigit(std::string& Text) {
    for (std::size_t I = Text.size(); I-- > 0;) {
        if (Text[I] == '.') continue;
        if (Text[I] != '9') {
            ++Text[I];
            return;
        }
        Text[I] = '0';
    }
    Text.insert(Text.begin(), '1');
}

// The magnitude rounded half away from zero. FixedDigits rounds correctly on the exact binary
// value but sends exact ties to even, so ties are found first and rounded up by hand.
std::string RoundedMagnitude(double Magnitude, int Decimals) {
    if (FractionalDigits(Magnitude) == Decimals + 1) {
        std::string Text = FixedDigits(Magnitude, Decimals + 1);  // exact, ends in 5
        Text.pop_back();
        if (Text.back() == '.') Text.pop_back();
        IncrementLastDigit(Text);
        return Text;
    }
    return FixedDigits(Magnitude, Decimals);
}

}  // namespace

std::string FormatReal(double Value, int32_t Width, int32_t Decimals) {
    const bool Negative = std::signbit(Value);
    std::string Number;
    if (std::isnan(Value)) {
        Number = "nan";
    } else if (std::isinf(Value)) {
        Number = Negative ? "-inf" : "inf";
    } else {
        const int32_t Places = std::clamp<int32_t>(Decimals, 0, MaxExactDecimals);
        Number = RoundedMagnitude(std::fabs(Value), Places);
        // Places beyond the exact expansion are zeros; only as many as can still show matter.
        if (Decimals > Places) Number.append(MaxFormatLength, '0');
        if (Negative) Number.insert(Number.begin(), '-');
    }
    const std::size_t Padding =
        Width > 0 && static_cast<std::size_t>(Width) > Number.size()
            ? std::min(static_cast<std::size_t>(Width) - Number.size(), MaxFormatLength)
            : 0;
    std::string Text(Padding, ' ');
    Text += Number;
    if (Text.size() > MaxFormatLength) Text.resize(MaxFormatLength);
    return Text;
}

namespace {
int32_t Saturate(double X) {
    if (std::isnan(X)) return 0;
    constexpr double Low = std::numeric_limits<int32_t>::min();
    constexpr double High = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(X, Low, High));
}
}  // namespace

int32_t Round(double X) {
    return Saturate(std::nearbyint(X));
}

int32_t Trunc(double X) {
    return Saturate(std::trunc(X));
}
