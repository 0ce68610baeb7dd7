// SPDX-License-Identifier: GPL-3.0-or-later
// Looking zones up: fixed offsets the project parses, IANA names of the system's zone data, and
// the near names offered for a name that is not there.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "clock/ChartClock.h"
#include "clock/FixedOffset.h"
#include "clock/ZoneNames.h"
#include "tests/clock/ClockTestSupport.h"

namespace {

TEST(ZoneLookup, FixedOffsets) {
    const std::pair<const char*, int32_t> Good[] = {
        {"UTC+05:30", 19800}, {"UTC-03:00", -10800}, {"UTC+5", 18000}, {"utc-3", -10800},
        {"UTC+14:00", 50400}, {"UTC-14", -50400},    {"UTC+00:00", 0}, {"UTC-0", 0},
        {"UTC+12:45", 45900}, {"UTC+09:59", 35940},
    };
    for (const auto& [Text, Offset] : Good) EXPECT_EQ(ParseFixedOffset(Text), Offset) << Text;

    const char* Bad[] = {
        "UTC+15",  "UTC+14:30",  "UTC+14:01", "UTC+05:60", "UTC+5:3", "UTC+0530",  "UTC+",
        "UTC+123", "UTC+05:30x", "UTC+05:",   "UTC+-5",    "UTC+ 5",  "UTC+05.30", "UTC+٥"};
    for (const char* Text : Bad) {
        EXPECT_EQ(ParseFixedOffset(Text), std::nullopt) << Text;
        const TZoneLookup Found = LookUpZone(Text);
        EXPECT_FALSE(Found.Zone) << Text;
        EXPECT_NE(Found.Error.find(Text), std::string::npos) << Found.Error;
        EXPECT_NE(Found.Error.find("UTC-14:00 to UTC+14:00"), std::string::npos) << Found.Error;
    }
    // The corner names an offset one way, however it was written.
    const TZoneLookup Kolkata = LookUpZone("utc+5:30");
    ASSERT_TRUE(Kolkata.Zone);
    EXPECT_EQ(Kolkata.Zone->Name(), "UTC+05:30");
    EXPECT_TRUE(Kolkata.Zone->IsFixedOffset());
    EXPECT_EQ(LookUpZone("UTC-0").Zone->Name(), "UTC+00:00");
}

TEST(ZoneLookup, NamesOfTheSystemsZoneData) {
    for (const char* Name : {"Europe/Berlin", "Asia/Kolkata", "Asia/Calcutta", "UTC",
                             "America/Argentina/Buenos_Aires", "Etc/GMT-8"}) {
        const TZoneLookup Found = LookUpZone(Name);
        ASSERT_TRUE(Found.Zone) << Name << ": " << Found.Error;
        EXPECT_EQ(Found.Zone->Name(), Name);
        EXPECT_FALSE(Found.Zone->IsFixedOffset());
    }
    const std::vector<std::string>& All = AllZoneNames();
    EXPECT_GT(All.size(), 400u);
    EXPECT_TRUE(std::is_sorted(All.begin(), All.end()));
    EXPECT_TRUE(std::binary_search(All.begin(), All.end(), "Asia/Calcutta"));  // a link
    EXPECT_TRUE(std::binary_search(All.begin(), All.end(), "Australia/Adelaide"));
}

// What is typed in the window's dialog and after --zone: blanks around it dropped, "UTC" in any
// case, fixed offsets as above.
TEST(ZoneLookup, BlanksAroundANameAndUtcInAnyCase) {
    const std::pair<const char*, const char*> Cases[] = {
        {" Africa/Johannesburg ", "Africa/Johannesburg"},
        {"\tEurope/Berlin", "Europe/Berlin"},
        {"utc", "UTC"},
        {" Utc\t", "UTC"},
        {"UTC", "UTC"},
        {" utc+05:30 ", "UTC+05:30"},
    };
    for (const auto& [Text, Name] : Cases) {
        const TZoneLookup Found = LookUpZone(Text);
        ASSERT_TRUE(Found.Zone) << '"' << Text << "\": " << Found.Error;
        EXPECT_EQ(Found.Zone->Name(), Name) << Text;
    }
    // UTC keeps no daylight saving time: noon of a summer day is at offset 0.
    const TChartClock Utc(*LookUpZone("utc").Zone, 2027, TClockKind::Civil);
    EXPECT_EQ(Utc.OffsetAt(1813924800), 0);  // 2027-06-25T12:00:00Z
    EXPECT_EQ(Utc.Abbreviation(), "UTC");
    for (const char* Text : {" ", "\t \t", "u tc", "utc utc"}) {
        const TZoneLookup Found = LookUpZone(Text);
        EXPECT_FALSE(Found.Zone) << '"' << Text << '"';
        EXPECT_FALSE(Found.DataUnreadable) << Text;
    }
}

TEST(ZoneLookup, UnknownNamesGetNearNames) {
    struct TCase {
        const char* Text;
        const char* First;  // the best suggestion
    };
    const TCase Cases[] = {
        {"Europe/Berln", "Europe/Berlin"}, {"europe/berlin", "Europe/Berlin"},
        {"Berlin", "Europe/Berlin"},       {"new york", "America/New_York"},
        {"Asia/Kolkatta", "Asia/Kolkata"}, {"Adelaide", "Australia/Adelaide"},
        {"Dublni", "Europe/Dublin"},
    };
    for (const TCase& C : Cases) {
        const TZoneLookup Found = LookUpZone(C.Text);
        EXPECT_FALSE(Found.Zone) << C.Text;
        EXPECT_EQ(Found.Error, std::string("unknown time zone: ") + C.Text);
        ASSERT_FALSE(Found.NearNames.empty()) << C.Text;
        EXPECT_EQ(Found.NearNames.front(), C.First) << C.Text;
        EXPECT_LE(Found.NearNames.size(), 5u);
    }
    // Nothing like it: no suggestions, still a clear message. Paths are not zone names.
    for (const char* Text : {"Qqqqqqqqqqqqqqqq", "../../etc/passwd", "/etc/localtime",
                             "Europe/../Europe/Berlin", ""}) {
        const TZoneLookup Found = LookUpZone(Text);
        EXPECT_FALSE(Found.Zone) << Text;
        EXPECT_FALSE(Found.Error.empty()) << Text;
    }
    EXPECT_TRUE(LookUpZone("Qqqqqqqqqqqqqqqq").NearNames.empty());
}

TEST(ZoneLookup, ReadsTheZoneIndex) {
    char Folder[] = "/tmp/helivar-zones-XXXXXX";
    ASSERT_NE(mkdtemp(Folder), nullptr);
    const std::string Path = std::string(Folder) + "/tzdata.zi";
    {
        std::ofstream Out(Path);
        Out << "# version test\nR E 1981 ma - Mar lastSu 1u 1 S\n"
               "Z Europe/Berlin 0:53:28 - LMT 1893 Ap\n1 E CE%sT\n"
               "Z Asia/Kolkata 5:53:28 - LMT 1854 Jun 28\n5:30 - IST\n"
               "L Asia/Kolkata Asia/Calcutta\nL Europe/Berlin Arctic/Longyearbyen\n";
    }
    const std::vector<std::string> Expected = {"Arctic/Longyearbyen", "Asia/Calcutta",
                                               "Asia/Kolkata", "Europe/Berlin"};
    EXPECT_EQ(ReadZoneIndex(Path), Expected);
    EXPECT_TRUE(ReadZoneIndex(std::string(Folder) + "/missing.zi").empty());
    // A pipe in its place is no index, and nothing waits for its writer.
    const std::string Pipe = std::string(Folder) + "/pipe.zi";
    ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0);
    EXPECT_TRUE(ReadZoneIndex(Pipe).empty());
    std::remove(Pipe.c_str());
    std::remove(Path.c_str());
    rmdir(Folder);
}

}  // namespace
