// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo/ImageHeader.h"

#include <cstddef>

namespace {

uint32_t BigEndian16(std::string_view Bytes, size_t At) {
    return uint32_t(uint8_t(Bytes[At])) << 8 | uint8_t(Bytes[At + 1]);
}

uint32_t BigEndian32(std::string_view Bytes, size_t At) {
    return BigEndian16(Bytes, At) << 16 | BigEndian16(Bytes, At + 2);
}

// Walks the segments from SOI to the first scan. Inside entropy-coded data a 0xFF byte is always
// followed by 0x00 or a restart marker, so the first FF D9 after the scan starts is the end of the
// image; a file without one was cut short.
TImageHeader ReadJpegHeader(std::string_view Bytes) {
    TImageHeader Header;
    Header.Kind = TImageKind::Jpeg;
    size_t At = 2;
    while (At + 4 <= Bytes.size()) {
        if (uint8_t(Bytes[At]) != 0xFF) return Header;
        const uint8_t Marker = uint8_t(Bytes[At + 1]);
        if (Marker == 0xFF) {  // fill byte
            ++At;
            continue;
        }
        const uint32_t Length = BigEndian16(Bytes, At + 2);
        if (Length < 2) return Header;
        At += 2 + Length;
        if (Marker == 0xDA) {
            for (size_t I = At; I + 1 < Bytes.size(); ++I)
                if (uint8_t(Bytes[I]) == 0xFF && uint8_t(Bytes[I + 1]) == 0xD9) {
                    Header.Complete = true;
                    break;
                }
            return Header;
        }
    }
    return Header;
}

// Walks the chunks: length, type, data, CRC, up to IEND.
TImageHeader ReadPngHeader(std::string_view Bytes) {
    TImageHeader Header;
    Header.Kind = TImageKind::Png;
    size_t At = 8;
    while (At + 12 <= Bytes.size()) {
        const uint32_t Length = BigEndian32(Bytes, At);
        const std::string_view Type = Bytes.substr(At + 4, 4);
        if (size_t(Length) > Bytes.size() - At - 12) return Header;
        if (Type == "IEND") {
            Header.Complete = true;
            return Header;
        }
        At += 12 + size_t(Length);
    }
    return Header;
}

}  // namespace

TImageHeader ReadImageHeader(std::string_view Bytes) {
    if (Bytes.size() >= 3 && Bytes.substr(0, 3) == "\xFF\xD8\xFF") return ReadJpegHeader(Bytes);
    if (Bytes.size() >= 8 && Bytes.substr(0, 8) == "\x89PNG\r\n\x1A\n") return ReadPngHeader(Bytes);
    return {};
}
