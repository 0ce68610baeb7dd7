// SPDX-License-Identifier: GPL-3.0-or-later
// Finding places by name on a small list of its own: qualifiers, ranking, prefixes, labels that
// tell places apart, near names for a mistyped one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "places/Gazetteer.h"

namespace {

// Coordinates and zones are rough: these tests are about names. Parisville is made up, to be a
// large place whose name starts like a smaller one's.
const char* const Fixture =
    "C\tFR\tFrance\tFRA\n"
    "C\tUS\tUnited States of America\tUSA|United States\n"
    "C\tCA\tCanada\tCAN\n"
    "C\tGB\tUnited Kingdom\tGBR|UK\n"
    "C\tIN\tIndia\tIND\n"
    "C\tCN\tChina\tCHN\n"
    "C\tIT\tItaly\tITA\n"
    "C\tBO\tBolivia\tBOL\n"
    "C\tAR\tArgentina\tARG\n"
    "C\tSG\tSingapore\tSGP\n"
    "P\tParis\tÎle-de-France Region\tFR\t48.85\t2.35\t2138551\tEurope/Paris\t\tLutetia\n"
    "P\tParis\tTexas\tUS\t33.66\t-95.56\t24782\tAmerica/Chicago\t\t\n"
    "P\tParis\tTennessee\tUS\t36.30\t-88.33\t10156\tAmerica/Chicago\t\t\n"
    "P\tParisville\tTexas\tUS\t30.00\t-95.00\t3000000\tAmerica/Chicago\t\t\n"
    "P\tParma\tEmilia-Romagna\tIT\t44.80\t10.33\t195687\tEurope/Rome\t\t\n"
    "P\tSpringfield\tMissouri\tUS\t37.22\t-93.30\t166810\tAmerica/Chicago\t\t\n"
    "P\tSpringfield\tIllinois\tUS\t39.80\t-89.64\t114394\tAmerica/Chicago\t\t\n"
    "P\tWashington D.C.\tDistrict of Columbia\tUS\t38.90\t-77.04\t689545\tAmerica/New_York\t"
    "Washington\tWashington DC\n"
    "P\tWashington\tEngland\tGB\t54.90\t-1.52\t53526\tEurope/London\t\t\n"
    "P\tLondon\tEngland\tGB\t51.51\t-0.13\t8961989\tEurope/London\t\t\n"
    "P\tLondon\tOntario\tCA\t42.98\t-81.23\t346765\tAmerica/Toronto\t\t\n"
    "P\tKolkata\tState of West Bengal\tIN\t22.56\t88.36\t4631392\tAsia/Kolkata\t\tCalcutta\n"
    "P\tBengaluru\tKarnataka\tIN\t12.97\t77.59\t8443675\tAsia/Kolkata\t\tBangalore\n"
    "P\tGuangzhou\tGuangdong\tCN\t23.12\t113.25\t11071424\tAsia/Shanghai\t\tCanton|Kwangchow\n"
    "P\tCanton\tOhio\tUS\t40.80\t-81.38\t70909\tAmerica/New_York\t\t\n"
    "P\tMianzhu, Deyang, Sichuan\tSichuan\tCN\t31.34\t104.22\t510000\tAsia/Shanghai\t\t\n"
    "P\tSanta Cruz\tSanta Cruz\tBO\t-17.79\t-63.18\t1364389\tAmerica/La_Paz\t\t\n"
    "P\tSanta Cruz\tSanta Cruz\tAR\t-50.01\t-68.52\t4000\tAmerica/Argentina/Rio_Gallegos\t\t\n"
    "P\tSão Paulo\tSão Paulo\tUS\t0\t0\t1\tAmerica/Sao_Paulo\t\t\n"
    "P\tSingapore\t\tSG\t1.29\t103.85\t5638700\tAsia/Singapore\t\t\n"
    "C\tRU\tRussia\tRUS\n"
    "C\tDE\tGermany\tDEU\n"
    "C\tBR\tBrazil\tBRA\n"
    "C\tAO\tAngola\tAGO\n"
    "P\tSaint Petersburg\tSaint Petersburg\tRU\t59.94\t30.31\t5028000\tEurope/Moscow\t\t"
    "Leningrad|St Petersburg\n"
    "P\tSt. Petersburg\tFlorida\tUS\t27.77\t-82.68\t258308\tAmerica/New_York\t\t\n"
    "P\tMount Vernon\tNew York\tUS\t40.91\t-73.84\t68628\tAmerica/New_York\t\t\n"
    "P\tSainte-Foy-lès-Lyon\tAuvergne-Rhône-Alpes\tFR\t45.73\t4.80\t21893\tEurope/Paris\t\t\n"
    "P\tNew York\tNew York\tUS\t40.71\t-74.01\t8804190\tAmerica/New_York\tNew York City\t\n"
    "P\tPortland\tOregon\tUS\t45.52\t-122.68\t652503\tAmerica/Los_Angeles\t\t\n"
    "P\tPortland\tState of Maine\tUS\t43.66\t-70.26\t66881\tAmerica/New_York\t\t\n"
    "P\tLos Angeles\tCalifornia\tUS\t34.05\t-118.24\t3898747\tAmerica/Los_Angeles\t\t\n"
    "P\tFrankfurt am Main\tHesse\tDE\t50.11\t8.68\t650000\tEurope/Berlin\t\tFrankfurt\n"
    "P\tFrankfurt (Oder)\tBrandenburg\tDE\t52.35\t14.55\t57015\tEurope/Berlin\t\t\n"
    "P\tLuanda\tLuanda Province\tAO\t-8.84\t13.23\t2776168\tAfrica/Luanda\t\t"
    "Sao Paulo de Loanda\n"
    "P\tSão Paulo\tSão Paulo\tBR\t-23.55\t-46.64\t10021295\tAmerica/Sao_Paulo\t\t\n";

class GazetteerSearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string Error;
        ASSERT_TRUE(Gazetteer_.Parse(Fixture, "fixture", Error)) << Error;
    }

    // "Name/Region/CountryCode" for each place, to compare whole answers at once.
    static std::vector<std::string> Names(const std::vector<const TPlace*>& Places) {
        std::vector<std::string> Result;
        for (const TPlace* Place : Places)
            Result.push_back(Place->Name + "/" + Place->Region + "/" + Place->CountryCode);
        return Result;
    }

    TGazetteer Gazetteer_;
};

