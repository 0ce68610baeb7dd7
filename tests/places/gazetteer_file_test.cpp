// SPDX-License-Identifier: GPL-3.0-or-later
// Reading place lists: a good one, and every kind of malformed line, each rejected with the file,
// the line and what is wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "places/Gazetteer.h"
#include "places/PlacesFile.h"

namespace {

const std::string Countries =
    "# a comment line\n"
    "C\tDE\tGermany\tDEU\n"
    "C\tUS\tUnited States of America\tUSA|United States\n";

const std::string Berlin =
    "P\tBerlin\tBerlin\tDE\t52.52437\t13.41053\t3426354\tEurope/Berlin\t\t\n";

TEST(GazetteerFileTest, ReadsCountriesAndPlaces) {
    TGazetteer Gazetteer;
    std::string Error;
    ASSERT_TRUE(Gazetteer.Parse(Countries + Berlin +
                                    "P\tParis\tTexas\tUS\t33.66094\t-95.55551\t24782\t"
                                    "America/Chicago\t\tParis City\n",
                                "test.tsv", Error))
        << Error;
    ASSERT_EQ(Gazetteer.Size(), 2u);
    const TPlace& Paris = Gazetteer[1];
    EXPECT_EQ(Paris.Name, "Paris");
    EXPECT_EQ(Paris.Region, "Texas");
    EXPECT_EQ(Paris.Country, "United States of America");
    EXPECT_EQ(Paris.CountryCode, "US");
    EXPECT_DOUBLE_EQ(Paris.Latitude, 33.66094);
    EXPECT_DOUBLE_EQ(Paris.Longitude, -95.55551);
    EXPECT_EQ(Paris.Population, 24782);
    EXPECT_EQ(Paris.Zone, "America/Chicago");
}

TEST(GazetteerFileTest, RejectsMalformedLinesSayingWhereAndWhat) {
    const struct {
        std::string Line;
        std::string Message;
    } Cases[] = {
        {"P\tBerlin\tBerlin\tDE\t52.5\t13.4\t3426354\tEurope/Berlin\t\n",
         "test.tsv:4: a place needs 10 fields, found 9"},
        {"P\t\tBerlin\tDE\t52.5\t13.4\t1\tEurope/Berlin\t\t\n",
         "test.tsv:4: a place without a name"},
        {"P\tBerlin\tBerlin\tFR\t52.5\t13.4\t1\tEurope/Berlin\t\t\n",
         "test.tsv:4: country \"FR\" of Berlin is not listed before it"},
        {"P\tBerlin\tBerlin\tDE\t92.5\t13.4\t1\tEurope/Berlin\t\t\n",
         "test.tsv:4: latitude \"92.5\" of Berlin is not a number from -90 to 90"},
        {"P\tBerlin\tBerlin\tDE\t52.5N\t13.4\t1\tEurope/Berlin\t\t\n",
         "test.tsv:4: latitude \"52.5N\" of Berlin is not a number from -90 to 90"},
        {"P\tBerlin\tBerlin\tDE\t52.5\tnan\t1\tEurope/Berlin\t\t\n",
         "test.tsv:4: longitude \"nan\" of Berlin is not a number from -180 to 180"},
        {"P\tBerlin\tBerlin\tDE\t52.5\t13.4\t-1\tEurope/Berlin\t\t\n",
         "test.tsv:4: population \"-1\" of Berlin is not a whole number from 0"},
        {"P\tBerlin\tBerlin\tDE\t52.5\t13.4\t3.4e6\tEurope/Berlin\t\t\n",
         "test.tsv:4: population \"3.4e6\" of Berlin is not a whole number from 0"},
        {"P\tBerlin\tBerlin\tDE\t52.5\t13.4\t1\t../../etc/passwd\t\t\n",
         "test.tsv:4: time zone \"../../etc/passwd\" of Berlin is not an IANA zone name"},
        {"P\tBerlin\tBerlin\tDE\t52.5\t13.4\t1\tEurope Berlin\t\t\n",
         "test.tsv:4: time zone \"Europe Berlin\" of Berlin is not an IANA zone name"},
        {"P\tBerlin\tBerlin\tDE\t52.5\t13.4\t1\tEurope/Berlin\tBerlin||Berlino\t\n",
         "test.tsv:4: an empty name among own names"},
        {"P\tBer\xFFlin\tBerlin\tDE\t52.5\t13.4\t1\tEurope/Berlin\t\t\n",
         "test.tsv:4: not UTF-8 text"},
        {"P\tBerlin\tBerlin\tDE\t52.5\t13.4\t1\tEurope/Berlin\t\t\r\n",
         "test.tsv:4: a carriage return at the end of the line"},
        {"X\tBerlin\n", "test.tsv:4: unknown record \"X\", expected C or P"},
        {"C\tDE\tGermany\t\n", "test.tsv:4: country DE listed twice"},
        {"C\tDeu\tGermany\t\n", "test.tsv:4: country code \"Deu\" is not two capital letters"},
        {"C\tFR\tFrance\n", "test.tsv:4: a country needs 4 fields, found 3"},
    };
    for (const auto& Case : Cases) {
        TGazetteer Gazetteer;
        std::string Error;
        EXPECT_FALSE(Gazetteer.Parse(Countries + Case.Line + Berlin, "test.tsv", Error))
            << Case.Line;
        EXPECT_EQ(Error, Case.Message);
        EXPECT_EQ(Gazetteer.Size(), 0u) << "nothing kept from a list with a bad line";
        EXPECT_TRUE(Gazetteer.Find("Berlin").empty());
    }
}

TEST(GazetteerFileTest, AListWithoutPlacesIsAnError) {
    TGazetteer Gazetteer;
    std::string Error;
    EXPECT_FALSE(Gazetteer.Parse(Countries, "test.tsv", Error));
    EXPECT_EQ(Error, "test.tsv: no places in the place list");
    EXPECT_FALSE(Gazetteer.Parse("", "empty.tsv", Error));
    EXPECT_EQ(Error, "empty.tsv: no places in the place list");
}

TEST(GazetteerFileTest, AFailedLoadEmptiesAGoodGazetteer) {
    TGazetteer Gazetteer;
    std::string Error;
    ASSERT_TRUE(Gazetteer.Parse(Countries + Berlin, "good.tsv", Error)) << Error;
    EXPECT_FALSE(Gazetteer.Parse(Countries + "P\tBroken\n", "bad.tsv", Error));
    EXPECT_EQ(Gazetteer.Size(), 0u);
    EXPECT_EQ(Gazetteer.Nearest(52.5, 13.4).Place, nullptr);
}

class GazetteerLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char Template[] = "/tmp/helivar-places-test-XXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        Folder_ = Template;
    }
    void TearDown() override { std::filesystem::remove_all(Folder_); }
    std::filesystem::path Folder_;
};

