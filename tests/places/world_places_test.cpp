// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped place list against facts from outside it: where well-known places are and which
// zone they keep, every national capital and the world's largest cities found by name, and the
// zones against tzdata's own tables.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "places/Gazetteer.h"
#include "tests/places/ShippedGazetteer.h"

namespace {

// Only a lower bound: a larger list passes, while a load that yields fewer than 20000 places
// fails.
TEST(WorldPlacesTest, HasAtLeastTwentyThousandPlaces) {
    EXPECT_GE(ShippedGazetteer().Size(), 20000u);
}

// Coordinates as published for each town (degrees and minutes, rounded), zones as tzdata assigns
// them; the list's coordinates may lie a few kilometres off a town's reference point.
TEST(WorldPlacesTest, WellKnownPlacesWhereTheyAre) {
    // Bound once and used for every case below, and for the Label and Search checks after the
    // loop.
    const TGazetteer& Gazetteer = ShippedGazetteer();
    // Each case pairs a query as typed with what the first result must hold. Name is the stored
    // name, which can differ from the query, as "Calcutta" giving "Kolkata". Zone is the tzdata
    // zone and the coordinates are in decimal degrees.
    const struct {
        const char* Query;
        const char* Name;
        const char* CountryCode;
        const char* Zone;
        double Latitude;
        double Longitude;
    } Cases[] = {
        {"Berlin", "Berlin", "DE", "Europe/Berlin", 52.52, 13.40},
        {"Paris", "Paris", "FR", "Europe/Paris", 48.86, 2.35},
        {"Paris, FR", "Paris", "FR", "Europe/Paris", 48.86, 2.35},
        {"Paris, Texas", "Paris", "US", "America/Chicago", 33.66, -95.55},
        {"Singapore", "Singapore", "SG", "Asia/Singapore", 1.29, 103.85},
        {"Tromsø", "Tromsø", "NO", "Europe/Oslo", 69.65, 18.96},
        {"tromso", "Tromsø", "NO", "Europe/Oslo", 69.65, 18.96},
        {"Kolkata", "Kolkata", "IN", "Asia/Kolkata", 22.57, 88.36},
        {"Calcutta", "Kolkata", "IN", "Asia/Kolkata", 22.57, 88.36},
        {"Sydney", "Sydney", "AU", "Australia/Sydney", -33.87, 151.21},
        {"São Paulo", "São Paulo", "BR", "America/Sao_Paulo", -23.55, -46.63},
        {"sao paulo", "São Paulo", "BR", "America/Sao_Paulo", -23.55, -46.63},
        {"zurich", "Zürich", "CH", "Europe/Zurich", 47.37, 8.54},
        {"ZÜRICH", "Zürich", "CH", "Europe/Zurich", 47.37, 8.54},
        {"Adelaide", "Adelaide", "AU", "Australia/Adelaide", -34.93, 138.60},
        {"Kathmandu", "Kathmandu", "NP", "Asia/Kathmandu", 27.71, 85.32},
        {"Reykjavik", "Reykjavík", "IS", "Atlantic/Reykjavik", 64.15, -21.94},
        {"Honolulu", "Honolulu", "US", "Pacific/Honolulu", 21.31, -157.86},
        {"London", "London", "GB", "Europe/London", 51.51, -0.13},
        {"London, Ontario", "London", "CA", "America/Toronto", 42.98, -81.25},
        {"Springfield, Illinois", "Springfield", "US", "America/Chicago", 39.80, -89.65},
        {"Portland, Oregon", "Portland", "US", "America/Los_Angeles", 45.52, -122.68},
        {"Portland, Maine", "Portland", "US", "America/New_York", 43.66, -70.26},
        {"Córdoba, Argentina", "Córdoba", "AR", "America/Argentina/Cordoba", -31.42, -64.18},
        {"Cordoba, Spain", "Córdoba", "ES", "Europe/Madrid", 37.88, -4.78},
        {"Washington", "Washington D.C.", "US", "America/New_York", 38.90, -77.04},
        {"Bangalore", "Bengaluru", "IN", "Asia/Kolkata", 12.97, 77.59},
        {"xian", "Xi'an", "CN", "Asia/Shanghai", 34.26, 108.94},
        {"Ushuaia", "Ushuaia", "AR", "America/Argentina/Ushuaia", -54.80, -68.30},
        {"Anchorage", "Anchorage", "US", "America/Anchorage", 61.22, -149.90},
        // As people type them.
        {"st. petersburg", "Saint Petersburg", "RU", "Europe/Moscow", 59.94, 30.31},
        {"St. Petersburg, FL", "St. Petersburg", "US", "America/New_York", 27.77, -82.68},
        {"new york, ny", "New York", "US", "America/New_York", 40.71, -74.01},
        {"Portland, OR", "Portland", "US", "America/Los_Angeles", 45.52, -122.68},
        {"London, ON", "London", "CA", "America/Toronto", 42.98, -81.25},
        {"Frankfurt, Brandenburg", "Frankfurt (Oder)", "DE", "Europe/Berlin", 52.35, 14.55},
        {"Frankfurt", "Frankfurt am Main", "DE", "Europe/Berlin", 50.11, 8.68},
        {"St. Gallen", "St. Gallen", "CH", "Europe/Zurich", 47.42, 9.37},
        // In their own scripts, in either case.
        {"Москва", "Moscow", "RU", "Europe/Moscow", 55.75, 37.62},
        {"МОСКВА", "Moscow", "RU", "Europe/Moscow", 55.75, 37.62},
        {"北京", "Beijing", "CN", "Asia/Shanghai", 39.91, 116.40},
        {"東京", "Tokyo", "JP", "Asia/Tokyo", 35.69, 139.69},
        {"서울", "Seoul", "KR", "Asia/Seoul", 37.57, 126.98},
        {"Αθήνα", "Athens", "GR", "Europe/Athens", 37.98, 23.73},
        {"القاهرة", "Cairo", "EG", "Africa/Cairo", 30.06, 31.25},
        {"Київ", "Kyiv", "UA", "Europe/Kyiv", 50.45, 30.52},
        {"თბილისი", "Tbilisi", "GE", "Asia/Tbilisi", 41.69, 44.83},
    };
    // Only the first of Find's results is compared, so the order Find returns is under test as
    // much as its content: "Paris" must rank the French city above Paris, Texas.
    for (const auto& Case : Cases) {
        const std::vector<const TPlace*> Found = Gazetteer.Find(Case.Query);
        // ASSERT ends the whole test on a missing query, so Found[0] below is never read from an
        // empty vector; the query is streamed so the message names the failing case.
        ASSERT_FALSE(Found.empty()) << Case.Query;
        const TPlace& Place = *Found[0];
        EXPECT_EQ(Place.Name, Case.Name) << Case.Query;
        EXPECT_EQ(Place.CountryCode, Case.CountryCode) << Case.Query;
        EXPECT_EQ(Place.Zone, Case.Zone) << Case.Query;
        // A tolerance of 0.1 degree, about 11 km in latitude, allows for the list's point
        // differing from the reference; Berlin at 52.52 passes for any stored latitude from 52.42
        // to 52.62.
        EXPECT_NEAR(Place.Latitude, Case.Latitude, 0.1) << Case.Query;
        // The same 0.1 degree spans fewer kilometres east-west away from the equator: at Tromsø's
        // 69.65 N it is about 4 km.
        EXPECT_NEAR(Place.Longitude, Case.Longitude, 0.1) << Case.Query;
    }
    // Label is checked on two outcomes: the Texan Paris is labelled with its state, and Berlin
    // with its bare name.
    EXPECT_EQ(Gazetteer.Label(*Gazetteer.Find("Paris, Texas").at(0)), "Paris, Texas");
    // at(0) throws std::out_of_range on an empty result; gtest reports that as a failure rather
    // than reading past the end.
    EXPECT_EQ(Gazetteer.Label(*Gazetteer.Find("Berlin").at(0)), "Berlin");
    // The dialog's list for a whole name: that place first, not one also known by a longer name.
    const std::vector<const TPlace*> SaoPaulo = Gazetteer.Search("São Paulo", 10);
    // Search takes a limit of results, here 10. Only the first entry's country is checked, so the
    // order of the rest is free.
    ASSERT_FALSE(SaoPaulo.empty());
    // A comparison on the country code alone: any Brazilian place first passes, whatever its
    // stored name.
    EXPECT_EQ(SaoPaulo[0]->CountryCode, "BR");
}

// A name as typed, with the two-letter code that the matching place must carry in CountryCode. The
// tables hold only string literals, so both pointers stay valid for the whole run.
struct TCityInCountry {
    const char* Name;
    const char* CountryCode;
};

// The capitals of the 193 member states of the United Nations, of the two observer states and
// of Taiwan and Kosovo, as the United Nations' and the CIA World Factbook's lists spell them;
// where a country names more than one seat, each.
const TCityInCountry Capitals[] = {
    {"Kabul", "AF"},
    {"Tirana", "AL"},
    {"Algiers", "DZ"},
    {"Andorra la Vella", "AD"},
    {"Luanda", "AO"},
    {"Saint John's", "AG"},
    {"Buenos Aires", "AR"},
    {"Yerevan", "AM"},
    {"Canberra", "AU"},
    {"Vienna", "AT"},
    {"Baku", "AZ"},
    {"Nassau", "BS"},
    {"Manama", "BH"},
    {"Dhaka", "BD"},
    {"Bridgetown", "BB"},
    {"Minsk", "BY"},
    {"Brussels", "BE"},
    {"Belmopan", "BZ"},
    {"Porto-Novo", "BJ"},
    {"Thimphu", "BT"},
    {"Sucre", "BO"},
    {"La Paz", "BO"},
    {"Sarajevo", "BA"},
    {"Gaborone", "BW"},
    {"Brasília", "BR"},
    {"Bandar Seri Begawan", "BN"},
    {"Sofia", "BG"},
    {"Ouagadougou", "BF"},
    {"Gitega", "BI"},
    {"Praia", "CV"},
    {"Phnom Penh", "KH"},
    {"Yaoundé", "CM"},
    {"Ottawa", "CA"},
    {"Bangui", "CF"},
    {"N'Djamena", "TD"},
    {"Santiago", "CL"},
    {"Beijing", "CN"},
    {"Bogotá", "CO"},
    {"Moroni", "KM"},
    {"Brazzaville", "CG"},
    {"Kinshasa", "CD"},
    {"San José", "CR"},
    {"Yamoussoukro", "CI"},
    {"Zagreb", "HR"},
    {"Havana", "CU"},
    {"Nicosia", "CY"},
    {"Prague", "CZ"},
    {"Copenhagen", "DK"},
    {"Djibouti", "DJ"},
    {"Roseau", "DM"},
    {"Santo Domingo", "DO"},
    {"Quito", "EC"},
    {"Cairo", "EG"},
    {"San Salvador", "SV"},
    {"Malabo", "GQ"},
    {"Asmara", "ER"},
    {"Tallinn", "EE"},
    {"Mbabane", "SZ"},
    {"Lobamba", "SZ"},
    {"Addis Ababa", "ET"},
    {"Suva", "FJ"},
    {"Helsinki", "FI"},
    {"Paris", "FR"},
    {"Libreville", "GA"},
    {"Banjul", "GM"},
    {"Tbilisi", "GE"},
    {"Berlin", "DE"},
    {"Accra", "GH"},
    {"Athens", "GR"},
    {"Saint George's", "GD"},
    {"Guatemala City", "GT"},
    {"Conakry", "GN"},
    {"Bissau", "GW"},
    {"Georgetown", "GY"},
    {"Port-au-Prince", "HT"},
    {"Tegucigalpa", "HN"},
    {"Budapest", "HU"},
    {"Reykjavík", "IS"},
    {"New Delhi", "IN"},
    {"Jakarta", "ID"},
    {"Tehran", "IR"},
    {"Baghdad", "IQ"},
    {"Dublin", "IE"},
    {"Jerusalem", "IL"},
    {"Rome", "IT"},
    {"Kingston", "JM"},
    {"Tokyo", "JP"},
    {"Amman", "JO"},
    {"Astana", "KZ"},
    {"Nairobi", "KE"},
    {"Tarawa", "KI"},
    {"Pyongyang", "KP"},
    {"Seoul", "KR"},
    {"Kuwait City", "KW"},
    {"Bishkek", "KG"},
    {"Vientiane", "LA"},
    {"Riga", "LV"},
    {"Beirut", "LB"},
    {"Maseru", "LS"},
    {"Monrovia", "LR"},
    {"Tripoli", "LY"},
    {"Vaduz", "LI"},
    {"Vilnius", "LT"},
    {"Luxembourg", "LU"},
    {"Antananarivo", "MG"},
    {"Lilongwe", "MW"},
    {"Kuala Lumpur", "MY"},
    {"Putrajaya", "MY"},
    {"Malé", "MV"},
    {"Bamako", "ML"},
    {"Valletta", "MT"},
    {"Majuro", "MH"},
    {"Nouakchott", "MR"},
    {"Port Louis", "MU"},
    {"Mexico City", "MX"},
    {"Palikir", "FM"},
    {"Chișinău", "MD"},
    {"Monaco", "MC"},
    {"Ulaanbaatar", "MN"},
    {"Podgorica", "ME"},
    {"Rabat", "MA"},
    {"Maputo", "MZ"},
    {"Naypyidaw", "MM"},
    {"Windhoek", "NA"},
    {"Yaren", "NR"},
    {"Kathmandu", "NP"},
    {"Amsterdam", "NL"},
    {"Wellington", "NZ"},
    {"Managua", "NI"},
    {"Niamey", "NE"},
    {"Abuja", "NG"},
    {"Skopje", "MK"},
    {"Oslo", "NO"},
    {"Muscat", "OM"},
    {"Islamabad", "PK"},
    {"Ngerulmud", "PW"},
    {"Panama City", "PA"},
    {"Port Moresby", "PG"},
    {"Asunción", "PY"},
    {"Lima", "PE"},
    {"Manila", "PH"},
    {"Warsaw", "PL"},
    {"Lisbon", "PT"},
    {"Doha", "QA"},
    {"Bucharest", "RO"},
    {"Moscow", "RU"},
    {"Kigali", "RW"},
    {"Basseterre", "KN"},
    {"Castries", "LC"},
    {"Kingstown", "VC"},
    {"Apia", "WS"},
    {"San Marino", "SM"},
    {"São Tomé", "ST"},
    {"Riyadh", "SA"},
    {"Dakar", "SN"},
    {"Belgrade", "RS"},
    {"Victoria", "SC"},
    {"Freetown", "SL"},
    {"Singapore", "SG"},
    {"Bratislava", "SK"},
    {"Ljubljana", "SI"},
    {"Honiara", "SB"},
    {"Mogadishu", "SO"},
    {"Pretoria", "ZA"},
    {"Cape Town", "ZA"},
    {"Bloemfontein", "ZA"},
    {"Juba", "SS"},
    {"Madrid", "ES"},
    {"Sri Jayawardenepura Kotte", "LK"},
    {"Colombo", "LK"},
    {"Khartoum", "SD"},
    {"Paramaribo", "SR"},
    {"Stockholm", "SE"},
    {"Bern", "CH"},
    {"Damascus", "SY"},
    {"Dushanbe", "TJ"},
    {"Dodoma", "TZ"},
    {"Bangkok", "TH"},
    {"Dili", "TL"},
    {"Lomé", "TG"},
    {"Nuku'alofa", "TO"},
    {"Port of Spain", "TT"},
    {"Tunis", "TN"},
    {"Ankara", "TR"},
    {"Ashgabat", "TM"},
    {"Funafuti", "TV"},
    {"Kampala", "UG"},
    {"Kyiv", "UA"},
    {"Abu Dhabi", "AE"},
    {"London", "GB"},
    {"Washington", "US"},
    {"Montevideo", "UY"},
    {"Tashkent", "UZ"},
    {"Port Vila", "VU"},
    {"Caracas", "VE"},
    {"Hanoi", "VN"},
    {"Sanaa", "YE"},
    {"Lusaka", "ZM"},
    {"Harare", "ZW"},
    {"Vatican City", "VA"},
    {"Ramallah", "PS"},
    {"Taipei", "TW"},
    {"Pristina", "XK"},
};

// The 100 largest urban agglomerations of 2018 in the United Nations' World Urbanization
// Prospects, each by the name of its city.
const TCityInCountry LargestCities[] = {
    {"Tokyo", "JP"},
    {"Delhi", "IN"},
    {"Shanghai", "CN"},
    {"São Paulo", "BR"},
    {"Mexico City", "MX"},
    {"Cairo", "EG"},
    {"Mumbai", "IN"},
    {"Beijing", "CN"},
    {"Dhaka", "BD"},
    {"Osaka", "JP"},
    {"New York", "US"},
    {"Karachi", "PK"},
    {"Buenos Aires", "AR"},
    {"Chongqing", "CN"},
    {"Istanbul", "TR"},
    {"Kolkata", "IN"},
    {"Manila", "PH"},
    {"Lagos", "NG"},
    {"Rio de Janeiro", "BR"},
    {"Tianjin", "CN"},
    {"Kinshasa", "CD"},
    {"Guangzhou", "CN"},
    {"Los Angeles", "US"},
    {"Moscow", "RU"},
    {"Shenzhen", "CN"},
    {"Lahore", "PK"},
    {"Bangalore", "IN"},
    {"Paris", "FR"},
    {"Bogotá", "CO"},
    {"Jakarta", "ID"},
    {"Chennai", "IN"},
    {"Lima", "PE"},
    {"Bangkok", "TH"},
    {"Seoul", "KR"},
    {"Nagoya", "JP"},
    {"Hyderabad", "IN"},
    {"London", "GB"},
    {"Tehran", "IR"},
    {"Chicago", "US"},
    {"Chengdu", "CN"},
    {"Nanjing", "CN"},
    {"Wuhan", "CN"},
    {"Ho Chi Minh City", "VN"},
    {"Luanda", "AO"},
    {"Ahmedabad", "IN"},
    {"Kuala Lumpur", "MY"},
    {"Xi'an", "CN"},
    {"Hong Kong", "HK"},
    {"Dongguan", "CN"},
    {"Hangzhou", "CN"},
    {"Foshan", "CN"},
    {"Shenyang", "CN"},
    {"Riyadh", "SA"},
    {"Baghdad", "IQ"},
    {"Santiago", "CL"},
    {"Surat", "IN"},
    {"Madrid", "ES"},
    {"Suzhou", "CN"},
    {"Pune", "IN"},
    {"Harbin", "CN"},
    {"Houston", "US"},
    {"Dallas", "US"},
    {"Toronto", "CA"},
    {"Dar es Salaam", "TZ"},
    {"Miami", "US"},
    {"Belo Horizonte", "BR"},
    {"Singapore", "SG"},
    {"Philadelphia", "US"},
    {"Atlanta", "US"},
    {"Fukuoka", "JP"},
    {"Khartoum", "SD"},
    {"Barcelona", "ES"},
    {"Johannesburg", "ZA"},
    {"Saint Petersburg", "RU"},
    {"Qingdao", "CN"},
    {"Dalian", "CN"},
    {"Washington", "US"},
    {"Yangon", "MM"},
    {"Alexandria", "EG"},
    {"Jinan", "CN"},
    {"Guadalajara", "MX"},
    {"Chittagong", "BD"},
    {"Abidjan", "CI"},
    {"Ankara", "TR"},
    {"Melbourne", "AU"},
    {"Sydney", "AU"},
    {"Monterrey", "MX"},
    {"Nairobi", "KE"},
    {"Hanoi", "VN"},
    {"Brasília", "BR"},
    {"Cape Town", "ZA"},
    {"Jeddah", "SA"},
    {"Kabul", "AF"},
    {"Rome", "IT"},
    {"Casablanca", "MA"},
    {"Kano", "NG"},
    {"Durban", "ZA"},
    {"Accra", "GH"},
    {"Zhengzhou", "CN"},
    {"Changsha", "CN"},
};

// Every name is found, and with its country added the first answer lies in that country.
void ExpectFoundInCountry(const TGazetteer& Gazetteer, const TCityInCountry& City) {
    // The bare name is looked up first, and any result in the right country passes wherever it
    // ranks. A capital whose name is shared abroad, such as Kingston, is therefore not failed here
    // for rank.
    const std::vector<const TPlace*> Found = Gazetteer.Find(City.Name);
    // InCountry starts false, so an empty Found leaves it false. The message then tells "not
    // found" apart from "found elsewhere only".
    bool InCountry = false;
    for (const TPlace* Place : Found)
        InCountry = InCountry || Place->CountryCode == City.CountryCode;
    EXPECT_TRUE(InCountry) << City.Name << " in " << City.CountryCode << ": "
                           << (Found.empty() ? "not found" : "found elsewhere only");
    // Appending ", " and the code, as "Sucre, BO", narrows the query to one country. Here the
    // first answer must lie in that country, which is stricter than the check above.
    const std::vector<const TPlace*> Narrowed =
        Gazetteer.Find(std::string(City.Name) + ", " + City.CountryCode);
    // ASSERT returns only from this helper, not from the calling test, so one failing city does
    // not hide the others; Narrowed[0] is never read from an empty vector.
    ASSERT_FALSE(Narrowed.empty()) << City.Name << ", " << City.CountryCode;
    EXPECT_EQ(Narrowed[0]->CountryCode, City.CountryCode) << City.Name;
}

// Codes are collected into a set because BO, SZ, MY, ZA and LK each appear on more than one row,
// so the table has more rows than distinct countries.
TEST(WorldPlacesTest, FindsEveryNationalCapital) {
    std::set<std::string> Countries;
    for (const TCityInCountry& City : Capitals) Countries.insert(City.CountryCode);
    // A mistyped code or a dropped country moves this count away from 197; an extra seat for a
    // listed country leaves it unchanged.
    EXPECT_EQ(Countries.size(), 197u);
    // Every row, seats sharing a country included, goes through both of the helper's checks.
    for (const TCityInCountry& City : Capitals) ExpectFoundInCountry(ShippedGazetteer(), City);
}

TEST(WorldPlacesTest, FindsTheLargestCitiesFirstByName) {
    // std::size counts the array's rows, so adding or dropping a row without updating the count
    // fails here.
    EXPECT_EQ(std::size(LargestCities), 100u);
    const TGazetteer& Gazetteer = ShippedGazetteer();
    for (const TCityInCountry& City : LargestCities) {
        // The helper accepts the right city anywhere in Find's results; the checks below require
        // it to come first.
        ExpectFoundInCountry(Gazetteer, City);
        // By population, the name alone gives the great city, not a namesake.
        const std::vector<const TPlace*> Found = Gazetteer.Find(City.Name);
        // On an empty result the helper has already reported the failure, so the rank checks are
        // skipped instead of reading Found[0].
        if (!Found.empty()) {
            EXPECT_EQ(Found[0]->CountryCode, City.CountryCode) << City.Name;
            // The population floor means a small place of the same name in the same country,
            // ranked first, still fails.
            EXPECT_GT(Found[0]->Population, 250000) << City.Name;
        }
    }
}

// --- the zones against tzdata -------------------------------------------------------------

const std::filesystem::path ZoneFolder = "/usr/share/zoneinfo";

// One row of a tzdata zone table: the country codes it lists, its principal place in decimal
// degrees, and the zone name.
struct TZoneEntry {
    // A set, because zone1970.tab can list several comma-separated codes in this field.
    std::set<std::string> Codes;
    double Latitude;
    double Longitude;
    std::string Zone;
};

// tzdata's ISO 6709 "+DDMM+DDDMM" or "+DDMMSS+DDDMMSS", to degrees.
double Iso6709(const std::string& Text, int DegreeDigits) {
    // Only '-' makes the value negative; any other first character, such as tzdata's '+', counts
    // as positive.
    const double Sign = Text[0] == '-' ? -1 : 1;
    const std::string Digits = Text.substr(1);
    // Degrees come first and then two minute digits. With DegreeDigits 2, "+5230" gives 52 + 30/60
    // = 52.5.
    double Value =
        std::stod(Digits.substr(0, DegreeDigits)) + std::stod(Digits.substr(DegreeDigits, 2)) / 60;
    // Seconds are added only when digits remain after degrees and minutes, which tells the two
    // forms apart. "-0740023" with DegreeDigits 3 gives 74 + 0/60 + 23/3600 ≈ 74.0064, returned as
    // -74.0064.
    if (Digits.size() > static_cast<std::size_t>(DegreeDigits) + 2)
        Value += std::stod(Digits.substr(DegreeDigits + 2)) / 3600;
    return Sign * Value;
}

// Reads one table from ZoneFolder into entries in file order. If the file cannot be opened, a
// failure is recorded and the vector comes back empty.
std::vector<TZoneEntry> ReadZoneTable(const std::string& Name) {
    std::vector<TZoneEntry> Entries;
    std::ifstream In(ZoneFolder / Name);
    // EXPECT rather than ASSERT, since gtest's ASSERT macros can only be used in functions
    // returning void.
    EXPECT_TRUE(In.good()) << Name;
    for (std::string Line; std::getline(In, Line);) {
        // Blank lines and "#" comment lines carry no zone.
        if (Line.empty() || Line[0] == '#') continue;
        std::istringstream Fields(Line);
        std::string Codes, Where, Zone;
        // Only the first three tab-separated fields are read: codes, coordinates and zone. Any
        // further field on the line is left unread.
        std::getline(Fields, Codes, '\t');
        std::getline(Fields, Where, '\t');
        std::getline(Fields, Zone, '\t');
        TZoneEntry Entry;
        std::istringstream CodeList(Codes);
        for (std::string Code; std::getline(CodeList, Code, ',');) Entry.Codes.insert(Code);
        // The search starts at position 1, so the latitude's own sign is skipped and the next sign
        // found opens the longitude. "+5230+01322" splits at 5 into "+5230" and "+01322".
        const std::size_t Split = Where.find_first_of("+-", 1);
        // Latitude takes two degree digits and longitude three, matching ranges of 90 and 180
        // degrees; the example gives 52.5 and 13 + 22/60 ≈ 13.37.
        Entry.Latitude = Iso6709(Where.substr(0, Split), 2);
        Entry.Longitude = Iso6709(Where.substr(Split), 3);
        Entry.Zone = Zone;
        Entries.push_back(Entry);
    }
    return Entries;
}

TEST(WorldPlacesTest, ZonesAreTzdataZonesOfTheirPlaces) {
    const TGazetteer& Gazetteer = ShippedGazetteer();
    // Which countries each zone serves, by either table (zone.tab keeps one zone per country
    // that zone1970.tab has merged with its neighbour's, Europe/Oslo beside Europe/Berlin).
    std::map<std::string, std::set<std::string>> Serves;
    // Rows from both tables are collected, so a row present in both is compared twice and counted
    // twice toward Near.
    std::vector<TZoneEntry> Principal;
    for (const char* Table : {"zone1970.tab", "zone.tab"}) {
        for (const TZoneEntry& Entry : ReadZoneTable(Table)) {
            // The codes for each zone name are merged across both tables. A zone listed for one
            // country in zone.tab and for several in zone1970.tab ends up serving all of them.
            Serves[Entry.Zone].insert(Entry.Codes.begin(), Entry.Codes.end());
            Principal.push_back(Entry);
        }
    }
    // More than 300 rows shows the tables were found and parsed; missing files fail here, before
    // the checks below would run over nothing.
    ASSERT_GT(Principal.size(), 300u);

    // Checked holds the zone names already tested, so each distinct zone is looked up on disk
    // once, however many places share it.
    std::set<std::string> Checked;
    for (std::size_t I = 0; I < Gazetteer.Size(); ++I) {
        const TPlace& Place = Gazetteer[I];
        // insert's second member is false for a zone already seen, which skips it.
        if (!Checked.insert(Place.Zone).second) continue;
        // Each zone a place carries must exist as a regular file under ZoneFolder, so a misspelt
        // zone name fails here.
        EXPECT_TRUE(std::filesystem::is_regular_file(ZoneFolder / Place.Zone))
            << Place.Name << ": " << Place.Zone;
    }
    // Counts the rows actually compared, so the final check can show the filter below did not skip
    // nearly everything.
    int Near = 0;
    for (const TZoneEntry& Entry : Principal) {
        // Nearest gives the list's closest place to the table's coordinates, with its distance in
        // kilometres.
        const TNearestPlace Nearest = Gazetteer.Nearest(Entry.Latitude, Entry.Longitude);
        const TPlace& Place = *Nearest.Place;
        // A principal place the list does not hold, or one across a border (Büsingen's nearest
        // town is Swiss).
        if (Nearest.DistanceKm > 30 || !Entry.Codes.count(Place.CountryCode)) continue;
        ++Near;
        const std::set<std::string>& Own = Serves[Place.Zone];
        // Passes when the place carries exactly the table's zone for that spot.
        const bool SameZone = Place.Zone == Entry.Zone;
        // Also passes when the place's own zone is listed for the place's country in either table,
        // which covers a country that zone1970.tab folds into a neighbour's zone.
        const bool MergedZone = Own.count(Place.CountryCode) > 0;
        EXPECT_TRUE(SameZone || MergedZone)
            << Entry.Zone << ": its principal place's nearest, " << Place.Name << " ("
            << Place.CountryCode << "), is in " << Place.Zone;
    }
    // More than 300 compared rows means the distance and country filter left most of the tables
    // under test; a list whose places lie far from tzdata's points falls below it.
    EXPECT_GT(Near, 300);
}

}  // namespace
