// SPDX-License-Identifier: GPL-3.0-or-later
// Reading weather files: the hours, the convention of the hour that ends at the row's hour, and
// every fault as one line naming the file and the line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>

#include "irradiance/WeatherFile.h"
#include "tests/irradiance/WeatherFixture.h"

namespace {

// Header lines of an EPW text before its first hour row; LineOf and WithLine both count from here,
// and the reader's own error quotes the same 8.
constexpr size_t HeaderLines = 8;

// The EPW text of a quiet year with the data line of hour Index (0 for the first) replaced.
std::string WithLine(size_t Index, const std::string& Line) {
    std::string Text = EpwText(QuietYear());
    size_t From = 0;
    for (size_t I = 0; I < HeaderLines + Index; ++I) From = Text.find('\n', From) + 1;
    // The row ends at its '\r', so the replacement keeps the row's "\r\n" ending and leaves every
    // other line as it was.
    const size_t End = Text.find('\r', From);
    return Text.replace(From, End - From, Line);
}

// Builds an 18-field row with fixed filler; Irradiation supplies fields 14 to 16, which the cases
// below treat as global horizontal, direct normal and diffuse in that order. Month and day are
// printed without padding, so for January the day sits at index 7, which one case overwrites.
std::string DataLine(int Month, int Day, int Hour, const std::string& Irradiation) {
    return "2019," + std::to_string(Month) + "," + std::to_string(Day) + "," +
           std::to_string(Hour) + ",60,A7,5.0,1.0,80,101000,0,0,300," + Irradiation + ",0,0";
}

std::string LineOf(size_t Index) {
    return std::to_string(HeaderLines + 1 + Index);
}

TEST(WeatherText, ReadsLocationAndHours) {
    std::vector<TPlainWeatherHour> Hours = QuietYear();
    // Index 24 * 31 + 12 skips January's 744 rows and hours 1 to 12 of 1 February; the values
    // after the hour are global, direct and diffuse.
    Hours[24 * 31 + 12] = {2, 1, 13, 400, 650.5, 90};  // 1 February, 12:00 to 13:00
    const TWeatherRead Read = ReadWeatherText(EpwText(Hours, -33.95, 151.18, 10), "syd.epw");
    ASSERT_TRUE(Read.Weather) << Read.Error;
    EXPECT_EQ(Read.Warning, "");
    const TWeatherYear& W = *Read.Weather;
    EXPECT_EQ(W.Location.City, "Testville");
    EXPECT_EQ(W.Location.Country, "DEU");
    EXPECT_EQ(W.Location.Wmo, "103840");
    EXPECT_DOUBLE_EQ(W.Location.Latitude, -33.95);
    EXPECT_DOUBLE_EQ(W.Location.Longitude, 151.18);
    EXPECT_DOUBLE_EQ(W.Location.TimeZoneHours, 10);
    EXPECT_DOUBLE_EQ(W.Location.Elevation, 34);
    ASSERT_EQ(W.Hours.size(), 8760u);
    EXPECT_FALSE(W.HasLeapDay);
    const TWeatherHour& H = W.Hours[24 * 31 + 12];
    EXPECT_EQ(H.Month, 2);
    EXPECT_EQ(H.Day, 1);
    // Hour 13 ends at 13:00: its middle is 12:30.
    EXPECT_DOUBLE_EQ(H.MiddleSecond, 12.5 * 3600);
    EXPECT_DOUBLE_EQ(H.Global, 400);
    EXPECT_DOUBLE_EQ(H.Direct, 650.5);
    EXPECT_DOUBLE_EQ(H.Diffuse, 90);
    // MiddleSecond counts from the row's own midnight: hour 1 gives 0.5 h = 1800 s, and 31
    // December's hour 24 gives 23.5 h, not a second of the year.
    EXPECT_DOUBLE_EQ(W.Hours.front().MiddleSecond, 1800);
    EXPECT_DOUBLE_EQ(W.Hours.back().MiddleSecond, 23.5 * 3600);
}

TEST(WeatherText, LeapDayIsRead) {
    const std::vector<TPlainWeatherHour> Hours = QuietYear();
    // 24 * 59 rows cover January and 1 to 28 February; the 24 rows of 29 February go between them
    // and March, giving 366 * 24 = 8784 hours.
    std::vector<TPlainWeatherHour> Leap(Hours.begin(), Hours.begin() + 24 * 59);
    for (int H = 1; H <= 24; ++H) Leap.push_back({2, 29, H, 0, 0, 0});
    Leap.insert(Leap.end(), Hours.begin() + 24 * 59, Hours.end());
    const TWeatherRead Read = ReadWeatherText(EpwText(Leap), "leap.epw");
    ASSERT_TRUE(Read.Weather) << Read.Error;
    EXPECT_TRUE(Read.Weather->HasLeapDay);
    EXPECT_EQ(Read.Weather->Hours.size(), 8784u);
}

TEST(WeatherText, MissingValuesUpToOnePercentAreZero) {
    const double Blank = std::nan("");
    std::vector<TPlainWeatherHour> Hours = QuietYear();
    for (int I = 0; I < 87; ++I) {  // 87 of 8760 hours: under 1 %
        TPlainWeatherHour& H = Hours[100 + I];
        (I % 2 ? H.Dni : H.Dhi) = I % 3 ? 9999 : Blank;
        H.Ghi = 200;
    }
    const TWeatherRead Read = ReadWeatherText(EpwText(Hours), "gaps.epw");
    ASSERT_TRUE(Read.Weather) << Read.Error;
    // One limit separates the two reads: 1 % of 8760 is 87.6, so 87 missing hours give a warning
    // and 88 an error.
    EXPECT_EQ(Read.Weather->MissingHours, 87);
    EXPECT_EQ(Read.Warning, "gaps.epw: 87 hours with missing values, counted as 0 (first at line " +
                                LineOf(100) + ")");
    EXPECT_EQ(Read.Weather->Hours[100].Diffuse, 0);
    EXPECT_EQ(Read.Weather->Hours[100].Global, 200);

    Hours[5000].Ghi = 9999;  // the 88th: more than 1 %
    const TWeatherRead TooMany = ReadWeatherText(EpwText(Hours), "gaps.epw");
    EXPECT_FALSE(TooMany.Weather);
    EXPECT_EQ(TooMany.Error,
              "gaps.epw:" + LineOf(100) + ": missing values in 88 of 8760 hours (more than 1 %)");
}

TEST(WeatherText, EveryFaultIsOneLineWithTheFileAndLine) {
    struct TCase {
        std::string Text;
        std::string Error;
    };
    const std::string Short =
        EpwText(QuietYear()).substr(0, EpwText(QuietYear()).rfind("2019,12,31,1,"));
    std::string Long = EpwText(QuietYear());
    Long += DataLine(1, 1, 1, "0,0,0") + "\r\n";
    // Row index 3 is 1 January hour 4: writing hour 3 there repeats the previous hour, and writing
    // hour 5 skips hour 4. Row index 30 is 2 January hour 7, and row index 744 is 1 February hour
    // 1.
    const std::vector<TCase> Cases = {
        {WithLine(3, "2019,1,1,4,60,A7,5.0,1.0"),
         "w.epw:" + LineOf(3) + ": too few fields (8, needs 16)"},
        {WithLine(3, DataLine(1, 1, 4, "0,abc,0")),
         "w.epw:" + LineOf(3) + ": direct normal is not a number: \"abc\""},
        {WithLine(3, DataLine(1, 1, 4, "0,0,0").replace(7, 1, "x")),
         "w.epw:" + LineOf(3) + ": the day is not a number: \"x\""},
        {WithLine(3, DataLine(1, 1, 4, "-3,0,0")),
         "w.epw:" + LineOf(3) + ": negative irradiance: global horizontal -3"},
        {WithLine(3, DataLine(1, 1, 3, "0,0,0")),
         "w.epw:" + LineOf(3) + ": hours out of order: 01-01 hour 3 after 01-01 hour 3"},
        {WithLine(3, DataLine(1, 1, 5, "0,0,0")),
         "w.epw:" + LineOf(3) + ": missing hour: 01-01 hour 4"},
        {WithLine(30, DataLine(1, 2, 8, "0,0,0")),
         "w.epw:" + LineOf(30) + ": missing hour: 01-02 hour 7"},
        {WithLine(3, DataLine(1, 1, 25, "0,0,0")),
         "w.epw:" + LineOf(3) + ": hour out of range (1 to 24): 25"},
        {WithLine(24 * 31, DataLine(2, 30, 1, "0,0,0")),
         "w.epw:" + LineOf(24 * 31) + ": no such date: month 2, day 30"},
        {Short, "w.epw:" + LineOf(8760 - 25) + ": fewer than 8760 hours (8736)"},
        {Long, "w.epw:" + LineOf(8760) + ": hours out of order: 01-01 hour 1 after 12-31 hour 24"},
        {"", "w.epw:1: empty, not a weather file"},
        {"DESIGN CONDITIONS,0\n",
         "w.epw:1: not a weather file: the first line is not LOCATION,..."},
        {"LOCATION,Berlin,BE,DEU\n", "w.epw:1: too few fields in LOCATION (4, needs 10)"},
        {"LOCATION,B,BE,DEU,src,1,52.5,13.4,one,34\n",
         "w.epw:1: the time zone is not a number: \"one\""},
        {"LOCATION,B,BE,DEU,src,1,52.5,13.4,15,34\n",
         "w.epw:1: time zone out of range (-14 to 14 hours): 15"},
        {"LOCATION,B,BE,DEU,src,1,52.5,13.4,1,34\nDESIGN CONDITIONS,0\n",
         "w.epw:2: the header ends early (8 lines come before the hours)"},
    };
    // Every case must fail without a weather year, with exactly the expected text, on a single
    // line.
    for (const TCase& C : Cases) {
        const TWeatherRead Read = ReadWeatherText(C.Text, "w.epw");
        EXPECT_FALSE(Read.Weather) << C.Error;
        EXPECT_EQ(Read.Error, C.Error);
        EXPECT_EQ(Read.Error.find('\n'), std::string::npos);
    }
}

TEST(WeatherFile, ReadsARegularFileAndRefusesOthers) {
    const TTempFolder Folder;
    // Write returns the full path, which the read year must keep as its Name.
    const std::string Good = Folder.Write("good.epw", EpwText(QuietYear()));
    const TWeatherRead Read = ReadWeatherFile(Good);
    ASSERT_TRUE(Read.Weather) << Read.Error;
    EXPECT_EQ(Read.Weather->Name, Good);

    const std::string Pipe = (Folder.Path() / "pipe.epw").string();
    // mkfifo makes the node only; nothing in this test ever opens it for writing.
    ASSERT_EQ(::mkfifo(Pipe.c_str(), 0600), 0);
    // No writer: reading would wait for ever.
    EXPECT_EQ(ReadWeatherFile(Pipe).Error,
              Pipe + ": not a regular file (a pipe or a device): a weather file is read whole");

    // A device that never ends, reached through a link in the folder.
    const std::string Device = (Folder.Path() / "zero.epw").string();
    // The link is followed: the refusal names the link's path but judges the device behind it.
    std::filesystem::create_symlink("/dev/zero", Device);
    EXPECT_EQ(ReadWeatherFile(Device).Error,
              Device + ": not a regular file (a pipe or a device): a weather file is read whole");

    // A folder gets its own message, apart from pipes and devices.
    EXPECT_EQ(ReadWeatherFile(Folder.Path().string()).Error,
              Folder.Path().string() + ": is a folder, not a weather file");
    const std::string Nowhere = (Folder.Path() / "none.epw").string();
    // The reason after the path is the system's text for ENOENT.
    EXPECT_EQ(ReadWeatherFile(Nowhere).Error, Nowhere + ": cannot open: No such file or directory");

    const std::string Big = Folder.Write("big.epw", "");
    // resize_file extends the empty file with zero bytes to one byte past the limit; the test
    // expects a refusal for size, not a parse error about its content.
    std::filesystem::resize_file(Big, MaxWeatherFileBytes + 1);
    EXPECT_EQ(ReadWeatherFile(Big).Error, Big + ": more than 20 MB, too large for a weather file");
}

TEST(WeatherFile, PlaceFarFromTheSiteIsAWarning) {
    const TWeatherRead Read = ReadWeatherText(EpwText(QuietYear(), 52.47, 13.3, 1), "tegel.epw");
    ASSERT_TRUE(Read.Weather);
    // Both coordinates lie within 1 degree of the file's 52.47, 13.30, so there is no warning.
    EXPECT_EQ(WeatherPlaceWarning(*Read.Weather, {52.52, 13.405, 34}), "");
    // Only the longitude is far off here, and only the latitude in the next call (50.9 is 1.57
    // from 52.47); either alone is enough. The place is printed with two decimals, so 13.3 shows
    // as 13.30.
    EXPECT_EQ(WeatherPlaceWarning(*Read.Weather, {52.52, 179.9, 0}),
              "tegel.epw: the weather is for Testville (52.47, 13.30), more than 1 degree from "
              "the site");
    EXPECT_EQ(WeatherPlaceWarning(*Read.Weather, {50.9, 13.4, 0}),
              "tegel.epw: the weather is for Testville (52.47, 13.30), more than 1 degree from "
              "the site");
}

}  // namespace
