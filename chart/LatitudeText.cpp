#include "LatitudeText.h"

#include "U_Mathe.h"

std::string LatitudeText(double Latitude) {
    std::string Text = Latitude >= 0 ? FormatReal(Latitude, 8, 2) + "\xB0N"
                                     : FormatReal(-Latitude, 8, 2) + "\xB0S";
    if (Text.size() > 20) Text.resize(20);
    return Text;
}
