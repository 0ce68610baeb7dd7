// SPDX-License-Identifier: GPL-3.0-or-later
// The place list the programs ship, loaded once for all the tests that read it.
#pragma once

#include "places/Gazetteer.h"

// Fails the calling test (and returns an empty gazetteer) when the file cannot be loaded.
const TGazetteer& ShippedGazetteer();
