// SPDX-License-Identifier: GPL-3.0-or-later
// What the cache keeps is rebuilt exactly when its key changes: a warm cache answers as a cold one.
#include <gtest/gtest.h>

#include "irradiance/SolarAccess.h"
#include "tests/irradiance/AccessFixture.h"

namespace {

void ExpectSame(const TSolarAccess& A, const TSolarAccess& B, const std::string& What) {
    for (int M = 0; M < 12; ++M) {
        EXPECT_DOUBLE_EQ(A.Months[M].Insolation.Unshaded, B.Months[M].Insolation.Unshaded) << What;
        EXPECT_DOUBLE_EQ(A.Months[M].Insolation.Shaded, B.Months[M].Insolation.Shaded) << What;
        EXPECT_DOUBLE_EQ(A.Months[M].SunHours, B.Months[M].SunHours) << What;
        EXPECT_DOUBLE_EQ(A.Months[M].DayLength, B.Months[M].DayLength) << What;
        EXPECT_EQ(A.Months[M].Days, B.Months[M].Days) << What;
    }
    EXPECT_EQ(A.Best.Tilt, B.Best.Tilt) << What;
    EXPECT_EQ(A.Best.Facing, B.Best.Facing) << What;
    EXPECT_DOUBLE_EQ(A.BestUnshaded, B.BestUnshaded) << What;
}

TSolarAccess Cold(const TTestSite& Site, int Year, const THorizonProfile& Profile,
                  const TSurface& Surface) {
    TSolarAccessCache Cache;
    Cache.Prepare(Site.Site, CivilClock(Site, Year), nullptr);
    Cache.SetProfile(Profile);
    return Cache.Evaluate(Surface);
}

TEST(SolarAccessCache, AnswersAsAFreshCacheAfterEveryChange) {
    TSolarAccessCache Warm;
    const THorizonProfile City = CitySkyline();
    Warm.Prepare(Berlin.Site, CivilClock(Berlin, 2025), nullptr);
    Warm.SetProfile(City);
    const TSolarAccess First = Warm.Evaluate({35, 180, 0.2});

    // A new tilt, a new facing and a new albedo on the same sky and profile.
    for (const TSurface& S :
         {TSurface{50, 180, 0.2}, TSurface{50, 120, 0.2}, TSurface{50, 120, 0.6}})
        ExpectSame(Warm.Evaluate(S), Cold(Berlin, 2025, City, S), "surface");
    // Another albedo moves the best surface's year.
    EXPECT_NE(Warm.Evaluate({35, 180, 0.6}).BestUnshaded, First.BestUnshaded);

    // Another profile: the shade, the sun hours.
    const THorizonProfile Block = CitySkyline(90, 270);
    Warm.SetProfile(Block);
    const TSolarAccess Blocked = Warm.Evaluate({35, 180, 0.2});
    ExpectSame(Blocked, Cold(Berlin, 2025, Block, {35, 180, 0.2}), "profile");
    EXPECT_LT(Blocked.Year.SunHours, First.Year.SunHours);

    // Another year, another site.
    Warm.Prepare(Berlin.Site, CivilClock(Berlin, 2024), nullptr);
    ExpectSame(Warm.Evaluate({35, 180, 0.2}), Cold(Berlin, 2024, Block, {35, 180, 0.2}), "year");
    Warm.Prepare(Sydney.Site, CivilClock(Sydney, 2024), nullptr);
    ExpectSame(Warm.Evaluate({35, 0, 0.2}), Cold(Sydney, 2024, Block, {35, 0, 0.2}), "site");
}

}  // namespace
