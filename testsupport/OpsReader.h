// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the ops text a recording canvas writes back into one plain record per line: for the tests
// that state facts about a drawing and for the benchmark that replays it. A line it cannot read
// is left out and named in an error message, so no reader has to guess.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chart/Canvas.h"

// Layout: the first line of a chart in a layout other than polar, "layout rectangular", its
// name in Text.
// Raster: a picture stretched over a box, "raster x1 y1 x2 y2 width height sum=HHHHHHHH".
enum class TOpKind { Rect, Ellipse, Move, Line, Text, Polygon, Layout, Raster };

// "rect", "ellipse", "move", "line", "text", "polygon", "layout", "raster": the word a line
// starts with.
const char* OpKindName(TOpKind Kind);

// One drawing call. Fields a kind's line does not carry keep their defaults.
struct TOpRecord {
    TOpKind Kind = TOpKind::Move;
    // x y; x1 y1 x2 y2 for boxes; x1 y1 x2 y2 ... for a polygon; x1 y1 x2 y2 width height for a
    // raster
    std::vector<int32_t> At;
    TColor Pen = 0;            // 0x00BBGGRR
    int32_t PenWidth = 0;      // device pixels
    TColor Brush = 0;          // 0x00BBGGRR
    bool BrushHollow = false;  // "brush=none": nothing filled
    uint32_t RasterSum = 0;    // a raster's FNV-1a over its pixels' bytes
    std::string FontName;
    int32_t FontSize = 0;  // points
    TFontStyle FontStyle = TFontStyle::Regular;
    TColor FontColor = 0;  // 0x00BBGGRR
    std::string Text;      // UTF-8, without the quotes
};

// Reads one line (without its "\n"). On success returns true and fills Op; otherwise returns
// false and says in Error what is wrong with it.
bool ReadOpsLine(std::string_view Line, TOpRecord& Op, std::string& Error);

struct TOpsReading {
    std::vector<TOpRecord> Ops;       // the lines read, in order
    std::vector<std::string> Errors;  // "line N: what is wrong: the line", one per line left out
};

// Reads every line of Text; the last line may end in "\n" or not.
TOpsReading ReadOps(std::string_view Text);
