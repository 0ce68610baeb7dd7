// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizon/HorizonSource.h"

#include <cstddef>

namespace {

// The length of the UTF-8 sequence at Text[At], or 0 when none starts there.
size_t Utf8Length(const std::string& Text, size_t At) {
    const auto Byte = [&](size_t I) { return static_cast<unsigned char>(Text[I]); };
    const unsigned char Lead = Byte(At);
    size_t Length = Lead < 0x80                   ? 1
                    : Lead >= 0xC2 && Lead < 0xE0 ? 2
                    : Lead >= 0xE0 && Lead < 0xF0 ? 3
                    : Lead >= 0xF0 && Lead < 0xF5 ? 4
                                                  : 0;
    if (Length == 0 || At + Length > Text.size()) return 0;
    for (size_t I = 1; I < Length; ++I)
        if ((Byte(At + I) & 0xC0) != 0x80) return 0;
    // Overlong three- and four-byte forms, surrogates and beyond U+10FFFF.
    if (Lead == 0xE0 && Byte(At + 1) < 0xA0) return 0;
    if (Lead == 0xED && Byte(At + 1) >= 0xA0) return 0;
    if (Lead == 0xF0 && Byte(At + 1) < 0x90) return 0;
    if (Lead == 0xF4 && Byte(At + 1) >= 0x90) return 0;
    return Length;
}

std::string ShownName(const std::string& Name, size_t Max) {
    std::string Shown = PrintableName(Name);
    if (Shown.size() <= Max) return Shown;
    size_t Cut = Max;
    while (Cut > 0 && (static_cast<unsigned char>(Shown[Cut]) & 0xC0) == 0x80) --Cut;
    return Shown.substr(0, Cut) + "\u2026";
}

}  // namespace

THorizonSource NamedHorizonSource(THorizonOrigin Origin, const std::string& Path) {
    const size_t Slash = Path.find_last_of('/');
    return {Origin, Slash == std::string::npos ? Path : Path.substr(Slash + 1), false};
}

std::string PrintableName(const std::string& Name) {
    std::string Out;
    Out.reserve(Name.size());
    for (size_t I = 0; I < Name.size();) {
        const size_t Length = Utf8Length(Name, I);
        const unsigned char C = static_cast<unsigned char>(Name[I]);
        if (Length == 0 || C < 0x20 || C == 0x7F) {
            Out += '?';
            ++I;
            continue;
        }
        Out.append(Name, I, Length);
        I += Length;
    }
    return Out;
}

std::string HorizonSourceText(const THorizonSource& Source, size_t MaxName) {
    std::string Text;
    switch (Source.Origin) {
        case THorizonOrigin::Unnamed:
            return {};
        case THorizonOrigin::File:
            Text = ShownName(Source.Name, MaxName);
            break;
        case THorizonOrigin::Pvgis:
            Text = "PVGIS export of " + ShownName(Source.Name, MaxName);
            break;
        case THorizonOrigin::Photo:
            Text = "traced from " + ShownName(Source.Name, MaxName);
            break;
        case THorizonOrigin::Clicks:
            return "drawn by clicks";
    }
    return Source.Corrected ? Text + ", corrected" : Text;
}
