// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/LatitudeText.h"

#include "solar/U_Mathe.h"

std::string HemisphereText(double Latitude, int32_t Width, int32_t Decimals, const char* North,
                           const char* South) {
    // Zero takes the north branch; a negative latitude is negated first, so -33.9 prints as 33.90
    // with South.
    return Latitude >= 0 ? FormatReal(Latitude, Width, Decimals) + North
                         : FormatReal(-Latitude, Width, Decimals) + South;
}

std::string LatitudeText(double Latitude) {
    std::string Text = HemisphereText(Latitude, 8, 2, "\xB0N", "\xB0S");
    // Caps the text at 20 bytes however large the magnitude.
    if (Text.size() > 20) Text.resize(20);
    return Text;
}
