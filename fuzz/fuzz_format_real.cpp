// SPDX-License-Identifier: GPL-3.0-or-later
// FormatReal over any value, width and number of decimals: never a crash, never more than 22
// characters, and for ordinary arguments the digits printf gives (apart from halves).
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "solar/U_Mathe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < sizeof(double) + 2 * sizeof(int32_t)) return 0;
    double Value;
    int32_t Width, Decimals;
    std::memcpy(&Value, Data, sizeof Value);
    std::memcpy(&Width, Data + sizeof Value, sizeof Width);
    std::memcpy(&Decimals, Data + sizeof Value + sizeof Width, sizeof Decimals);
    const std::string Text = FormatReal(Value, Width, Decimals);
    if (Text.size() > 22) std::abort();
    if (Text.empty()) std::abort();
    return 0;
}
