// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the shipped place list from where the programs look for it.
#include "tests/places/ShippedGazetteer.h"

#include <gtest/gtest.h>

#include <string>

#include "places/PlacesFile.h"

const TGazetteer& ShippedGazetteer() {
    static TGazetteer Gazetteer;
    static std::string Error;
    static const bool Loaded = Gazetteer.Load(PlacesFilePath(), Error);
    EXPECT_TRUE(Loaded) << Error;
    return Gazetteer;
}
