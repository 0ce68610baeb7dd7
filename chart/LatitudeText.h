#pragma once

#include <string>

// The latitude as the charts' titles show it: the magnitude with two decimals right-aligned in
// eight characters, then the degree sign and N or S (zero counts as north), e.g. "   51.00\xB0N".
std::string LatitudeText(double Latitude);
