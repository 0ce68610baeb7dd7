// SPDX-License-Identifier: GPL-3.0-or-later
// The sun-hours solver against a scan of every second of the day, on a table of skylines, and
// against the textbook's closed form where the skyline is level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "horizon/HorizonProfile.h"
#include "horizon/SunHours.h"
#include "tests/horizon/TextbookSun.h"

namespace {

THorizonProfile Profile(const std::vector<THorizonPoint>& Points) {
    THorizonProfileBuild Build = BuildHorizonProfile(Points);
    EXPECT_EQ(Build.Error, "");
    return Build.Profile;
}

// What a scan at every whole second sees: the runs of seconds at which the sun stands above the
// skyline, each as its first and its last second.
std::vector<TSunInterval> ScanEverySecond(const TSunTrack& Track, double From, double To,
                                          const THorizonProfile& Skyline) {
    std::vector<TSunInterval> Runs;
    bool Shining = false;
    for (double T = std::ceil(From); T <= To; T += 1) {
        const TTrackSample Sun = Track(T);
        const bool Shines = Sun.Elevation > Skyline.ElevationAt(Sun.Azimuth);
        if (Shines && !Shining) Runs.push_back({T, T});
        if (Shines) Runs.back().End = T;
        Shining = Shines;
    }
    return Runs;
}

// The solver's stretches are the scan's runs: each starts at most a second before its run's
// first second and ends at most a second after its last (plus the solver's own tolerance).
void ExpectLikeScan(const TSunHours& Hours, const std::vector<TSunInterval>& Runs) {
    const double Slack = TSunHoursSettings{}.Tolerance;
    ASSERT_EQ(Hours.Intervals.size(), Runs.size());
    double Sum = 0;
    for (size_t I = 0; I < Runs.size(); ++I) {
        const TSunInterval& Got = Hours.Intervals[I];
        EXPECT_GT(Got.Start, Runs[I].Start - 1) << "stretch " << I;
        EXPECT_LE(Got.Start, Runs[I].Start + Slack) << "stretch " << I;
        EXPECT_GE(Got.End, Runs[I].End - Slack) << "stretch " << I;
        EXPECT_LT(Got.End, Runs[I].End + 1) << "stretch " << I;
        Sum += Got.End - Got.Start;
    }
    EXPECT_NEAR(Hours.SunSeconds, Sum, 1e-6);
    if (!Runs.empty()) {
        EXPECT_NEAR(Hours.FirstSun(), Runs.front().Start, 1);
        EXPECT_NEAR(Hours.LastSun(), Runs.back().End, 1);
    }
}

struct TSkylineCase {
    const char* Name;
    double Latitude;
    double Declination;
    std::vector<THorizonPoint> Points;
    int Stretches;           // how many the geometry gives; -1 where the scan alone says
    double LevelWall = NAN;  // for a level skyline: its elevation, for the closed form
};

const std::vector<TSkylineCase> SkylineCases = {
    {"a level wall of 10 degrees", 51, 23.44, {{0, 10}, {90, 10}, {180, 10}, {270, 10}}, 1, 10},
    {"a wall in the west only", 51, 23.44, {{0, 0}, {200, 0}, {210, 20}, {330, 20}, {340, 0}}, 1},
    {"a narrow gap in a high wall", 51, 23.44, {{0, 30}, {69, 30}, {70, 5}, {71, 30}}, 2},
    {"a wall above the sun all day", 51, 23.44, {{0, 70}}, 0},
    // The noon sun (17.5 degrees) clears the wall by 0.005 degrees for about eight minutes,
    // between two instants of the grid.
    {"a level wall the noon sun clears by a hair", 51, -21.5, {{0, 17.495}}, 1, 17.495},
    // A skyline rising from 8 degrees in the east to 28 in the west: the margin peaks at
    // 0.002 degrees before noon, where neither the sun nor the skyline turns.
    {"a sloping skyline the sun clears for minutes before noon",
     51,
     -21.5,
     {{90, 8.045}, {270, 28.045}},
     1},
    {"polar day over a level skyline below the horizon", 75, 20, {{0, -1}}, 1},
    {"polar day, the midnight sun behind a ridge in the north",
     75,
     20,
     {{0, 8}, {60, 8}, {90, 0}, {270, 0}, {300, 8}},
     1},
    {"polar night", 75, -20, {{0, 0}}, 0},
    {"a southern winter sun behind a block in the north",
     -35,
     20,
     {{0, 40}, {20, 40}, {25, 0}, {335, 0}, {340, 40}},
     2},
    {"a tropical sun turning back in azimuth across a jagged skyline",
     10,
     20,
     {{0, 10}, {65, 10}, {71.5, 10}, {72, 40}, {72.4, 25}, {72.8, 40}, {80, 10}},
     -1},
    // At 10 N in June the sun's azimuth turns back at 72.590 degrees a little before 8 in the
    // morning; it passes the bottom of this notch four minutes before and after.
    {"a notch at the azimuth where a tropical sun turns back",
     10,
     20,
     {{0, 60}, {72.585, 60}, {72.5869, 20}, {72.5888, 60}},
     3},
    {"a sun passing the zenith", 20, 20, {{0, 5}, {90, 60}, {100, 3}, {180, 20}, {270, 8}}, -1},
};

TEST(SunHours, AgreesWithAScanOfEverySecond) {
    for (const TSkylineCase& Case : SkylineCases) {
        SCOPED_TRACE(Case.Name);
        const TTextbookSun Sun{Case.Latitude, Case.Declination};
        double From = 0, To = 0;
        Sun.UpInterval(From, To);
        const THorizonProfile Skyline = Profile(Case.Points);
        const TSunHours Hours = SolveSunHours(Sun.Track(), From, To, Skyline);
        const std::vector<TSunInterval> Runs = ScanEverySecond(Sun.Track(), From, To, Skyline);
        ExpectLikeScan(Hours, Runs);
        if (Case.Stretches >= 0) {
            EXPECT_EQ(int(Hours.Intervals.size()), Case.Stretches);
        }
        if (!std::isnan(Case.LevelWall)) {
            double Rise = 0, Set = 0;
            ASSERT_TRUE(Sun.CrossesElevation(Case.LevelWall, Rise, Set));
            EXPECT_NEAR(Hours.FirstSun(), Rise, 0.02);
            EXPECT_NEAR(Hours.LastSun(), Set, 0.02);
        }
    }
}

TEST(SunHours, NoProfileGivesTheWholeDayWithoutAskingTheSun) {
    const TSunTrack Untouchable = [](double) -> TTrackSample {
        ADD_FAILURE() << "the track was asked";
        return {};
    };
    // Berlin-like midsummer from the closed form, and a polar day.
    double Rise = 0, Set = 0;
    ASSERT_TRUE((TTextbookSun{51, 23.44}.CrossesElevation(0, Rise, Set)));
    for (const auto& [From, To] : {std::pair{Rise, Set}, std::pair{0.0, 86400.0}}) {
        const TSunHours Hours = SolveSunHours(Untouchable, From, To, THorizonProfile{});
        ASSERT_EQ(Hours.Intervals.size(), 1u);
        EXPECT_EQ(Hours.FirstSun(), From);
        EXPECT_EQ(Hours.LastSun(), To);
        EXPECT_EQ(Hours.SunSeconds, To - From);
    }
    EXPECT_NEAR(Set - Rise, 16.3 * 3600, 0.1 * 3600);  // the textbook's day at 51 N in June
}

TEST(SunHours, NoDayNoSun) {
    const TTextbookSun Sun{51, 0};
    const THorizonProfile Skyline = Profile({{0, 0}});
    for (const auto& [From, To] :
         {std::pair{43200.0, 43200.0}, std::pair{50000.0, 40000.0}, std::pair{double(NAN), 50000.0},
          std::pair{40000.0, double(INFINITY)}}) {
        const TSunHours Hours = SolveSunHours(Sun.Track(), From, To, Skyline);
        EXPECT_FALSE(Hours.Shines());
        EXPECT_EQ(Hours.SunSeconds, 0);
    }
}

TEST(SunHours, ANarrowGapLetsTheSunThroughForMinutes) {
    const TTextbookSun Sun{51, 23.44};
    double From = 0, To = 0;
    Sun.UpInterval(From, To);
    const THorizonProfile Skyline = Profile({{0, 30}, {69, 30}, {70, 5}, {71, 30}});
    const TSunHours Hours = SolveSunHours(Sun.Track(), From, To, Skyline);
    ASSERT_EQ(Hours.Intervals.size(), 2u);
    const double Gap = Hours.Intervals[0].End - Hours.Intervals[0].Start;
    EXPECT_GT(Gap, 60);
    EXPECT_LT(Gap, 600);
    // Through the gap long before the sun clears the wall.
    EXPECT_GT(Hours.Intervals[1].Start - Hours.Intervals[0].End, 1800);
}

// A skyline of 48 points, one every 7.5 degrees, as the EU's PV tool gives it: hills of 0 to 20
// degrees with a few sharp peaks and notches.
THorizonProfile RuggedSkyline() {
    std::vector<THorizonPoint> Points;
    for (int I = 0; I < 48; ++I) {
        const double A = 7.5 * I;
        const double Rad = A * 3.14159265358979 / 180;
        double E = 8 + 6 * std::sin(3 * Rad) + 4 * std::cos(7 * Rad + 1);
        if (I % 11 == 3) E += 15;  // a tower
        if (I % 13 == 5) E = 0;    // a gap
        Points.push_back({A, std::fmax(E, 0.0)});
    }
    return Profile(Points);
}

TEST(SunHours, ARuggedSkylineAtEveryLatitudeAndSeason) {
    const THorizonProfile Skyline = RuggedSkyline();
    for (const double Latitude : {-66.0, -50.0, -23.0, 0.0, 12.0, 35.0, 51.0, 62.0, 70.0}) {
        for (const double Declination : {-23.44, -12.0, 0.0, 12.0, 23.44}) {
            SCOPED_TRACE("latitude " + std::to_string(Latitude) + ", declination " +
                         std::to_string(Declination));
            const TTextbookSun Sun{Latitude, Declination};
            double From = 0, To = 0;
            Sun.UpInterval(From, To);
            const TSunHours Hours = SolveSunHours(Sun.Track(), From, To, Skyline);
            ExpectLikeScan(Hours, ScanEverySecond(Sun.Track(), From, To, Skyline));
        }
    }
}

}  // namespace

namespace {

TEST(SunHours, ATrackThatIsNoSunStillEnds) {
    const THorizonProfile Skyline = RuggedSkyline();
    // A failing track: no sun at all.
    const TSunTrack Failing = [](double) { return TTrackSample{NAN, NAN}; };
    EXPECT_FALSE(SolveSunHours(Failing, 20000, 60000, Skyline).Shines());

    // Noise: sunshine comes and goes at random, and the search must still end, with ordered
    // stretches inside the day.
    uint64_t State = 12345;
    const TSunTrack Noise = [&State](double) {
        State = State * 6364136223846793005u + 1442695040888963407u;
        const double U = double(State >> 11) / 9007199254740992.0;
        return TTrackSample{60 * U - 10, 360 * U};
    };
    const TSunHours Hours = SolveSunHours(Noise, 20000, 60000, Skyline);
    EXPECT_LE(Hours.TrackEvaluations, 1000000 + 1000);
    double Last = 20000;
    for (const TSunInterval& Stretch : Hours.Intervals) {
        EXPECT_GE(Stretch.Start, Last);
        EXPECT_GT(Stretch.End, Stretch.Start);
        Last = Stretch.End;
    }
    EXPECT_LE(Last, 60000);
}

}  // namespace
