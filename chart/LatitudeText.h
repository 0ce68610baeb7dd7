// SPDX-License-Identifier: GPL-3.0-or-later
// How a latitude is written: in the charts' titles and in the window's latitude label.
#pragma once

#include <cstdint>
#include <string>

// A latitude's magnitude with Decimals decimals, right-aligned in Width characters, then North
// or South by its sign (zero counts as north): the one rule of every latitude text.
std::string HemisphereText(double Latitude, int32_t Width, int32_t Decimals, const char* North,
                           const char* South);

// The latitude as the charts' titles show it: the magnitude with two decimals right-aligned in
// eight characters, then the degree sign and N or S (zero counts as north), e.g. "   51.00\xB0N".
std::string LatitudeText(double Latitude);
