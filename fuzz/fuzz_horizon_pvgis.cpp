// SPDX-License-Identifier: GPL-3.0-or-later
// The PVGIS reader over any table: the bytes follow the export's site lines and column header, so
// every input takes the PVGIS path (azimuths from south turned to compass azimuths) rather than
// the program's own format. The same answers as any horizon text must hold.
#include <cstdint>
#include <string>

#include "fuzz/HorizonReadCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    std::string Text =
        "Latitude (deg.): 47.250\r\nLongitude (deg.): 11.400\r\n\r\n"
        "A\t\tH_hor\t\tA_sun(w)\t\tH_sun(w)\t\tA_sun(s)\t\tH_sun(s)\r\n";
    Text.append(reinterpret_cast<const char*>(Data), Size);
    CheckHorizonRead(ReadHorizonText(Text, "pvgis.csv"), "pvgis.csv");
    return 0;
}
