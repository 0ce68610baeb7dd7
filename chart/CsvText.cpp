// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/CsvText.h"

#include "solar/U_Mathe.h"

std::string CsvNumber(double Value) {
    std::string Text = FormatReal(Value, 1, 4);
    if (Text == "-0.0000") Text.erase(0, 1);
    return Text;
}

std::string CsvField(std::string_view Text) {
    if (Text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(Text);
    std::string Out = "\"";
    for (const char Ch : Text) {
        if (Ch == '"') Out += '"';
        Out += Ch;
    }
    Out += '"';
    return Out;
}
