// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/CoordinateText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// The order of the marks matters: Degrees, Minutes and Seconds are 1, 2 and 3, so int(Mark) - 1 is
// the index into Parts that ReadCoordinate uses.
enum class TMark { None, Degrees, Minutes, Seconds };

// The marks as maps and keyboards write them, in UTF-8; '' before ' so that two apostrophes are
// seconds.
struct TMarkSpelling {
    std::string_view Text;
    TMark Mark;
};
constexpr std::array<TMarkSpelling, 12> MarkSpellings = {{
    {"\xC2\xB0", TMark::Degrees},      // degree sign
    {"\xC2\xBA", TMark::Degrees},      // masculine ordinal, often typed for it
    {"\xCB\x9A", TMark::Degrees},      // ring above
    {"''", TMark::Seconds},            //
    {"\"", TMark::Seconds},            //
    {"\xE2\x80\xB3", TMark::Seconds},  // double prime
    {"\xE2\x80\x9D", TMark::Seconds},  // right double quotation mark
    {"\xE2\x80\x9C", TMark::Seconds},  // left double quotation mark
    {"'", TMark::Minutes},             //
    {"\xE2\x80\xB2", TMark::Minutes},  // prime
    {"\xE2\x80\x99", TMark::Minutes},  // right single quotation mark
    {"\xC2\xB4", TMark::Minutes},      // acute accent
}};

// The length of the blank at the front of Text: ASCII blanks and the no-break space.
size_t BlankLength(std::string_view Text) {
    // Each call counts only one blank; callers loop until it returns 0.
    if (!Text.empty() && (Text[0] == ' ' || Text[0] == '\t')) return 1;
    if (Text.starts_with("\xC2\xA0")) return 2;
    return 0;
}

std::string_view Trimmed(std::string_view Text) {
    while (const size_t N = BlankLength(Text)) Text.remove_prefix(N);
    // A trailing no-break space ends in the byte 0xA0, so both of its bytes are removed. A plain
    // space or tab removes one.
    while (!Text.empty() &&
           (Text.back() == ' ' || Text.back() == '\t' || (Text.ends_with("\xC2\xA0"))))
        Text.remove_suffix(Text.back() == '\xA0' ? 2 : 1);
    return Text;
}

// +1 for N or E, -1 for S or W, 0 for any other character.
int HemisphereSign(char Letter, TCoordinateAxis Axis, bool& OtherAxis) {
    // The letter is upper-cased by ASCII arithmetic, without any locale.
    const char Upper = (Letter >= 'a' && Letter <= 'z') ? char(Letter - 'a' + 'A') : Letter;
    const bool Latitude = Axis == TCoordinateAxis::Latitude;
    // OtherAxis is written only when a hemisphere letter is found, so a 0 return leaves the
    // caller's false untouched.
    if (Upper == 'N' || Upper == 'S') {
        OtherAxis = !Latitude;
        return Upper == 'N' ? 1 : -1;
    }
    if (Upper == 'E' || Upper == 'W') {
        OtherAxis = Latitude;
        return Upper == 'E' ? 1 : -1;
    }
    return 0;
}

// Fault returns no degrees together with a message. A bare {} elsewhere returns an empty message,
// which means "not a coordinate at all".
TCoordinateReading Fault(std::string Text) {
    return {std::nullopt, std::move(Text)};
}

}  // namespace

