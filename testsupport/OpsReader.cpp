// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/OpsReader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "sky/SkyMapping.h"

namespace {

// What a kind's line holds after its word: a number of coordinates (always pairs), the state
// fields it must carry, each once and in any order, and whether a quoted text ends it. A kind
// with a varying number of points gives the range.
struct TKindSyntax {
    // The word a line starts with; SyntaxOf compares it to the first word exactly, so case and
    // spelling must match.
    std::string_view Name;
    TOpKind Kind;
    // ReadOpsLine also rejects an odd count, so polygon's range of 0 to SIZE_MAX allows any even
    // number of coordinates, none included.
    size_t MinCoordinates;
    size_t MaxCoordinates;
    // Each of these flags both allows and requires its field: ReadFields rejects any key whose
    // flag is false and reports a flagged field that never appeared.
    bool Pen;
    bool Brush;
    bool Font;
    bool Quoted;
    // Defaults to false, so only the raster entry needs a ninth initializer.
    bool Sum = false;
};

// Layout has no entry because its line carries a name, not coordinates or fields; ReadOpsLine and
// OpKindName handle it on their own.
constexpr TKindSyntax Syntaxes[] = {
    {"rect", TOpKind::Rect, 4, 4, true, true, false, false},
    {"ellipse", TOpKind::Ellipse, 4, 4, true, true, false, false},
    {"move", TOpKind::Move, 2, 2, false, false, false, false},
    {"line", TOpKind::Line, 2, 2, true, false, false, false},
    {"text", TOpKind::Text, 2, 2, false, true, true, true},
    {"polygon", TOpKind::Polygon, 0, SIZE_MAX, true, true, false, false},
    {"raster", TOpKind::Raster, 6, 6, false, false, false, false, true},
};

// Linear scan. It returns null for any unlisted word, including the empty word of an empty line.
const TKindSyntax* SyntaxOf(std::string_view Name) {
    for (const TKindSyntax& S : Syntaxes)
        if (S.Name == Name) return &S;
    return nullptr;
}

// Splits on single spaces only, so a run of blanks yields no empty words, while tabs stay inside
// words. For example, " 1  2" gives {"1", "2"}.
std::vector<std::string_view> Words(std::string_view Text) {
    std::vector<std::string_view> Result;
    size_t I = 0;
    while (I < Text.size()) {
        if (Text[I] == ' ') {
            ++I;
            continue;
        }
        // For the last word, find returns npos, and the min clamps it to the text's end.
        const size_t End = std::min(Text.find(' ', I), Text.size());
        Result.push_back(Text.substr(I, End - I));
        I = End;
    }
    return Result;
}

// The whole word must be a base-10 value that fits in int32_t. "12x", "" and 3000000000 all fail;
// from_chars takes a leading '-' but not a '+'.
std::optional<int32_t> Integer(std::string_view Word) {
    int32_t Value = 0;
    const auto [End, Status] = std::from_chars(Word.data(), Word.data() + Word.size(), Value);
    if (Status != std::errc() || End != Word.data() + Word.size() || Word.empty())
        return std::nullopt;
    return Value;
}

// "0xBBGGRR", six hex digits as the canvas writes them.
std::optional<TColor> Colour(std::string_view Word) {
    // Exactly "0x" plus six characters. from_chars is given only the digits because it does not
    // accept the prefix; it reads upper- and lower-case hex alike.
    if (Word.size() != 8 || Word.substr(0, 2) != "0x") return std::nullopt;
    TColor Value = 0;
    const char* First = Word.data() + 2;
    const auto [End, Status] = std::from_chars(First, First + 6, Value, 16);
    if (Status != std::errc() || End != First + 6) return std::nullopt;
    return Value;
}

// Splits at every slash and keeps empty parts: "a//b" gives {"a", "", "b"}, and "" gives {""}. For
// the last part, Slash is npos, and substr clamps the count to the rest of the text.
std::vector<std::string_view> Parts(std::string_view Value) {
    std::vector<std::string_view> Result;
    for (size_t Start = 0;;) {
        const size_t Slash = Value.find('/', Start);
        Result.push_back(Value.substr(Start, Slash - Start));
        if (Slash == std::string_view::npos) return Result;
        Start = Slash + 1;
    }
}

// "pen=0xBBGGRR/W"
bool ReadPen(std::string_view Value, TOpRecord& Op) {
    // Needs exactly two parts. "0x0000ff/2" sets Pen to 0x0000ff and PenWidth to 2, and neither is
    // written unless both parse.
    const std::vector<std::string_view> P = Parts(Value);
    if (P.size() != 2) return false;
    const auto Color = Colour(P[0]);
    const auto Width = Integer(P[1]);
    if (!Color || !Width) return false;
    Op.Pen = *Color;
    Op.PenWidth = *Width;
    return true;
}

// "brush=0xBBGGRR" or "brush=none"
bool ReadBrush(std::string_view Value, TOpRecord& Op) {
    // "none" leaves Brush at its default, so a reader must test BrushHollow before using Brush.
    if (Value == "none") {
        Op.BrushHollow = true;
        return true;
    }
    const auto Color = Colour(Value);
    if (!Color) return false;
    Op.Brush = *Color;
    return true;
}

// "font=Name/Size/regular|bold/0xBBGGRR"
bool ReadFont(std::string_view Value, TOpRecord& Op) {
    const std::vector<std::string_view> P = Parts(Value);
    // Needs four parts and a non-empty name; the style must be exactly "regular" or "bold".
    if (P.size() != 4 || P[0].empty()) return false;
    const auto Size = Integer(P[1]);
    const auto Color = Colour(P[3]);
    if (!Size || !Color || (P[2] != "regular" && P[2] != "bold")) return false;
    Op.FontName = std::string(P[0]);
    Op.FontSize = *Size;
    Op.FontStyle = P[2] == "bold" ? TFontStyle::Bold : TFontStyle::Regular;
    Op.FontColor = *Color;
    return true;
}

// "sum=HHHHHHHH", eight lower-case hex digits.
bool ReadSum(std::string_view Value, TOpRecord& Op) {
    // Unlike Colour, this rejects upper-case digits. The digits are checked first, which is why
    // the from_chars result goes unchecked: eight hex digits always fit in 32 bits.
    if (Value.size() != 8 || Value.find_first_not_of("0123456789abcdef") != std::string_view::npos)
        return false;
    std::from_chars(Value.data(), Value.data() + Value.size(), Op.RasterSum, 16);
    return true;
}

// Reads the fields after the coordinates; false with Error set on the first one it cannot take.
bool ReadFields(const std::vector<std::string_view>& Fields, const TKindSyntax& Syntax,
                TOpRecord& Op, std::string& Error) {
    // Tracks each field once so that a repeat can be named.
    bool HasPen = false, HasBrush = false, HasFont = false, HasSum = false;
    for (const std::string_view Field : Fields) {
        const size_t Eq = Field.find('=');
        const std::string_view Key = Field.substr(0, Eq);
        // A word without '=' becomes the whole key with an empty value. "pen" alone then fails in
        // ReadPen, because Parts("") has one part.
        const std::string_view Value = Eq == std::string_view::npos ? "" : Field.substr(Eq + 1);
        bool* Seen = nullptr;
        bool Read = false;
        if (Key == "pen" && Syntax.Pen) {
            Seen = &HasPen;
            Read = ReadPen(Value, Op);
        } else if (Key == "brush" && Syntax.Brush) {
            Seen = &HasBrush;
            Read = ReadBrush(Value, Op);
        } else if (Key == "font" && Syntax.Font) {
            Seen = &HasFont;
            Read = ReadFont(Value, Op);
        } else if (Key == "sum" && Syntax.Sum) {
            Seen = &HasSum;
            Read = ReadSum(Value, Op);
        }
        // A key the kind does not allow is reported the same way as an unknown one. The checks run
        // in this order: unexpected, repeated, unreadable.
        if (Seen == nullptr) {
            Error = "unexpected \"" + std::string(Field) + "\"";
            return false;
        }
        // A repeated field has already been parsed into Op by this point; that is harmless because
        // ReadOpsLine discards Read when this returns false.
        if (*Seen) {
            Error = std::string(Key) + " given twice";
            return false;
        }
        if (!Read) {
            Error = "unreadable \"" + std::string(Field) + "\"";
            return false;
        }
        *Seen = true;
    }
    // Reports only the first missing field, in the order pen, brush, font, sum.
    const char* Missing = Syntax.Pen && !HasPen       ? "pen"
                          : Syntax.Brush && !HasBrush ? "brush"
                          : Syntax.Font && !HasFont   ? "font"
                          : Syntax.Sum && !HasSum     ? "sum"
                                                      : nullptr;
    if (Missing) {
        Error = std::string("no ") + Missing;
        return false;
    }
    return true;
}

}  // namespace