TEST_F(GazetteerLoadTest, ReadsAFileAndNamesWhatIsMissing) {
    const std::filesystem::path Good = Folder_ / "places.tsv";
    std::ofstream(Good) << Countries << Berlin;
    TGazetteer Gazetteer;
    std::string Error;
    EXPECT_TRUE(Gazetteer.Load(Good.string(), Error)) << Error;
    EXPECT_EQ(Gazetteer.Size(), 1u);

    const std::string Missing = (Folder_ / "missing.tsv").string();
    EXPECT_FALSE(Gazetteer.Load(Missing, Error));
    EXPECT_EQ(Error, "cannot read the place list " + Missing + ": No such file or directory");
    EXPECT_EQ(Gazetteer.Size(), 0u);

    EXPECT_FALSE(Gazetteer.Load(Folder_.string(), Error));
    EXPECT_EQ(Error, "cannot read the place list " + Folder_.string() + ": not a regular file");

    const std::filesystem::path Bad = Folder_ / "bad.tsv";
    std::ofstream(Bad) << Countries << "P\tBerlin\n";
    EXPECT_FALSE(Gazetteer.Load(Bad.string(), Error));
    EXPECT_EQ(Error, Bad.string() + ":4: a place needs 10 fields, found 2");
}

TEST_F(GazetteerLoadTest, TheEnvironmentOverridesWhereTheListIs) {
    const std::string Path = (Folder_ / "other.tsv").string();
    ASSERT_EQ(setenv("HELIVAR_PLACES_FILE", Path.c_str(), 1), 0);
    EXPECT_EQ(PlacesFilePath(), Path);
    ASSERT_EQ(unsetenv("HELIVAR_PLACES_FILE"), 0);
    // Without it, the list beside the program: bin/../share/helivar in the build tree.
    const std::filesystem::path Found = PlacesFilePath();
    EXPECT_EQ(Found.filename(), "places.tsv");
    EXPECT_EQ(Found.parent_path().filename(), "helivar");
    EXPECT_TRUE(std::filesystem::is_regular_file(Found)) << Found;
}

}  // namespace
