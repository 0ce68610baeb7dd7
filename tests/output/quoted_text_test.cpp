// SPDX-License-Identifier: GPL-3.0-or-later
// Values and names as messages show them: quoted, escaped and cut byte for byte as written here.
#include <gtest/gtest.h>

#include <string>

#include "output/QuotedText.h"

namespace {

std::string Times(const std::string& Piece, int Count) {
    std::string Out;
    for (int I = 0; I < Count; ++I) Out += Piece;
    return Out;
}

TEST(QuotedText, EscapesWhatATerminalWouldActOnAndCutsBetweenCharacters) {
    const struct {
        std::string Value, Shown;
    } Cases[] = {
        {"", "\"\""},
        {"sky.txt", "\"sky.txt\""},
        {"say \"hi\" \\ there", "\"say \\\"hi\\\" \\\\ there\""},
        {"a\nb\rc\td\x7f", "\"a\\x0ab\\x0dc\\x09d\\x7f\""},
        {"\x1b[2J", "\"\\x1b[2J\""},
        // kept: letters of any script, signs beyond the BMP
        {"M\xc3\xbcnchen \xe6\x9d\xb1\xe4\xba\xac \xf0\x9f\x8c\x9e",
         "\"M\xc3\xbcnchen \xe6\x9d\xb1\xe4\xba\xac \xf0\x9f\x8c\x9e\""},
        // C1 controls (U+009B, the 8-bit CSI), line separator, right-to-left override, isolate
        {"a\xc2\x9b"
         "b",
         "\"a\\xc2\\x9bb\""},
        {"a\xe2\x80\xa8"
         "b",
         "\"a\\xe2\\x80\\xa8b\""},
        {"a\xe2\x80\xae"
         "b",
         "\"a\\xe2\\x80\\xaeb\""},
        {"a\xe2\x81\xa7"
         "b",
         "\"a\\xe2\\x81\\xa7b\""},
        // not UTF-8: stray bytes, an overlong '/', a surrogate, beyond U+10FFFF, cut short
        {"a\xff\x80"
         "b",
         "\"a\\xff\\x80b\""},
        {"\xc0\xaf", "\"\\xc0\\xaf\""},
        {"\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},
        {"\xf4\x90\x80\x80", "\"\\xf4\\x90\\x80\\x80\""},
        {"ab\xe2\x82", "\"ab\\xe2\\x82\""},
        // 60 bytes shown at most, never part of a character
        {std::string(60, 'n'), "\"" + std::string(60, 'n') + "\""},
        {std::string(5000, 'n'), "\"" + std::string(60, 'n') + "...\""},
        {"x" + Times("\xc3\xa9", 40), "\"x" + Times("\xc3\xa9", 29) + "...\""},
        {std::string(5000, '\x80'), "\"" + Times("\\x80", 60) + "...\""},
    };
    for (const auto& C : Cases) EXPECT_EQ(Quoted(C.Value), C.Shown) << C.Shown;
}

TEST(QuotedText, ANameStandsAsItIsOnlyWhenQuotingWouldChangeNothing) {
    const struct {
        std::string Name, Shown;
    } Cases[] = {
        {"sky.txt", "sky.txt"},
        {"/home/ana/Weather Freiburg.epw", "/home/ana/Weather Freiburg.epw"},
        {"S\xc3\xa3o Paulo", "S\xc3\xa3o Paulo"},
        {"", "\"\""},
        {" lead", "\" lead\""},
        {"trail ", "\"trail \""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {"sky\n.txt", "\"sky\\x0a.txt\""},
        {"sky\xff.txt", "\"sky\\xff.txt\""},
        {std::string(61, 'n'), "\"" + std::string(60, 'n') + "...\""},
    };
    for (const auto& C : Cases) EXPECT_EQ(ShownName(C.Name), C.Shown) << C.Shown;
}

}  // namespace
