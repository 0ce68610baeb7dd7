// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/ErrorText.h"

#include <cstring>

std::string ErrorText(int Error) {
    // strerror would translate the text once a program has called setlocale.
    if (const char* Text = ::strerrordesc_np(Error)) return Text;
    return "error " + std::to_string(Error);
}
