// SPDX-License-Identifier: GPL-3.0-or-later
// The nearest place to a point, against a plain walk over every place of the shipped list.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "places/Gazetteer.h"
#include "tests/places/ShippedGazetteer.h"

namespace {

// Haversine distance on a sphere of radius 6371 km: a formula of its own, not the tree's chord.
double HaversineKm(double Lat1, double Lon1, double Lat2, double Lon2) {
    constexpr double R = std::numbers::pi / 180;
    const double DLat = (Lat2 - Lat1) * R;
    const double DLon = (Lon2 - Lon1) * R;
    const double A =
        std::sin(DLat / 2) * std::sin(DLat / 2) +
        std::cos(Lat1 * R) * std::cos(Lat2 * R) * std::sin(DLon / 2) * std::sin(DLon / 2);
    return 2 * 6371 * std::asin(std::min(1.0, std::sqrt(A)));
}

TEST(GazetteerNearestTest, AgreesWithAWalkOverEveryPlace) {
    const TGazetteer& Gazetteer = ShippedGazetteer();
    ASSERT_GT(Gazetteer.Size(), 0u);
    // A grid over the globe, the poles and both sides of the 180th meridian included.
    int Points = 0;
    for (double Lat = -90; Lat <= 90; Lat += 15) {
        for (double Lon = -180; Lon <= 180; Lon += 22.5) {
            double Best = 1e9;
            for (std::size_t I = 0; I < Gazetteer.Size(); ++I)
                Best = std::min(
                    Best, HaversineKm(Lat, Lon, Gazetteer[I].Latitude, Gazetteer[I].Longitude));
            const TNearestPlace Near = Gazetteer.Nearest(Lat, Lon);
            ASSERT_NE(Near.Place, nullptr);
            EXPECT_NEAR(Near.DistanceKm, Best, 1e-6) << Lat << " " << Lon;
            EXPECT_NEAR(HaversineKm(Lat, Lon, Near.Place->Latitude, Near.Place->Longitude), Best,
                        1e-6)
                << Lat << " " << Lon;
            ++Points;
        }
    }
    EXPECT_EQ(Points, 13 * 17);
}

TEST(GazetteerNearestTest, KnownPlaces) {
    const TGazetteer& Gazetteer = ShippedGazetteer();
    const struct {
        double Latitude;
        double Longitude;
        const char* Zone;
        const char* CountryCode;
        double WithinKm;
    } Cases[] = {
        {52.5163, 13.3777, "Europe/Berlin", "DE", 5},       // the Brandenburg Gate
        {-33.8568, 151.2153, "Australia/Sydney", "AU", 5},  // the Sydney Opera House
        {1.2868, 103.8545, "Asia/Singapore", "SG", 5},      // the Merlion
        {69.6828, 18.9428, "Europe/Oslo", "NO", 5},         // Tromsø, the town centre
        {-8.5211, 179.1983, "Pacific/Funafuti", "TV", 5},   // Funafuti, west of the 180th
        {-18.1416, 178.4419, "Pacific/Fiji", "FJ", 5},      // Suva
        {21.3069, -157.8583, "Pacific/Honolulu", "US", 5},  // Honolulu
    };
    for (const auto& Case : Cases) {
        const TNearestPlace Near = Gazetteer.Nearest(Case.Latitude, Case.Longitude);
        ASSERT_NE(Near.Place, nullptr);
        EXPECT_EQ(Near.Place->Zone, Case.Zone) << Near.Place->Name;
        EXPECT_EQ(Near.Place->CountryCode, Case.CountryCode) << Near.Place->Name;
        EXPECT_LT(Near.DistanceKm, Case.WithinKm) << Near.Place->Name;
    }
}

}  // namespace
