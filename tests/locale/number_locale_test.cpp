// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts under locales whose decimal point is a comma: the same as under the C locale.
// Each case sets the process's locale as Qt's application object does, then restores "C".
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "chart/LatitudeText.h"
#include "chart/SunPathCsv.h"
#include "solar/U_Mathe.h"

namespace {

class NumberTextUnderLocale : public testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        ASSERT_NE(std::setlocale(LC_ALL, GetParam()), nullptr)
            << GetParam() << " is not installed; scripts/install-deps.sh generates it";
        // Else the case proves nothing: printf must really write a comma here.
        char Printed[16];
        std::snprintf(Printed, sizeof Printed, "%.1f", 2.5);
        ASSERT_STREQ(Printed, "2,5");
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_P(NumberTextUnderLocale, FormatRealWritesAPoint) {
    // Expected texts worked out by hand: halves away from zero, '.' as the point.
    const std::vector<std::tuple<double, int, int, std::string>> Cases = {
        {2.5, 1, 0, "3"},        // the tie that printf's comma turned into "2-"
        {0.25, 1, 1, "0.3"},     // a tie with places
        {21.5, 6, 1, "  21.5"},  // the read-out
        {-7, 5, 1, " -7.0"},     // the latitude label
        {51, 8, 2, "   51.00"},  // the titles
        {1.2, 4, 2, "1.20"},     // the release
        {-129.22084, 1, 4, "-129.2208"},
    };
    for (const auto& [Value, Width, Decimals, Expected] : Cases)
        EXPECT_EQ(FormatReal(Value, Width, Decimals), Expected)
            << Value << " width " << Width << " decimals " << Decimals;
}

TEST_P(NumberTextUnderLocale, TitlesAndSunPathDataAreThoseOfTheCLocale) {
    EXPECT_EQ(LatitudeText(51), "   51.00\xB0N");
    EXPECT_EQ(LatitudeText(-33.5), "   33.50\xB0S");
    const std::string Csv = SunPathCsv(51);
    // The first data row as the command's documentation shows it.
    EXPECT_NE(Csv.find("\n6,172,jun,sunrise,3.8409,0.0000,-129.2208\n"), std::string::npos);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(Csv, SunPathCsv(51));
}

INSTANTIATE_TEST_SUITE_P(CommaLocales, NumberTextUnderLocale,
                         testing::Values("de_DE.UTF-8", "fr_FR.UTF-8"), [](const auto& Info) {
                             std::string Name = Info.param;
                             for (char& C : Name)
                                 if (C == '.' || C == '-') C = '_';
                             return Name;
                         });

}  // namespace
