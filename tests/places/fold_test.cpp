// SPDX-License-Identifier: GPL-3.0-or-later
// Folding names for comparison: case, accents, apostrophes and punctuation; UTF-8 checks.
#include <gtest/gtest.h>

#include <string>

#include "places/PlaceFold.h"
#include "places/Utf8.h"

namespace {

TEST(PlaceFoldTest, FoldsCaseAccentsAndPunctuation) {
    const struct {
        const char* Text;
        const char* Key;
    } Cases[] = {
        {"São Paulo", "sao paulo"},
        {"SAO  PAULO ", "sao paulo"},
        {"Zürich", "zurich"},
        {"ZÜRICH", "zurich"},
        {"Tromsø", "tromso"},
        {"Kraków", "krakow"},
        {"Łódź", "lodz"},
        {"Straße", "strasse"},
        {"Ærøskøbing", "aeroskobing"},
        {"Xi'an", "xian"},
        {"N’Djamena", "ndjamena"},
        {"Nukuʻalofa", "nukualofa"},
        {"Port-au-Prince", "port au prince"},
        {"Washington, D.C.", "washington d c"},
        {"Hà Nội", "ha noi"},                // Vietnamese: letters with two marks
        {"Gəncə", "gence"},                  // Azerbaijani schwa
        {"Sa\xCC\x83o Paulo", "sao paulo"},  // decomposed: a and a combining tilde
        {"Москва", "москва"},                // Cyrillic, Greek, Armenian: lower case
        {"МОСКВА", "москва"},
        {"Αθήνα", "αθηνα"},  // Greek without its tonos
        {"ΑΘΗΝΑ", "αθηνα"},
        {"Երևան", "երևան"},
        {"北京", "北京"},                // scripts without case stay as they are
        {"St. Gallen", "saint gallen"},  // Saint and its short forms, whole words only
        {"Sankt Gallen", "saint gallen"},
        {"Ste-Foy", "sainte foy"},
        {"Mt. Vernon", "mount vernon"},
        {"Ft. Worth", "fort worth"},
        {"Stuttgart", "stuttgart"},
        {"Mtwara", "mtwara"},
        {"", ""},
        {" - ", ""},
    };
    for (const auto& Case : Cases) EXPECT_EQ(FoldPlaceName(Case.Text), Case.Key) << Case.Text;
}

TEST(PlaceFoldTest, MalformedBytesSeparateWords) {
    EXPECT_EQ(FoldPlaceName("Ber\xFFlin"), "ber lin");
    EXPECT_EQ(FoldPlaceName("Paris\xC3"), "paris");  // cut off in the middle of a character
}

TEST(Utf8Test, TellsWellFormedFromMalformed) {
    const struct {
        const char* Text;
        bool WellFormed;
    } Cases[] = {
        {"Berlin", true},
        {"São Paulo", true},
        {"\xEF\xBF\xBD", true},       // U+FFFD itself
        {"\xF0\x9F\x8C\x9E", true},   // a character beyond the first plane
        {"\xC3", false},              // truncated
        {"\x80", false},              // a continuation byte alone
        {"\xC0\xAF", false},          // overlong '/'
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(IsWellFormedUtf8(Case.Text), Case.WellFormed) << Case.Text;
}

}  // namespace
