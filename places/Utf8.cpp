// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding UTF-8 strictly: what is not well formed is reported, never guessed at.
#include "places/Utf8.h"

char32_t NextCodePoint(std::string_view Text, std::size_t& Pos) {
    const auto Lead = static_cast<unsigned char>(Text[Pos++]);
    if (Lead < 0x80) return Lead;
    int Extra = 0;
    char32_t Ch = 0;
    char32_t Least = 0;
    if ((Lead & 0xE0) == 0xC0) {
        Extra = 1, Ch = Lead & 0x1F, Least = 0x80;
    } else if ((Lead & 0xF0) == 0xE0) {
        Extra = 2, Ch = Lead & 0x0F, Least = 0x800;
    } else if ((Lead & 0xF8) == 0xF0) {
        Extra = 3, Ch = Lead & 0x07, Least = 0x10000;
    } else {
        return BadCodePoint;
    }
    const std::size_t Start = Pos;
    for (int I = 0; I < Extra; ++I) {
        if (Pos >= Text.size() || (static_cast<unsigned char>(Text[Pos]) & 0xC0) != 0x80) {
            Pos = Start;
            return BadCodePoint;
        }
        Ch = (Ch << 6) | (static_cast<unsigned char>(Text[Pos++]) & 0x3F);
    }
    if (Ch < Least || Ch > 0x10FFFF || (Ch >= 0xD800 && Ch <= 0xDFFF)) {
        Pos = Start;
        return BadCodePoint;
    }
    return Ch;
}

bool IsWellFormedUtf8(std::string_view Text) {
    std::size_t Pos = 0;
    while (Pos < Text.size()) {
        const std::size_t Start = Pos;
        // U+FFFD itself, spelt out in three bytes, is well formed.
        if (NextCodePoint(Text, Pos) == BadCodePoint && Pos - Start != 3) return false;
    }
    return true;
}
