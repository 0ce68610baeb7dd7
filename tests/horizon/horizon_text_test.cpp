// SPDX-License-Identifier: GPL-3.0-or-later
// Reading horizon texts in both formats, every bad line with its message, and writing them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "horizon/HorizonText.h"
#include "tests/horizon/ProfilePoints.h"

namespace {

// Reads the whole file in binary mode, so its line ends, CRLF included, reach the reader exactly
// as they are stored.
std::string FileText(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

// Each text must read with no error, giving exactly the listed points. The cases cover several
// things: mixed separators (space, comma, semicolon, tab, with spaces around them), comment and
// blank lines, a single header line, a byte-order mark with CRLF, a leading plus sign, exponents,
// a missing final line end and a repeated identical point.
TEST(HorizonText, GoodTextsInTheProgramsOwnFormat) {
    struct TCase {
        const char* Text;
        TPoints Points;
    };
    // Worked case: "270 1e1\n360 0\n90 .5" gives {0,0},{90,0.5},{270,10}. 1e1 is read as 10, 360
    // becomes 0 (north) and the points come out sorted by azimuth.
    const TCase Cases[] = {
        {"0 5\n90 10\n", {{0, 5}, {90, 10}}},
        {"0,5\n90;10\n180\t2.5\n270 , 1\n300\t;\t3\n",
         {{0, 5}, {90, 10}, {180, 2.5}, {270, 1}, {300, 3}}},
        {"# surveyed 2027-03-01, corrected for declination\n\nAzimuth (deg), Elevation (deg)\n"
         "  10   4   # the oak\n\n20 6\n# end\n",
         {{10, 4}, {20, 6}}},
        {"\xEF\xBB\xBF"
         "azimuth;elevation\r\n0;1\r\n+180;-2.5\r\n",
         {{0, 1}, {180, -2.5}}},
        {"270 1e1\n360 0\n90 .5\n", {{0, 0}, {90, 0.5}, {270, 10}}},     // sorted; 360 is north
        {"Höhe über Horizont\n45 90\n135 -90", {{45, 90}, {135, -90}}},  // no line end at the end
        {"10 3\n10 3\n", {{10, 3}}},  // the same point twice counts once
    };
    // The name "sky.txt" only prefixes messages; with no error, the points are compared through
    // PointsOf.
    for (const TCase& Case : Cases) {
        const THorizonRead Read = ReadHorizonText(Case.Text, "sky.txt");
        EXPECT_EQ(Read.Error, "") << Case.Text;
        EXPECT_EQ(PointsOf(Read.Profile), Case.Points) << Case.Text;
    }
}

// Each message starts with the text's name, then ":n" for the 1-based line at fault when there is
// one. The profile must stay empty on any error, so no partly read points are kept.
TEST(HorizonText, BadTextsAndTheirMessages) {
    struct TCase {
        const char* Text;
        const char* Error;
    };
    // "1,5;2,5" is split at both comma and semicolon into 4 values. Only a line with no number may
    // be the header, and only before the first point. 0 and 360 both count as north, so together
    // they clash like a repeated azimuth.
    const TCase Cases[] = {
        {"", "sky.txt: no points: each line should be an azimuth and an elevation in degrees"},
        {"# nothing\n\nazimuth elevation\n",
         "sky.txt: no points: each line should be an azimuth and an elevation in degrees"},
        {"0 5\n400.5 5\n", "sky.txt:2: azimuth 400.5 is outside 0 to 360"},
        {"-1 5\n", "sky.txt:1: azimuth -1 is outside 0 to 360"},
        {"10 95\n", "sky.txt:1: elevation 95 is outside -90 to 90"},
        {"10 -90.5\n", "sky.txt:1: elevation -90.5 is outside -90 to 90"},
        {"nan 5\n", "sky.txt:1: azimuth \"nan\" is not a finite number"},
        {"10 inf\n", "sky.txt:1: elevation \"inf\" is not a finite number"},
        {"10 1e999\n", "sky.txt:1: elevation \"1e999\" is not a finite number"},
        {"10 abc\n", "sky.txt:1: elevation \"abc\" is not a number"},
        {"0 1\n20 5x\n", "sky.txt:2: elevation \"5x\" is not a number"},
        {"10\n", "sky.txt:1: an azimuth without an elevation"},
        {"10 20 30\n", "sky.txt:1: 3 values where an azimuth and an elevation belong"},
        {"1,5;2,5\n",
         "sky.txt:1: 4 values where an azimuth and an elevation belong"},  // decimal commas
        {"10,,5\n", "sky.txt:1: an empty value between two separators"},
        {"10 5,\n", "sky.txt:1: an empty value between two separators"},
        {"az el\n10 5\nfoo bar\n",
         "sky.txt:3: \"foo bar\" is not an azimuth and an elevation (one header line is allowed, "
         "before the points)"},
        {"az el\nmore words\n10 5\n",
         "sky.txt:2: \"more words\" is not an azimuth and an elevation (one header line is "
         "allowed, before the points)"},
        {"10.5.3 4\n", "sky.txt:1: \"10.5.3 4\" is not an azimuth and an elevation"},
        // A typo in the first point is not a header: only a line with no number may be one.
        {"O 5\n10 5\n", "sky.txt:1: \"O 5\" is not an azimuth and an elevation"},
        {"0x10 5\n20 5\n", "sky.txt:1: \"0x10 5\" is not an azimuth and an elevation"},
        {"10 5\n\x01\x02\n", "sky.txt:2: \"\\x01\\x02\" is not an azimuth and an elevation"},
        {"10,5\n20,1\n10,6\n",
         "sky.txt:3: compass azimuth 10 is given twice, with elevations 5 and 6 (the first on "
         "line 1)"},
        {"0 5\n360 6\n",
         "sky.txt:2: north is given twice, with elevations 5 and 6 (the first on "
         "line 1)"},
        {"{\"outputs\": {\"horizon_profile\": []}}",
         "sky.txt: JSON is not read; save the horizon profile as text (PVGIS: its csv output)"},
    };
    // The empty profile is checked for every case, not only the error text.
    for (const TCase& Case : Cases) {
        const THorizonRead Read = ReadHorizonText(Case.Text, "sky.txt");
        EXPECT_EQ(Read.Error, Case.Error) << Case.Text;
        EXPECT_TRUE(Read.Profile.IsEmpty()) << Case.Text;
    }
    // A long bad line is quoted in part.
    const std::string Long = "0 1\n" + std::string(100, 'x') + "\n";
    // A bad line longer than the quote limit is shown as its first 60 bytes followed by "...".
    EXPECT_EQ(ReadHorizonText(Long, "sky.txt").Error,
              "sky.txt:2: \"" + std::string(60, 'x') +
                  "...\" is not an azimuth and an elevation (one header line is allowed, before "
                  "the points)");
}

// The export is recognized by its content, since the name "download" gives no hint. Its A column
// runs from south with west positive, so compass = A + 180: A -90 becomes 90 (east) with 13.0.
TEST(HorizonText, APvgisExportIsToldByItsContentAndTurnedToCompassAzimuths) {
    // The csv download of the PV tool's horizon page, with its line ends, under any name.
    const THorizonRead Read =
        ReadHorizonText(FileText(HELIVAR_HORIZON_DATA "/pvgis_horizon.csv"), "download");
    ASSERT_EQ(Read.Error, "");
    const std::vector<THorizonPoint>& Points = Read.Profile.Points();
    // 49 rows from A = -180 to 180, every 7.5 degrees; -180 and 180 are both north.
    ASSERT_EQ(Points.size(), 48u);
    // Multiples of 7.5 are exact in double, so exact equality is expected here.
    for (size_t I = 0; I < Points.size(); ++I) EXPECT_EQ(Points[I].Azimuth, 7.5 * double(I));
    // Rows of the file: A -180 (north) 6.0, -90 (east) 13.0, 0 (south) 6.0, 90 (west) 0.0,
    // 172.5 (north-north-west) 6.1.
    EXPECT_EQ(Read.Profile.ElevationAt(0), 6.0);
    EXPECT_EQ(Read.Profile.ElevationAt(90), 13.0);
    EXPECT_EQ(Read.Profile.ElevationAt(180), 6.0);
    EXPECT_EQ(Read.Profile.ElevationAt(270), 0.0);
    EXPECT_EQ(Read.Profile.ElevationAt(352.5), 6.1);
}

TEST(HorizonText, BadPvgisExports) {
    const std::string Head = "Latitude (deg.): 47.250\nLongitude (deg.): 11.400\n\nA\tH_hor\n";
    struct TCase {
        std::string Text;
        std::string Error;
    };
    const TCase Cases[] = {
        {Head + "-180\t1\n200\t2\n", "x.csv:6: A 200 is outside -180 to 180"},
        {Head + "-180\t1\n0\t95\n", "x.csv:6: elevation 95 is outside -90 to 90"},
        {Head + "-180\t1\n0\n", "x.csv:6: the table has 2 columns, this row 1"},
        {Head + "-180,0;16,8\n", "x.csv:5: the table has 2 columns, this row 4"},
        {Head + "-180\tx\n", "x.csv:5: H_hor \"x\" is not a number"},
        {Head + "inf\t1\n", "x.csv:5: A \"inf\" is not a finite number"},
        {Head + "-180\t3\n180\t4\n",
         "x.csv:6: north is given twice, with elevations 3 and 4 (the first on line 5)"},
        {Head + "\n\nH_hor: Horizon height (degree)\n",
         "x.csv: no points: each line should be an azimuth and "
         "an elevation in degrees"},
        {Head + "-180\t3\n\nH_hor: Horizon height (degree)\n0\t5\n",
         "x.csv:8: a table row after the end of the table"},
        {Head + "-180\t3\n\nA: Azimuth (0 = N, 90 = E) (degree)\n",
         "x.csv:7: column A is not counted from south with west positive, the only PVGIS "
         "azimuth this program knows"},
    };
    for (const TCase& Case : Cases) {
        const THorizonRead Read = ReadHorizonText(Case.Text, "x.csv");
        EXPECT_EQ(Read.Error, Case.Error) << Case.Text;
        EXPECT_TRUE(Read.Profile.IsEmpty()) << Case.Text;
    }
    // The program's own format with a PVGIS column header further down is its own format.
    EXPECT_EQ(ReadHorizonText("10 5\nA H_hor\n", "x.csv").Error,
              "x.csv:2: \"A H_hor\" is not an azimuth and an elevation (one header line is "
              "allowed, before the points)");
}

// The inputs sit at the edges of double precision: -0.0, 1e-07, just below 90 and just below 360.
// The writer must print enough digits for each to read back to the same double. 359.99999999999994
// must stay below 360 and not fold to north.
TEST(HorizonText, WrittenProfilesReadBackExactly) {
    const THorizonRead Original = ReadHorizonText(
        "0 0.1\n33.333333333333336 -0.0\n90 1e-07\n200.5 89.99999999999999\n"
        "359.99999999999994 -45\n",
        "drawn");
    ASSERT_EQ(Original.Error, "");
    const std::string Text = WriteHorizonText(Original.Profile);
    // The written text opens with a "# " comment line, which the reader skips.
    EXPECT_EQ(Text.substr(0, 2), "# ");
    const THorizonRead Again = ReadHorizonText(Text, "saved");
    ASSERT_EQ(Again.Error, "");
    EXPECT_EQ(PointsOf(Again.Profile), PointsOf(Original.Profile));
    // Writing the re-read profile gives the same text again, so save and load are stable.
    EXPECT_EQ(WriteHorizonText(Again.Profile), Text);
}

}  // namespace
