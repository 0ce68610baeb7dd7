// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a horizon text in whichever format it is, and the program's own format both ways.
#include "horizon/HorizonText.h"

#include <cmath>

#include "horizon/HorizonTextParts.h"
#include "horizon/NumberText.h"
#include "output/QuotedText.h"

namespace {

// A line of words: it holds a letter, no control character and no number, so that a point
// with a typo ("O 5", "0x10 5") is a fault and not a header.
bool IsHeaderLine(const THorizonLine& Line) {
    for (const std::string_view Field : Line.Fields)
        if (ReadNumber(Field)) return false;
    bool Letter = false;
    for (const char C : Line.Text) {
        const unsigned char U = static_cast<unsigned char>(C);
        if (U < 0x20 && C != '\t') return false;
        if (U == 0x7F) return false;
        if ((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || U >= 0x80) Letter = true;
    }
    return Letter;
}

// The point a data line holds, or why it holds none; Line starts with a number.
std::string PointOfLine(const THorizonLine& Line, THorizonPoint& Point) {
    if (Line.EmptyField) return "an empty value between two separators";
    if (Line.Fields.size() == 1) return "an azimuth without an elevation";
    if (Line.Fields.size() > 2)
        return std::to_string(Line.Fields.size()) +
               " values where an azimuth and an elevation belong";
    const std::optional<double> Azimuth = ReadNumber(Line.Fields[0]);
    const std::optional<double> Elevation = ReadNumber(Line.Fields[1]);
    if (!Elevation) return "elevation " + Quoted(Line.Fields[1]) + " is not a number";
    if (!std::isfinite(*Azimuth))
        return "azimuth " + Quoted(Line.Fields[0]) + " is not a finite number";
    if (!std::isfinite(*Elevation))
        return "elevation " + Quoted(Line.Fields[1]) + " is not a finite number";
    Point = {*Azimuth, *Elevation};
    return HorizonPointFault(Point);
}

bool LooksLikeJson(std::string_view Text) {
    const size_t First = Text.find_first_not_of(" \t\r\n");
    return First != std::string_view::npos && (Text[First] == '{' || Text[First] == '[');
}

}  // namespace

std::string LineMessage(const std::string& Name, size_t Line, const std::string& Fault) {
    return ShownName(Name) + ":" + std::to_string(Line) + ": " + Fault;
}

THorizonRead ProfileFromLines(const std::vector<THorizonPoint>& Points,
                              const std::vector<size_t>& LineOf, const std::string& Name) {
    THorizonRead Read;
    if (Points.empty()) {
        Read.Error = ShownName(Name) +
                     ": no points: each line should be an azimuth and an elevation in degrees";
        return Read;
    }
    THorizonProfileBuild Build = BuildHorizonProfile(Points);
    if (!Build.Error.empty()) {
        Read.Error = LineMessage(Name, LineOf[Build.BadPoint], Build.Error);
        if (Build.OtherPoint != Build.BadPoint)
            Read.Error += " (the first on line " + std::to_string(LineOf[Build.OtherPoint]) + ")";
        return Read;
    }
    Read.Profile = std::move(Build.Profile);
    return Read;
}

THorizonRead ReadOwnHorizonLines(const std::vector<THorizonLine>& Lines, const std::string& Name) {
    std::vector<THorizonPoint> Points;
    std::vector<size_t> LineOf;
    bool Header = false;
    for (const THorizonLine& Line : Lines) {
        if (Line.Fields.empty() && !Line.EmptyField) continue;  // blank, or only a comment
        const bool Data = !Line.Fields.empty() && ReadNumber(Line.Fields[0]).has_value();
        if (!Data) {
            if (!Header && Points.empty() && IsHeaderLine(Line)) {
                Header = true;
                continue;
            }
            std::string Fault = Quoted(Line.Text) + " is not an azimuth and an elevation";
            if (IsHeaderLine(Line)) Fault += " (one header line is allowed, before the points)";
            return {{}, LineMessage(Name, Line.Number, Fault)};
        }
        THorizonPoint Point;
        if (const std::string Fault = PointOfLine(Line, Point); !Fault.empty())
            return {{}, LineMessage(Name, Line.Number, Fault)};
        Points.push_back(Point);
        LineOf.push_back(Line.Number);
    }
    return ProfileFromLines(Points, LineOf, Name);
}

THorizonRead ReadHorizonText(std::string_view Text, const std::string& Name) {
    if (LooksLikeJson(Text)) {
        return {{},
                ShownName(Name) +
                    ": JSON is not read; save the horizon profile as text (PVGIS: its csv "
                    "output)"};
    }
    const std::vector<THorizonLine> Lines = SplitHorizonLines(Text);
    const bool Pvgis = IsPvgisHorizon(Lines);
    THorizonRead Read =
        Pvgis ? ReadPvgisHorizonLines(Lines, Name) : ReadOwnHorizonLines(Lines, Name);
    if (Read.Error.empty())
        Read.Profile.SetSource(
            NamedHorizonSource(Pvgis ? THorizonOrigin::Pvgis : THorizonOrigin::File, Name));
    return Read;
}

std::string WriteHorizonText(const THorizonProfile& Profile) {
    std::string Text;
    const THorizonSource& Source = Profile.Source();
    if (Source.Origin == THorizonOrigin::Photo && !Source.Corrected) {
        std::string Name = Source.Name;
        for (char& C : Name)
            if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F) C = '?';
        Text = "# traced from " + Name + "\n";
    }
    Text +=
        "# Horizon profile: compass azimuth (degrees from true north through east) and elevation "
        "(degrees)\nazimuth,elevation\n";
    for (const THorizonPoint& Point : Profile.Points())
        Text += NumberText(Point.Azimuth) + "," + NumberText(Point.Elevation) + "\n";
    return Text;
}
