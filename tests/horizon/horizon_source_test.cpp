// SPDX-License-Identifier: GPL-3.0-or-later
// Where a horizon came from: set by what made it (its file's format, clicks on a start), and
// named for a chart's corner and a report, whatever bytes the name holds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "horizon/HorizonSketch.h"
#include "horizon/HorizonSource.h"
#include "horizon/HorizonText.h"

namespace {

TEST(HorizonSource, FilesNameTheirFormatAndClicksMarkWhatTheyChanged) {
    const THorizonRead Own = ReadHorizonText("0 5\n180 20\n", "/home/ann/site/skyline.txt");
    ASSERT_EQ(Own.Error, "");
    EXPECT_EQ(Own.Profile.Source(), (THorizonSource{THorizonOrigin::File, "skyline.txt"}));
    const THorizonRead Pvgis = ReadHorizonText(
        "Latitude (deg.): 47.250\nLongitude (deg.): 11.400\n\nA\tH_hor\n-180.0\t6.0\n0.0\t2.0\n",
        "pvgis.csv");
    ASSERT_EQ(Pvgis.Error, "");
    EXPECT_EQ(Pvgis.Profile.Source().Origin, THorizonOrigin::Pvgis);

    // Clicks on a file's horizon correct it; on none they draw one; all taken back, the start.
    THorizonSketch OnFile(Own.Profile);
    ASSERT_TRUE(OnFile.Add({90, 12}));
    EXPECT_EQ(OnFile.Profile().Source(),
              (THorizonSource{THorizonOrigin::File, "skyline.txt", true}));
    ASSERT_TRUE(OnFile.TakeBack());
    EXPECT_EQ(OnFile.Profile().Source(), Own.Profile.Source());
    THorizonSketch OnNone;
    ASSERT_TRUE(OnNone.Add({90, 12}));
    EXPECT_EQ(OnNone.Profile().Source(), (THorizonSource{THorizonOrigin::Clicks, ""}));
    // Drawing on on a drawn one is still a drawn one, not a corrected one.
    THorizonSketch Again(OnNone.Profile());
    ASSERT_TRUE(Again.Add({200, 3}));
    EXPECT_EQ(Again.Profile().Source(), (THorizonSource{THorizonOrigin::Clicks, ""}));
}

TEST(HorizonSource, TextsNameTheSourceInPrintableUtf8) {
    struct TCase {
        THorizonSource Source;
        std::string Text;
    };
    const std::vector<TCase> Cases = {
        {{THorizonOrigin::Unnamed, "x"}, ""},
        {{THorizonOrigin::File, "skyline.txt"}, "skyline.txt"},
        {{THorizonOrigin::Pvgis, "pvgis.csv"}, "PVGIS export of pvgis.csv"},
        {{THorizonOrigin::Photo, "sky.jpg"}, "traced from sky.jpg"},
        {{THorizonOrigin::Photo, "sky.jpg", true}, "traced from sky.jpg, corrected"},
        {{THorizonOrigin::Clicks, ""}, "drawn by clicks"},
        // Control characters and bytes that are not UTF-8 (a lone continuation byte, an overlong
        // slash, a surrogate) are shown as '?'; UTF-8 letters stay.
        {{THorizonOrigin::File,
          "a\nb\x7F"
          "c\x80.\xC0\xAF.\xED\xA0\x80.Z\xC3\xBCrich"},
         "a?b?c?.??.???.Z\xC3\xBCrich"},
        // Cut after 48 bytes, never inside a letter.
        {{THorizonOrigin::File, std::string(47, 'x') + "\xC3\xBC" + "tail"},
         std::string(47, 'x') + "\u2026"},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(HorizonSourceText(Case.Source), Case.Text) << Case.Source.Name;
    EXPECT_EQ(HorizonSourceText({THorizonOrigin::File, "a-long-name.txt"}, 6), "a-long\u2026");
}

}  // namespace
