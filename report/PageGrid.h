// SPDX-License-Identifier: GPL-3.0-or-later
// A page laid out in the printed chart's grid units, centred on the printable area, with text that
// keeps its size against the grid: a report full of text must fit the same grid on A5 as on A3, so
// a text's size is given in grid units and turned into the points that cover them on the page at
// hand.
#pragma once

#include <cstdint>
#include <string>

#include "chart/Canvas.h"

// The printable area in device pixels and the device's resolution.
struct TReportPage {
    double Width = 0;
    double Height = 0;
    double DotsPerInch = 1200;
};

class TPageGrid {
  public:
    explicit TPageGrid(const TReportPage& Page);

    double Scale() const { return Scale_; }
    // Where the grid's corner stands on the printable area, in grid units: the grid is centred.
    double OffsetX() const { return OffsetX_; }
    double OffsetY() const { return OffsetY_; }
    // Grid units to device pixels, rounded once: a length, or a point's x and y.
    int32_t Dev(double Units) const;
    int32_t DevX(double X) const;
    int32_t DevY(double Y) const;
    // The whole-point font size nearest to Units grid units, at least 1.
    int32_t FontPoints(double Units) const;

    // Sets the font: Units high in grid units, in Style and Colour.
    void SetFont(TCanvas& C, double Units, TFontStyle Style, TColor Colour) const;
    // The width in grid units of a UTF-8 text in the canvas's font, from Arial's advances for
    // digits, the point and the blank and an average for other characters.
    double TextWidth(const TCanvas& C, const std::string& Text) const;

    // The text's cell at grid point (X, Y): its top-left, its top-right or its top-centre.
    void Text(TCanvas& C, double X, double Y, const std::string& Text) const;
    void TextRight(TCanvas& C, double Right, double Y, const std::string& Text) const;
    void TextCentred(TCanvas& C, double Centre, double Y, const std::string& Text) const;

    // A box and a line in grid units.
    void Box(TCanvas& C, double X1, double Y1, double X2, double Y2) const;
    void Line(TCanvas& C, double X1, double Y1, double X2, double Y2) const;

  private:
    double Scale_;
    double PointsPerUnit_;
    double OffsetX_;
    double OffsetY_;
};