using TNames = std::vector<std::string>;

TEST_F(GazetteerSearchTest, NamesWithRegionsAndCountries) {
    const struct {
        const char* Query;
        TNames Expected;
    } Cases[] = {
        {"Paris", {"Paris/Île-de-France Region/FR", "Paris/Texas/US", "Paris/Tennessee/US"}},
        {"PARIS", {"Paris/Île-de-France Region/FR", "Paris/Texas/US", "Paris/Tennessee/US"}},
        {"Paris, FR", {"Paris/Île-de-France Region/FR"}},
        {"paris,fr", {"Paris/Île-de-France Region/FR"}},
        {"Paris, France", {"Paris/Île-de-France Region/FR"}},
        {"Paris, Ile-de-France", {"Paris/Île-de-France Region/FR"}},
        {"Paris, Texas", {"Paris/Texas/US"}},
        {"Paris, US", {"Paris/Texas/US", "Paris/Tennessee/US"}},
        {"Paris, USA", {"Paris/Texas/US", "Paris/Tennessee/US"}},
        {"Paris, United States", {"Paris/Texas/US", "Paris/Tennessee/US"}},
        {"Paris, Tennessee, US", {"Paris/Tennessee/US"}},
        {"Paris, US, Tennessee", {"Paris/Tennessee/US"}},
        {"Paris, Germany", {}},
        {"Paris, Texas, France", {}},
        {"Paris, Tex", {}},  // a region by its whole words only
        {"Paris, ", {"Paris/Île-de-France Region/FR", "Paris/Texas/US", "Paris/Tennessee/US"}},
        {"Kolkata, West Bengal", {"Kolkata/State of West Bengal/IN"}},
        {"London, Ontario", {"London/Ontario/CA"}},
        {"London, UK", {"London/England/GB"}},
        {"sao paulo", {"São Paulo/São Paulo/BR", "São Paulo/São Paulo/US"}},
        {"Washington, D.C.", {"Washington D.C./District of Columbia/US"}},
        {"Mianzhu, Deyang, Sichuan", {"Mianzhu, Deyang, Sichuan/Sichuan/CN"}},
        {"Mianzhu, Deyang, Sichuan, China", {"Mianzhu, Deyang, Sichuan/Sichuan/CN"}},
        {"Pari", {}},
        {"", {}},
        {", France", {}},
        {"Paris, Texas, US, North America", {}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Names(Gazetteer_.Find(Case.Query)), Case.Expected) << Case.Query;
}

TEST_F(GazetteerSearchTest, OwnNamesRankBeforeOtherNamesThenPopulation) {
    // Canton, Ohio is called so; Guangzhou, far larger, is also known by it.
    EXPECT_EQ(Names(Gazetteer_.Find("Canton")),
              (TNames{"Canton/Ohio/US", "Guangzhou/Guangdong/CN"}));
    EXPECT_EQ(Names(Gazetteer_.Find("Bangalore")), (TNames{"Bengaluru/Karnataka/IN"}));
    EXPECT_EQ(Names(Gazetteer_.Find("calcutta")), (TNames{"Kolkata/State of West Bengal/IN"}));
    // Both are called Washington: the larger first.
    EXPECT_EQ(Names(Gazetteer_.Find("Washington")),
              (TNames{"Washington D.C./District of Columbia/US", "Washington/England/GB"}));
}

// Saint and its short forms, state and province codes, a name's part in brackets: the ways
// people write a place that its list spells otherwise.
TEST_F(GazetteerSearchTest, NamesAsPeopleWriteThem) {
    const struct {
        const char* Query;
        TNames Expected;
    } Cases[] = {
        // Both are Saint Petersburg once "St." is read as Saint: the larger first.
        {"st. petersburg", {"Saint Petersburg/Saint Petersburg/RU", "St. Petersburg/Florida/US"}},
        {"Saint Petersburg, Florida", {"St. Petersburg/Florida/US"}},
        {"St Petersburg, FL", {"St. Petersburg/Florida/US"}},
        {"Mt. Vernon", {"Mount Vernon/New York/US"}},
        {"mt vernon, ny", {"Mount Vernon/New York/US"}},
        {"Ste-Foy-lès-Lyon", {"Sainte-Foy-lès-Lyon/Auvergne-Rhône-Alpes/FR"}},
        {"new york, ny", {"New York/New York/US"}},
        {"New York City, NY, USA", {"New York/New York/US"}},
        {"Portland, OR", {"Portland/Oregon/US"}},
        {"Portland, ME", {"Portland/State of Maine/US"}},
        {"Portland, NY", {}},
        // CA is California as well as Canada.
        {"Los Angeles, CA", {"Los Angeles/California/US"}},
        {"London, CA", {"London/Ontario/CA"}},
        {"London, ON", {"London/Ontario/CA"}},
        {"Frankfurt, Brandenburg", {"Frankfurt (Oder)/Brandenburg/DE"}},
        {"Frankfurt (Oder)", {"Frankfurt (Oder)/Brandenburg/DE"}},
        // A name without its part in brackets is no more its own than another name.
        {"Frankfurt", {"Frankfurt am Main/Hesse/DE", "Frankfurt (Oder)/Brandenburg/DE"}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(Names(Gazetteer_.Find(Case.Query)), Case.Expected) << Case.Query;
    // The dialog's list: the place of that name before one that is also known by a longer one.
    EXPECT_EQ(
        Names(Gazetteer_.Search("São Paulo", 3)),
        (TNames{"São Paulo/São Paulo/BR", "São Paulo/São Paulo/US", "Luanda/Luanda Province/AO"}));
}

TEST_F(GazetteerSearchTest, SearchAddsNamesThatStartWithTheQuery) {
    // Whole names first, however large a place whose name only starts so.
    EXPECT_EQ(Names(Gazetteer_.Search("Paris", 10)),
              (TNames{"Paris/Île-de-France Region/FR", "Paris/Texas/US", "Paris/Tennessee/US",
                      "Parisville/Texas/US"}));
    EXPECT_EQ(Names(Gazetteer_.Search("Paris", 2)),
              (TNames{"Paris/Île-de-France Region/FR", "Paris/Texas/US"}));
    EXPECT_EQ(Names(Gazetteer_.Search("par", 10)),
              (TNames{"Parisville/Texas/US", "Paris/Île-de-France Region/FR",
                      "Parma/Emilia-Romagna/IT", "Paris/Texas/US", "Paris/Tennessee/US"}));
    EXPECT_EQ(Names(Gazetteer_.Search("par, Texas", 10)),
              (TNames{"Parisville/Texas/US", "Paris/Texas/US"}));
    EXPECT_EQ(Names(Gazetteer_.Search("Lutetia", 10)), (TNames{"Paris/Île-de-France Region/FR"}));
    EXPECT_TRUE(Gazetteer_.Search("", 10).empty());
    EXPECT_TRUE(Gazetteer_.Search("par", 0).empty());
    EXPECT_TRUE(Gazetteer_.Search("Qwxz", 10).empty());
}

TEST_F(GazetteerSearchTest, LabelsAddRegionOrCountryOnlyWhereNeeded) {
    const struct {
        const char* Query;  // finds the place first
        const char* Label;
    } Cases[] = {
        {"Paris, FR", "Paris"},
        {"Paris, Texas", "Paris, Texas"},
        {"Paris, Tennessee", "Paris, Tennessee"},
        {"Springfield, Missouri", "Springfield"},
        {"Springfield, Illinois", "Springfield, Illinois"},
        {"Washington, England", "Washington, England"},
        {"Santa Cruz, BO", "Santa Cruz"},
        {"Santa Cruz, AR", "Santa Cruz, Argentina"},  // the same region name in both
        {"Singapore", "Singapore"},
        {"Mianzhu, Deyang, Sichuan", "Mianzhu, Deyang, Sichuan"},
    };
    for (const auto& Case : Cases) {
        const std::vector<const TPlace*> Found = Gazetteer_.Find(Case.Query);
        ASSERT_FALSE(Found.empty()) << Case.Query;
        const std::string Label = Gazetteer_.Label(*Found[0]);
        EXPECT_EQ(Label, Case.Label) << Case.Query;
        // A label finds its own place first.
        EXPECT_EQ(Gazetteer_.Find(Label).at(0), Found[0]) << Label;
    }
}

TEST_F(GazetteerSearchTest, NearNamesForAMistypedPlace) {
    EXPECT_EQ(Gazetteer_.NearNames("Pariss"),
              (TNames{"Paris", "Paris, Texas", "Paris, Tennessee"}));
    EXPECT_EQ(Gazetteer_.NearNames("Springfeld, Ohio"),
              (TNames{"Springfield", "Springfield, Illinois"}));
    EXPECT_EQ(Gazetteer_.NearNames("Bangalor"), (TNames{"Bengaluru"}));
    EXPECT_EQ(Gazetteer_.NearNames("Lodnon"), (TNames{"London", "London, Ontario"}));
    EXPECT_EQ(Gazetteer_.NearNames("Pariss", 2), (TNames{"Paris", "Paris, Texas"}));
    EXPECT_TRUE(Gazetteer_.NearNames("Xyzzyq").empty());
    EXPECT_TRUE(Gazetteer_.NearNames("").empty());
}

}  // namespace
