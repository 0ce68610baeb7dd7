// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/RecordingCanvas.h"

#include <charconv>

namespace {

void AppendInt(std::string& Out, int32_t Value) {
    // Twelve characters hold any int32_t, the longest being -2147483648 at eleven. to_chars writes
    // no terminator, so only the written range is appended.
    char Buffer[12];
    const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, Value).ptr;
    Out.append(Buffer, End);
}

void AppendColour(std::string& Out, TColor Colour) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    char Buffer[8] = {'0', 'x'};
    // Takes the low 24 bits, highest nibble first, in upper case: 255 gives 0x0000FF, and any
    // higher bits are dropped.
    for (int I = 0; I < 6; ++I) Buffer[2 + I] = Hex[(Colour >> (20 - 4 * I)) & 0xF];
    // All eight characters are appended, since the buffer holds no terminator.
    Out.append(Buffer, sizeof Buffer);
}

void AppendPen(std::string& Out, const TPen& Pen) {
    Out += " pen=";
    AppendColour(Out, Pen.Color);
    Out += '/';
    AppendInt(Out, Pen.Width);
}

void AppendBrush(std::string& Out, const TBrush& Brush) {
    Out += " brush=";
    // A hollow brush records no colour, so a colour left set behind it does not change the line.
    if (Brush.Hollow) {
        Out += "none";
        return;
    }
    AppendColour(Out, Brush.Color);
}

// FNV-1a over the pixels' bytes, low byte first: what the ops text says of a raster's content.
uint32_t RasterSum(const TRaster& Raster) {
    uint32_t Hash = 2166136261u;
    for (const uint32_t Pixel : Raster.Pixels)
        for (int Shift = 0; Shift < 32; Shift += 8) {
            Hash ^= (Pixel >> Shift) & 0xFF;
            Hash *= 16777619u;
        }
    return Hash;
}

std::string Latin1ToUtf8(const std::string& Text) {
    std::string Out;
    Out.reserve(Text.size() + 2);
    for (const char Ch : Text) {
        const auto Byte = static_cast<unsigned char>(Ch);
        if (Byte < 0x80) {
            Out += Ch;
        } else {
            // Each byte from 0x80 up becomes two UTF-8 bytes: 0xB0 gives 0xC2 then 0xB0.
            Out += static_cast<char>(0xC0 | (Byte >> 6));
            Out += static_cast<char>(0x80 | (Byte & 0x3F));
        }
    }
    return Out;
}

}  // namespace

// Shared by rectangles and ellipses: the kind, the four corners, then the pen and brush in force.
void TRecordingCanvas::Box(const char* Kind, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    Ops_ += Kind;
    for (const int32_t V : {X1, Y1, X2, Y2}) {
        Ops_ += ' ';
        AppendInt(Ops_, V);
    }
    AppendPen(Ops_, Pen);
    AppendBrush(Ops_, Brush);
    Ops_ += '\n';
}

void TRecordingCanvas::Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    Box("rect", X1, Y1, X2, Y2);
}

void TRecordingCanvas::Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
    Box("ellipse", X1, Y1, X2, Y2);
}

// A move draws nothing, so no pen is recorded; the following line records it.
void TRecordingCanvas::MoveTo(int32_t X, int32_t Y) {
    Ops_ += "move ";
    AppendInt(Ops_, X);
    Ops_ += ' ';
    AppendInt(Ops_, Y);
    Ops_ += '\n';
}

void TRecordingCanvas::LineTo(int32_t X, int32_t Y) {
    Ops_ += "line ";
    AppendInt(Ops_, X);
    Ops_ += ' ';
    AppendInt(Ops_, Y);
    AppendPen(Ops_, Pen);
    Ops_ += '\n';
}

void TRecordingCanvas::TextOut(int32_t X, int32_t Y, const std::string& Text) {
    Ops_ += "text ";
    AppendInt(Ops_, X);
    Ops_ += ' ';
    AppendInt(Ops_, Y);
    Ops_ += " font=";
    Ops_ += Font.Name;
    Ops_ += '/';
    AppendInt(Ops_, Font.Size);
    Ops_ += Font.Style == TFontStyle::Bold ? "/bold/" : "/regular/";
    AppendColour(Ops_, Font.Color);
    AppendBrush(Ops_, Brush);
    Ops_ += " \"";
    // Whatever the canvas's encoding, the recorded text ends up in UTF-8.
    Ops_ += TextEncoding == TTextEncoding::Utf8 ? Text : Latin1ToUtf8(Text);
    Ops_ += "\"\n";
}

void TRecordingCanvas::DrawRaster(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                                  const TRaster& Raster) {
    Ops_ += "raster";
    for (const int32_t V : {X1, Y1, X2, Y2, Raster.Width, Raster.Height}) {
        Ops_ += ' ';
        AppendInt(Ops_, V);
    }
    static constexpr char Hex[] = "0123456789abcdef";
    const uint32_t Sum = RasterSum(Raster);
    Ops_ += " sum=";
    // Eight lower-case hex digits, most significant first, unlike the upper-case colours.
    for (int I = 0; I < 8; ++I) Ops_ += Hex[(Sum >> (28 - 4 * I)) & 0xF];
    Ops_ += '\n';
}

void TRecordingCanvas::Polygon(const std::vector<TIntPoint>& Points) {
    Ops_ += "polygon";
    // An empty point list still writes a line, just with no coordinates.
    for (const TIntPoint& P : Points) {
        Ops_ += ' ';
        AppendInt(Ops_, P.X);
        Ops_ += ' ';
        AppendInt(Ops_, P.Y);
    }
    AppendPen(Ops_, Pen);
    AppendBrush(Ops_, Brush);
    Ops_ += '\n';
}