TCoordinateReading ReadCoordinate(std::string_view Text, TCoordinateAxis Axis) {
    const bool Latitude = Axis == TCoordinateAxis::Latitude;
    Text = Trimmed(Text);
    if (Text.empty()) return {};

    // A hemisphere letter in front or behind.
    int Sign = 0;
    bool OtherAxis = false;
    bool Lettered = false;
    // Only one letter is taken, the front one first. In "N 47 S" the trailing S is left in the
    // text, and the check after the number rejects it.
    if (const int Front = HemisphereSign(Text.front(), Axis, OtherAxis)) {
        Sign = Front;
        Lettered = true;
        Text = Trimmed(Text.substr(1));
    } else if (const int Back = HemisphereSign(Text.back(), Axis, OtherAxis)) {
        Sign = Back;
        Lettered = true;
        Text = Trimmed(Text.substr(0, Text.size() - 1));
    }
    if (OtherAxis)
        return Fault(Latitude ? "E and W are for a longitude; a latitude is N or S"
                              : "N and S are for a latitude; a longitude is E or W");
    // A sign is read only after any letter has been removed, so "N -47" and "-47 N" both fault
    // here.
    if (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) {
        if (Lettered) return Fault("a sign and a hemisphere letter; give one of them");
        Sign = Text[0] == '-' ? -1 : 1;
        Text.remove_prefix(1);
    }

    // Up to three numbers, degrees, minutes and seconds, each with its mark or none.
    std::array<double, 3> Parts = {0, 0, 0};
    int Count = 0;
    int LastUnit = -1;
    bool AnyMark = false;
    bool Fraction = false;
    while (true) {
        while (const size_t N = BlankLength(Text)) Text.remove_prefix(N);
        if (Text.empty()) break;
        // Fraction was set by the previous number, so any number after one with a decimal point
        // fails; "47.5 30" faults.
        if (Fraction) return Fault("only the last number may have a fraction");
        size_t Length = 0;
        while (Length < Text.size() &&
               ((Text[Length] >= '0' && Text[Length] <= '9') || Text[Length] == '.'))
            ++Length;
        const std::string_view Digits = Text.substr(0, Length);
        // A run of dots alone, such as ".", is not a number, so the text is not a coordinate.
        if (Digits.empty() || Digits.find_first_of("0123456789") == std::string_view::npos)
            return {};
        double Value = 0;
        // The fixed format takes no exponent. "1.2.3" stops after "1.2", End falls short, and the
        // text is rejected.
        const auto [End, Error] = std::from_chars(Digits.data(), Digits.data() + Digits.size(),
                                                  Value, std::chars_format::fixed);
        if (Error != std::errc() || End != Digits.data() + Digits.size() || !std::isfinite(Value))
            return {};
        Fraction = Digits.find('.') != std::string_view::npos;
        Text.remove_prefix(Length);
        while (const size_t N = BlankLength(Text)) Text.remove_prefix(N);

        TMark Mark = TMark::None;
        for (const TMarkSpelling& S : MarkSpellings)
            if (Text.starts_with(S.Text)) {
                Mark = S.Mark;
                Text.remove_prefix(S.Text.size());
                break;
            }
        // An unmarked number takes the unit after the last one, and a marked number takes its
        // mark's unit. "47 59.75′" gives 0, then 1. "59' 47°" gives 1, then 0, which faults. A
        // fourth unmarked number gives 3, which also faults.
        const int Unit = Mark == TMark::None ? LastUnit + 1 : int(Mark) - 1;
        if (Unit <= LastUnit || Unit > 2)
            return Fault("degrees, minutes and seconds go in that order, once each");
        AnyMark = AnyMark || Mark != TMark::None;
        Parts[size_t(Unit)] = Value;
        LastUnit = Unit;
        ++Count;
        // After a number and its mark only a blank, a digit, a dot or the end may follow. A mark
        // may run straight into the next number, as in "47°59'", but "47x" is not a coordinate.
        if (!Text.empty() && BlankLength(Text) == 0 && !(Text[0] >= '0' && Text[0] <= '9') &&
            Text[0] != '.')
            return {};
    }
    if (Count == 0) return {};
    // A bare pair such as "47 13" is refused rather than read as 47 degrees 13 minutes.
    if (Count > 1 && !AnyMark && !Lettered)
        return Fault(
            "more than one number: mark degrees, minutes and seconds (47\xC2\xB0"
            "59'45\") or add N, S, E or W");
    // Units that were never given stay 0 and pass these checks.
    if (Parts[1] >= 60) return Fault("the minutes must be below 60");
    if (Parts[2] >= 60) return Fault("the seconds must be below 60");

    const double Limit = Latitude ? 90 : 180;
    const double Degrees = Parts[0] + Parts[1] / 60 + Parts[2] / 3600;
    // Exactly 90 or 180 is accepted. No value is negative here, because digits carry no sign.
    if (Degrees > Limit) return Fault(Latitude ? "more than 90 degrees" : "more than 180 degrees");
    const double Signed = Sign < 0 ? -Degrees : Degrees;
    // "-0" yields 0.0 rather than -0.0.
    return {Signed == 0 ? 0.0 : Signed, {}};
}
