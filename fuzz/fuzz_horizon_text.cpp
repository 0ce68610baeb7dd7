// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon reader over any bytes: never a crash; a message that names the file, or a profile
// whose points are in order and range and that reads back the same after writing.
#include <cstdint>
#include <string_view>

#include "fuzz/HorizonReadCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string_view Text(reinterpret_cast<const char*>(Data), Size);
    CheckHorizonRead(ReadHorizonText(Text, "fuzz.txt"), "fuzz.txt");
    return 0;
}
