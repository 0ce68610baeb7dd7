// SPDX-License-Identifier: GPL-3.0-or-later
// The ops reader against what the recording canvas writes, and against lines it must refuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/RecordingCanvas.h"
#include "testsupport/OpsReader.h"

namespace {

// Each recording-canvas call is made once and read back, so the reader must recover every op
// together with the pen, brush or font that was in force when that call was made.
TEST(OpsReader, ReadsBackEveryCallOfTheRecordingCanvas) {
    TRecordingCanvas C;
    C.Pen = {0x123456, 3};
    C.Brush = {0xABCDEF};
    C.Rectangle(-1, 2, 620, 550);
    C.Ellipse(10, 20, 30, 40);
    C.MoveTo(-5, 7);
    // Only the colour changes here, so the line below keeps the width of 3 from the pen set above,
    // which the line check expects.
    C.Pen.Color = 0x0000FF;
    C.LineTo(8, -9);
    C.Font = {"Arial", 14, TFontStyle::Bold, 0x00BBFF};
    C.TextOut(6, 25, "for  \"51.00\xB0N\" ");  // blanks, quotes and a Latin-1 degree sign
    C.Pen = {0x808080, 2};
    C.Brush = {0xE0E0E0};
    C.Polygon({{1, 2}, {300, -4}, {5, 6}, {7, 8}});

    const TOpsReading R = ReadOps(C.Ops());
    // Gtest evaluates the streamed message only when the check fails, so front() is reached only
    // when Errors is non-empty.
    EXPECT_TRUE(R.Errors.empty()) << R.Errors.front();
    ASSERT_EQ(R.Ops.size(), 6u);
    const TOpRecord &Rect = R.Ops[0], &Ellipse = R.Ops[1], &Move = R.Ops[2], &Line = R.Ops[3],
                    &Text = R.Ops[4], &Polygon = R.Ops[5];
    EXPECT_EQ(Rect.Kind, TOpKind::Rect);
    EXPECT_EQ(Rect.At, (std::vector<int32_t>{-1, 2, 620, 550}));
    EXPECT_EQ(Rect.Pen, 0x123456u);
    EXPECT_EQ(Rect.PenWidth, 3);
    EXPECT_EQ(Rect.Brush, 0xABCDEFu);
    EXPECT_EQ(Ellipse.Kind, TOpKind::Ellipse);
    EXPECT_EQ(Ellipse.At, (std::vector<int32_t>{10, 20, 30, 40}));
    EXPECT_EQ(Move.Kind, TOpKind::Move);
    EXPECT_EQ(Move.At, (std::vector<int32_t>{-5, 7}));
    EXPECT_EQ(Line.Kind, TOpKind::Line);
    EXPECT_EQ(Line.At, (std::vector<int32_t>{8, -9}));
    EXPECT_EQ(Line.Pen, 0x0000FFu);
    EXPECT_EQ(Line.PenWidth, 3);
    EXPECT_EQ(Text.Kind, TOpKind::Text);
    EXPECT_EQ(Text.At, (std::vector<int32_t>{6, 25}));
    EXPECT_EQ(Text.FontName, "Arial");
    EXPECT_EQ(Text.FontSize, 14);
    EXPECT_EQ(Text.FontStyle, TFontStyle::Bold);
    EXPECT_EQ(Text.FontColor, 0x00BBFFu);
    // A text op records the brush in force at the time. That is still 0xABCDEF, because the brush
    // changes only after the text is drawn.
    EXPECT_EQ(Text.Brush, 0xABCDEFu);
    EXPECT_EQ(Text.Text, "for  \"51.00\u00B0N\" ");
    EXPECT_EQ(Polygon.Kind, TOpKind::Polygon);
    EXPECT_EQ(Polygon.At, (std::vector<int32_t>{1, 2, 300, -4, 5, 6, 7, 8}));
    EXPECT_EQ(Polygon.Pen, 0x808080u);
    EXPECT_EQ(Polygon.PenWidth, 2);
    EXPECT_EQ(Polygon.Brush, 0xE0E0E0u);
}

TEST(OpsReader, ReadsBackARasterAndAHollowBrush) {
    TRecordingCanvas C;
    // Opaque red and a transparent pixel; FNV-1a over FF 00 00 FF 00 00 00 00 is 14b0dec3.
    C.DrawRaster(25, 30, 525, 530, TRaster{2, 1, {0xFF0000FFu, 0u}});
    C.Brush.Hollow = true;
    C.Ellipse(1, 2, 3, 4);
    // The first line written for a raster holds its box, its pixel width and height, and a
    // checksum in place of the pixels. The reader can therefore only hand back the sum.
    EXPECT_EQ(C.Ops().substr(0, C.Ops().find('\n')), "raster 25 30 525 530 2 1 sum=14b0dec3");

    const TOpsReading R = ReadOps(C.Ops());
    EXPECT_TRUE(R.Errors.empty()) << R.Errors.front();
    ASSERT_EQ(R.Ops.size(), 2u);
    EXPECT_EQ(R.Ops[0].Kind, TOpKind::Raster);
    // Width and height follow the four box coordinates in At, so a raster has six numbers where a
    // rectangle has four.
    EXPECT_EQ(R.Ops[0].At, (std::vector<int32_t>{25, 30, 525, 530, 2, 1}));
    EXPECT_EQ(R.Ops[0].RasterSum, 0x14b0dec3u);
    EXPECT_TRUE(R.Ops[1].BrushHollow);
}

TEST(OpsReader, NamesEachLineItCannotReadAndKeepsTheOthers) {
    const std::vector<std::string> Bad = {
        "",
        "circle 1 2 pen=0x000000/1",
        "move 1",
        "move 1 2 3",
        "move 1 x",
        "move 1 99999999999",
        "line 1 2",
        "line 1 2 pen=0x000000",
        "line 1 2 pen=0x00000/1",
        "line 1 2 pen=0x000000/1 pen=0x000000/1",
        "line 1 2 pen=0x000000/1 brush=0xFFFFFF",
        "rect 0 0 9 9 pen=0x000000/1",
        "rect 0 0 9 9 pen=0x000000/1 brush=white",
        "text 1 2 font=Arial/10/regular/0x000000 brush=0xFFFFFF",
        "text 1 2 font=Arial/10/italic/0x000000 brush=0xFFFFFF \"x\"",
        "text 1 2 font=Arial/10/regular brush=0xFFFFFF \"x\"",
        "text 1 2 brush=0xFFFFFF \"x\"",
        "text 1 2 font=Arial/10/regular/0x000000 brush=0xFFFFFF \"x",
        "polygon 1 2 3 pen=0x000000/1 brush=0xFFFFFF",
        "polygon 1 2 3 4 5 6 pen=0x000000/1",
        "polygon 1 2 3 4 5 6 brush=0xFFFFFF pen=0x000000/1 font=Arial/10/regular/0x000000",
        "raster 1 2 3 4 5 6",
        "raster 1 2 3 4 sum=14b0dec3",
        "raster 1 2 3 4 5 6 sum=14B0DEC3",
        "raster 1 2 3 4 5 6 sum=14b0dec pen=0x000000/1",
    };
    const std::string Good = "move 3 4";
    std::string Text = Good + "\n";
    for (const std::string& Line : Bad) Text += Line + "\n";
    // Leaving the last line unterminated checks that the reader still takes a final line with no
    // newline.
    Text += Good;  // no newline after the last line

    const TOpsReading R = ReadOps(Text);
    // Only the two good lines become ops, so every refused line is skipped without stopping the
    // reading.
    ASSERT_EQ(R.Ops.size(), 2u);
    EXPECT_EQ(R.Ops[1].At, (std::vector<int32_t>{3, 4}));
    ASSERT_EQ(R.Errors.size(), Bad.size());
    for (size_t I = 0; I < Bad.size(); ++I) {
        const std::string Start = "line " + std::to_string(I + 2) + ": ";
        EXPECT_EQ(R.Errors[I].rfind(Start, 0), 0u) << R.Errors[I];
        // The error ends with the refused line as written. For the empty line this suffix check
        // holds trivially.
        EXPECT_EQ(R.Errors[I].substr(R.Errors[I].size() - Bad[I].size()), Bad[I]) << R.Errors[I];
        TOpRecord Op;
        // At is preset to {77} so the check below shows that a refused line leaves the record
        // untouched.
        Op.At = {77};
        std::string Error;
        EXPECT_FALSE(ReadOpsLine(Bad[I], Op, Error)) << Bad[I];
        EXPECT_FALSE(Error.empty()) << Bad[I];
        EXPECT_EQ(Op.At, std::vector<int32_t>{77}) << "left as it was: " << Bad[I];
    }
}

}  // namespace
