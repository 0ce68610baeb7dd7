// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/QuotedText.h"

std::string Quoted(std::string_view Value) {
    constexpr size_t MaxShown = 60;
    bool Cut = false;
    if (Value.size() > MaxShown) {
        size_t End = MaxShown;
        while (End > 0 && (static_cast<unsigned char>(Value[End]) & 0xC0) == 0x80) --End;
        Value = Value.substr(0, End);
        Cut = true;
    }
    std::string Out = "\"";
    for (const char Ch : Value) {
        const auto Byte = static_cast<unsigned char>(Ch);
        if (Ch == '"' || Ch == '\\') {
            Out += '\\';
            Out += Ch;
        } else if (Byte < 0x20 || Byte == 0x7F) {
            static constexpr char Hex[] = "0123456789abcdef";
            Out += "\\x";
            Out += Hex[Byte >> 4];
            Out += Hex[Byte & 0xF];
        } else {
            Out += Ch;
        }
    }
    Out += Cut ? "...\"" : "\"";
    return Out;
}