// Layout is not in the table. Every other enumerator has one entry, so "" comes back only for a
// value outside the enumeration. data() is fine here because each name is a NUL-terminated
// literal.
const char* OpKindName(TOpKind Kind) {
    if (Kind == TOpKind::Layout) return "layout";
    for (const TKindSyntax& S : Syntaxes)
        if (S.Kind == Kind) return S.Name.data();
    return "";
}

bool ReadOpsLine(std::string_view Line, TOpRecord& Op, std::string& Error) {
    // A line with no space is all word.
    const size_t WordEnd = std::min(Line.find(' '), Line.size());
    const std::string_view Word = Line.substr(0, WordEnd);
    if (Word == "layout") {
        // The name is everything after the first space, further blanks included; for a bare
        // "layout", the min keeps substr in range and the name is empty.
        const std::string_view Name = Line.substr(std::min(WordEnd + 1, Line.size()));
        if (!LayoutByName(Name)) {
            Error = "unknown layout \"" + std::string(Name) + "\"";
            return false;
        }
        // The record is cleared so that nothing from the caller's earlier record survives.
        Op = TOpRecord{};
        Op.Kind = TOpKind::Layout;
        Op.Text = std::string(Name);
        return true;
    }
    const TKindSyntax* Syntax = SyntaxOf(Word);
    if (Syntax == nullptr) {
        // An empty line reaches this point with an empty word.
        Error = Line.empty() ? "empty line" : "unknown kind \"" + std::string(Word) + "\"";
        return false;
    }
    // Rest keeps its leading space, or is empty when the line was a single word.
    std::string_view Rest = Line.substr(WordEnd);
    TOpRecord Read;
    Read.Kind = Syntax->Kind;
    if (Syntax->Quoted) {
        // The text runs from the first quote to the closing one at the end of the line, so it may
        // hold blanks and quotes of its own.
        const size_t Open = Rest.find('"');
        // The text needs a quote after the opening one, and the line's last character must be a
        // quote. ` 5 5 ""` has Open 1 and size 4, which passes with empty text; a lone `"` at the
        // end fails.
        if (Open == std::string_view::npos || Open + 1 == Rest.size() || Rest.back() != '"') {
            Error = "no quoted text at the end";
            return false;
        }
        // Drops both quotes: its length is everything after Open, less the closing quote.
        Read.Text = std::string(Rest.substr(Open + 1, Rest.size() - Open - 2));
        // Only what comes before the opening quote is split into coordinates and fields.
        Rest = Rest.substr(0, Open);
    }
    const std::vector<std::string_view> W = Words(Rest);
    size_t Coordinates = 0;
    // Coordinates are the leading words without '='. A word such as "abc" stops with an error here
    // rather than being taken as a field.
    while (Coordinates < W.size() && W[Coordinates].find('=') == std::string_view::npos) {
        const auto Value = Integer(W[Coordinates]);
        if (!Value) {
            Error = "not a coordinate: \"" + std::string(W[Coordinates]) + "\"";
            return false;
        }
        Read.At.push_back(*Value);
        ++Coordinates;
    }
    // A rect with 3 numbers fails as "3 coordinates"; a polygon with 5 fails because 5 is odd.
    if (Coordinates < Syntax->MinCoordinates || Coordinates > Syntax->MaxCoordinates ||
        Coordinates % 2 != 0) {
        Error = std::to_string(Coordinates) + " coordinates";
        return false;
    }
    // Whatever follows the first field, including a stray number as in "pen=... 20", goes to
    // ReadFields and is rejected as unexpected.
    const std::vector<std::string_view> Fields(W.begin() + std::ptrdiff_t(Coordinates), W.end());
    if (!ReadFields(Fields, *Syntax, Read, Error)) return false;
    // The caller's Op changes only on success.
    Op = std::move(Read);
    return true;
}

TOpsReading ReadOps(std::string_view Text) {
    TOpsReading Reading;
    size_t Number = 0;
    // Lines are numbered from 1. A blank line in the middle is reported as "empty line", but a
    // final "\n" does not make an extra empty line, because Start then equals the size. A "\r"
    // before "\n" stays part of the line.
    for (size_t Start = 0; Start < Text.size();) {
        const size_t End = std::min(Text.find('\n', Start), Text.size());
        const std::string_view Line = Text.substr(Start, End - Start);
        ++Number;
        TOpRecord Op;
        std::string Error;
        if (ReadOpsLine(Line, Op, Error))
            Reading.Ops.push_back(std::move(Op));
        else
            Reading.Errors.push_back("line " + std::to_string(Number) + ": " + Error + ": " +
                                     std::string(Line));
        // When the last line has no "\n", End is the size, so Start passes it and the loop ends.
        Start = End + 1;
    }
    return Reading;
}
