// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/QuotedText.h"

#include <cstdint>

namespace {

constexpr size_t MaxShown = 60;

unsigned char ByteAt(std::string_view Text, size_t I) {
    return I < Text.size() ? static_cast<unsigned char>(Text[I]) : 0;
}

bool Continues(unsigned char Byte) {
    return (Byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at I (no overlong forms, no surrogates, nothing
// beyond U+10FFFF), or 0 when the byte there starts none.
size_t CharacterLength(std::string_view Text, size_t I) {
    const unsigned char Lead = ByteAt(Text, I), Second = ByteAt(Text, I + 1);
    if (Lead < 0x80) return 1;
    if (Lead >= 0xC2 && Lead <= 0xDF) return Continues(Second) ? 2 : 0;
    // The second byte's range excludes the overlong forms and the surrogates.
    const unsigned char Low = Lead == 0xE0 ? 0xA0 : Lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char High = Lead == 0xED ? 0x9F : Lead == 0xF4 ? 0x8F : 0xBF;
    if (Second < Low || Second > High) return 0;
    if (Lead >= 0xE0 && Lead <= 0xEF) return Continues(ByteAt(Text, I + 2)) ? 3 : 0;
    if (Lead >= 0xF0 && Lead <= 0xF4)
        return Continues(ByteAt(Text, I + 2)) && Continues(ByteAt(Text, I + 3)) ? 4 : 0;
    return 0;
}

uint32_t CodePoint(std::string_view Text, size_t I, size_t Length) {
    const unsigned char Lead = ByteAt(Text, I);
    if (Length == 1) return Lead;
    uint32_t Value = Lead & (0x7F >> Length);
    for (size_t K = 1; K < Length; ++K) Value = Value << 6 | (ByteAt(Text, I + K) & 0x3F);
    return Value;
}

// What a terminal would act on rather than show: the control characters, the line and paragraph
// separators, and the marks, embeddings and isolates that reorder the text around them.
bool Acts(uint32_t C) {
    return C < 0x20 || (C >= 0x7F && C <= 0x9F) || C == 0x061C || C == 0x200E || C == 0x200F ||
           (C >= 0x2028 && C <= 0x202E) || (C >= 0x2066 && C <= 0x2069);
}

void AppendHex(std::string& Out, std::string_view Bytes) {
    static constexpr char Hex[] = "0123456789abcdef";
    for (const char Ch : Bytes) {
        const auto Byte = static_cast<unsigned char>(Ch);
        Out += "\\x";
        Out += Hex[Byte >> 4];
        Out += Hex[Byte & 0xF];
    }
}

}  // namespace

std::string Quoted(std::string_view Value) {
    std::string Out = "\"";
    size_t I = 0;
    while (I < Value.size()) {
        const size_t Length = CharacterLength(Value, I);
        const size_t Taken = Length == 0 ? 1 : Length;
        if (I + Taken > MaxShown) break;
        const std::string_view Bytes = Value.substr(I, Taken);
        if (Length == 0 || Acts(CodePoint(Value, I, Length)))
            AppendHex(Out, Bytes);
        else if (Bytes == "\"" || Bytes == "\\")
            Out += '\\', Out += Bytes;
        else
            Out += Bytes;
        I += Taken;
    }
    Out += I < Value.size() ? "...\"" : "\"";
    return Out;
}

std::string ShownName(std::string_view Name) {
    const bool Blank = Name.empty() || Name.front() == ' ' || Name.back() == ' ';
    const std::string Quote = Quoted(Name);
    if (!Blank && Quote.size() == Name.size() + 2 && Quote.compare(1, Name.size(), Name) == 0)
        return std::string(Name);
    return Quote;
}
