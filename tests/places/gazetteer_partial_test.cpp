// SPDX-License-Identifier: GPL-3.0-or-later
// Reading only the places a name could find, through the index of first words or, when no index
// fits the list, by walking it: Find and the first answer's label as the whole list gives them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "places/Gazetteer.h"
#include "places/PlacesFile.h"
#include "places/PlacesIndex.h"
#include "tests/places/ShippedGazetteer.h"

namespace {

void ExpectFindsAsWhole(const TGazetteer& Partial, const TGazetteer& Whole, const char* Query) {
    const std::vector<const TPlace*> Expected = Whole.Find(Query);
    const std::vector<const TPlace*> Found = Partial.Find(Query);
    ASSERT_EQ(Found.size(), Expected.size());
    for (std::size_t I = 0; I < Found.size(); ++I) {
        EXPECT_EQ(Found[I]->Name, Expected[I]->Name);
        EXPECT_EQ(Found[I]->Region, Expected[I]->Region);
        EXPECT_EQ(Found[I]->Latitude, Expected[I]->Latitude);
        EXPECT_EQ(Found[I]->Longitude, Expected[I]->Longitude);
        EXPECT_EQ(Found[I]->Zone, Expected[I]->Zone);
    }
    if (!Found.empty()) {
        EXPECT_EQ(Partial.Label(*Found[0]), Whole.Label(*Expected[0]));
    }
}

std::string FileText(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& Path, const std::string& Text) {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out << Text;
}

TEST(GazetteerPartialTest, FindsAndLabelsAsTheWholeList) {
    const TGazetteer& Whole = ShippedGazetteer();
    // Own names, other names that start otherwise than the own one (Bombay, Leningrad), short
    // words, regions and codes, a name with commas, other scripts, punctuation first, unknown.
    const char* const Queries[] = {
        "Berlin",
        "Paris, Texas",
        "Springfield",
        "Bombay",
        "Leningrad",
        "st. petersburg",
        "Frankfurt, Brandenburg",
        "Washington, D.C.",
        "new york, ny",
        "Москва",
        "北京",
        "-, Berlin",
        "'s-Hertogenbosch",
        "Xyzzyville",
        "",
    };
    for (const char* Query : Queries) {
        SCOPED_TRACE(Query);
        TGazetteer Partial;
        std::string Error;
        ASSERT_TRUE(Partial.LoadFor(PlacesFilePath(), Query, Error)) << Error;
        EXPECT_LT(Partial.Size(), Whole.Size() / 10);
        ExpectFindsAsWhole(Partial, Whole, Query);
    }
}

// The shipped index is the one the build makes from the shipped list.
TEST(GazetteerPartialTest, TheShippedIndexIsTheListsOwn) {
    const std::string List = PlacesFilePath();
    const std::string Index = FileText(PlacesIndexPath(List));
    ASSERT_FALSE(Index.empty());
    EXPECT_TRUE(Index == MakePlacesIndex(FileText(List)));
}

// An index that is missing, of another list, cut short, with its lines moved or not a file at all
// is passed by: the list is walked, and finds the same.
TEST(GazetteerPartialTest, AnIndexThatDoesNotFitTheListIsPassedBy) {
    const TGazetteer& Whole = ShippedGazetteer();
    const std::string Text = FileText(PlacesFilePath());
    const std::string Dir = testing::TempDir() + "places-index-" + std::to_string(getpid());
    std::filesystem::create_directories(Dir);
    const std::string List = Dir + "/places.tsv";
    const std::string IndexPath = PlacesIndexPath(List);
    WriteFile(List, Text);
    // The same size with every line one byte on: a longer comment, no newline at the end.
    ASSERT_TRUE(Text.starts_with("#") && Text.ends_with("\n"));
    std::string Moved = "#" + Text;
    Moved.pop_back();
    const std::string Own = MakePlacesIndex(Text);
    const struct {
        const char* What;
        std::string Index;  // empty: none
        bool Folder = false;
    } Cases[] = {
        {"none", ""},
        {"another list's", MakePlacesIndex(Text.substr(0, Text.rfind('\n', Text.size() - 2) + 1))},
        {"cut short", Own.substr(0, Own.size() / 2)},
        {"lines moved", MakePlacesIndex(Moved)},
        {"no bucket table", Own.substr(0, 40)},
        {"a folder", "", true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        std::filesystem::remove_all(IndexPath);
        if (!Case.Index.empty()) WriteFile(IndexPath, Case.Index);
        if (Case.Folder) std::filesystem::create_directory(IndexPath);
        for (const char* Query : {"Berlin", "Bombay", "Xyzzyville"}) {
            SCOPED_TRACE(Query);
            TGazetteer Partial;
            std::string Error;
            ASSERT_TRUE(Partial.LoadFor(List, Query, Error)) << Error;
            ExpectFindsAsWhole(Partial, Whole, Query);
        }
    }
    std::filesystem::remove_all(Dir);
}

}  // namespace
