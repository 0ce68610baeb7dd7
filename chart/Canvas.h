// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface the charts draw on: the few operations of a classic raster canvas.
//
// Pen, brush and font are plain state read by each drawing call, so a chart sets what it needs
// before every use, and an adapter applies the state at the moment it draws.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sky/SkyColour.h"

enum class TFontStyle { Regular, Bold };

// How the bytes of a text are read: the classic chart's single-byte Latin-1, or UTF-8 for the
// site chart's place names.
enum class TTextEncoding { Latin1, Utf8 };

// A point of the device, in whole pixels.
struct TIntPoint {
    int32_t X;
    int32_t Y;
};

struct TPen {
    TColor Color = clBlack;
    int32_t Width = 1;  // pixels of the device
};

struct TBrush {
    TColor Color = clWhite;  // solid
    // Nothing filled: boxes and polygons outlined only, text cells left unpainted.
    bool Hollow = false;
};

struct TFont {
    std::string Name = "Arial";
    int32_t Size = 10;  // points
    TFontStyle Style = TFontStyle::Regular;
    TColor Color = clBlack;
};

class TCanvas {
  public:
    virtual ~TCanvas() = default;

    TPen Pen;
    TBrush Brush;
    TFont Font;
    TTextEncoding TextEncoding = TTextEncoding::Latin1;

    // Boxes exclude their right and bottom edge: Rectangle(0, 0, 620, 550) covers pixels 0..619
    // and 0..549. The outline is drawn in the pen, the inside filled with the brush.
    virtual void Rectangle(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) = 0;
    virtual void Ellipse(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) = 0;

    // A line from the current position up to, not including, (X, Y), which becomes the current
    // position.
    virtual void MoveTo(int32_t X, int32_t Y) = 0;
    virtual void LineTo(int32_t X, int32_t Y) = 0;
    // MoveTo the first point and LineTo each next, the last becoming the current position. A
    // canvas may draw it as one figure, each joint once: cheaper for a long line of short steps,
    // and alike to the eye.
    virtual void Polyline(const std::vector<TIntPoint>& Points) {
        if (Points.empty()) return;
        MoveTo(Points.front().X, Points.front().Y);
        for (size_t I = 1; I < Points.size(); ++I) LineTo(Points[I].X, Points[I].Y);
    }

    // (X, Y) is the top-left corner of the text cell, which is painted in the brush colour.
    // Text is read in TextEncoding: in Latin-1 the degree sign is "\xB0".
    virtual void TextOut(int32_t X, int32_t Y, const std::string& Text) = 0;

    // A closed polygon through the points in order: outlined in the pen, filled with the brush
    // (even-odd), the current position left alone.
    virtual void Polygon(const std::vector<TIntPoint>& Points) = 0;

    // Raster stretched over the box from (X1, Y1) up to, not including, (X2, Y2); pen and brush
    // are not used.
    virtual void DrawRaster(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                            const TRaster& Raster) = 0;
};
