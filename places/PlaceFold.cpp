// SPDX-License-Identifier: GPL-3.0-or-later
// Folding place names for comparison; the Latin letters' table is generated (see the .inc file).
#include "places/PlaceFold.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "places/Utf8.h"

namespace {

struct TLatinFold {
    char32_t CodePoint;
    const char* Ascii;
};

constexpr TLatinFold LatinFolds[] = {
#include "places/LatinFoldTable.inc"
};

// Marks that join or separate parts of a word without being a space: apostrophes of every
// kind, the soft hyphen, the Catalan middle dot.
bool IsDropped(char32_t Ch) {
    switch (Ch) {
        case U'\'':
        case U'`':
        case 0x00AD:  // soft hyphen
        case 0x00B4:  // acute accent
        case 0x00B7:  // middle dot
        case 0x02BB:  // modifier letter turned comma
        case 0x02BC:  // modifier letter apostrophe
        case 0x02BE:  // modifier letter right half ring
        case 0x02BF:  // modifier letter left half ring
        case 0x2018:  // left single quotation mark
        case 0x2019:  // right single quotation mark
            return true;
        default:
            return Ch >= 0x0300 && Ch <= 0x036F;  // combining marks
    }
}

// The lower case of a capital in the scripts with case besides Latin (Greek without its tonos),
// or 0 for any other character.
char32_t OtherScriptLower(char32_t Ch) {
    if (Ch >= 0x0410 && Ch <= 0x042F) return Ch + 0x20;  // Cyrillic А to Я
    if (Ch >= 0x0400 && Ch <= 0x040F) return Ch + 0x50;  // Cyrillic Ѐ to Џ
    if (Ch >= 0x0460 && Ch <= 0x04FF && Ch % 2 == 0 && !(Ch >= 0x0482 && Ch <= 0x0489))
        return Ch + 1;                                   // Cyrillic extended pairs
    if (Ch >= 0x0531 && Ch <= 0x0556) return Ch + 0x30;  // Armenian
    switch (Ch) {
        case 0x0386:
        case 0x03AC:
            return 0x03B1;  // alpha with tonos
        case 0x0388:
        case 0x03AD:
            return 0x03B5;  // epsilon
        case 0x0389:
        case 0x03AE:
            return 0x03B7;  // eta
        case 0x038A:
        case 0x03AF:
        case 0x0390:
        case 0x03AA:
        case 0x03CA:
            return 0x03B9;  // iota
        case 0x038C:
        case 0x03CC:
            return 0x03BF;  // omicron
        case 0x038E:
        case 0x03CD:
        case 0x03B0:
        case 0x03AB:
        case 0x03CB:
            return 0x03C5;  // upsilon
        case 0x038F:
        case 0x03CE:
            return 0x03C9;  // omega
        default:
            break;
    }
    if (Ch >= 0x0391 && Ch <= 0x03A9 && Ch != 0x03A2) return Ch + 0x20;  // Greek Α to Ω
    return 0;
}

void AppendUtf8(char32_t Ch, std::string& Out) {
    if (Ch < 0x800) {
        Out += static_cast<char>(0xC0 | (Ch >> 6));
    } else {
        Out += static_cast<char>(0xE0 | (Ch >> 12));
        Out += static_cast<char>(0x80 | ((Ch >> 6) & 0x3F));
    }
    Out += static_cast<char>(0x80 | (Ch & 0x3F));
}

// Short forms of the words that begin many place names, and the German and Dutch Sankt, written
// out as the lists most often spell them: "St. Gallen" and "Sankt Gallen" are "saint gallen".
struct TShortWord {
    std::string_view Short;
    std::string_view Long;
};
constexpr TShortWord ShortWords[] = {
    {"ft", "fort"}, {"mt", "mount"}, {"sankt", "saint"}, {"st", "saint"}, {"ste", "sainte"},
};

// Key[Begin, end) with each whole word of ShortWords written out.
void WriteOutShortWords(std::string& Key, std::size_t Begin) {
    std::size_t Word = Begin;
    while (Word < Key.size()) {
        std::size_t End = Key.find(' ', Word);
        if (End == std::string::npos) End = Key.size();
        const std::string_view Text(Key.data() + Word, End - Word);
        for (const TShortWord& Entry : ShortWords) {
            if (Text != Entry.Short) continue;
            Key.replace(Word, Entry.Short.size(), Entry.Long);
            End += Entry.Long.size() - Entry.Short.size();
            break;
        }
        Word = End + 1;
    }
}

}  // namespace

std::string FoldPlaceName(std::string_view Text) {
    std::string Key;
    Key.reserve(Text.size());
    AppendFoldedPlaceName(Text, Key);
    return Key;
}

void AppendFoldedPlaceName(std::string_view Text, std::string& Key) {
    const std::size_t Begin = Key.size();
    bool Space = false;  // a space is owed before the next letter
    auto Put = [&](std::string_view Part) {
        if (Space && Key.size() > Begin) Key += ' ';
        Space = false;
        Key += Part;
    };
    std::size_t Pos = 0;
    while (Pos < Text.size()) {
        const std::size_t Start = Pos;
        const char32_t Ch = NextCodePoint(Text, Pos);
        if (Ch < 0x80) {
            const char C = static_cast<char>(Ch);
            if (C >= 'A' && C <= 'Z') {
                const char Lower = static_cast<char>(C - 'A' + 'a');
                Put(std::string_view(&Lower, 1));
            } else if ((C >= 'a' && C <= 'z') || (C >= '0' && C <= '9')) {
                Put(std::string_view(&C, 1));
            } else if (!IsDropped(Ch)) {
                Space = true;
            }
            continue;
        }
        if (IsDropped(Ch)) continue;
        if (const char32_t Lower = OtherScriptLower(Ch)) {
            std::string Letter;
            AppendUtf8(Lower, Letter);
            Put(Letter);
            continue;
        }
        const auto Found = std::lower_bound(
            std::begin(LatinFolds), std::end(LatinFolds), Ch,
            [](const TLatinFold& Entry, char32_t Value) { return Entry.CodePoint < Value; });
        if (Found != std::end(LatinFolds) && Found->CodePoint == Ch) {
            Put(Found->Ascii);
        } else if (Ch == BadCodePoint || (Ch >= 0x2000 && Ch <= 0x206F) ||
                   (Ch >= 0xA0 && Ch <= 0xBF) || Ch == 0x3000) {
            Space = true;  // malformed bytes, spaces, dashes and other punctuation
        } else {
            Put(Text.substr(Start, Pos - Start));
        }
    }
    WriteOutShortWords(Key, Begin);
}
