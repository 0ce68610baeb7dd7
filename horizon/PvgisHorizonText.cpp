// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon export of the EU's PV tool (PVGIS). Its csv output reads, with tabs between values:
//
//   Latitude (deg.): 46.620
//   Longitude (deg.): 8.040
//
//   A  H_hor  A_sun(w)  H_sun(w)  A_sun(s)  H_sun(s)
//   -180.0  16.8  -180.0  0.0  -180.0  0.0
//   ... 49 rows, every 7.5 degrees to 180.0 ...
//
//   A: Azimuth (0 = S, 90 = W, -90 = E) (degree)
//   H_hor: Horizon height (degree)
//   ... the legend of the other columns and a copyright line ...
//
// Only the first two columns are the skyline; the others are the sun's solstice paths. Its
// azimuth A counts from south, west positive: the compass azimuth is A + 180, so -180 and 180
// are both north.
#include <cmath>

#include "horizon/HorizonTextParts.h"
#include "horizon/NumberText.h"
#include "output/QuotedText.h"
#include "solar/CompassAzimuth.h"

namespace {

bool IsColumnHeader(const THorizonLine& Line) {
    return Line.Fields.size() >= 2 && Line.Fields[0] == "A" && Line.Fields[1] == "H_hor";
}

bool StartsWithNumber(const THorizonLine& Line) {
    return !Line.Fields.empty() && ReadNumber(Line.Fields[0]).has_value();
}

// The point of a table row, or why it holds none.
std::string PointOfRow(const THorizonLine& Line, size_t Columns, THorizonPoint& Point) {
    if (Line.EmptyField || Line.Fields.size() != Columns) {
        return "the table has " + std::to_string(Columns) + " columns, this row " +
               std::to_string(Line.Fields.size());
    }
    const std::optional<double> A = ReadNumber(Line.Fields[0]);
    const std::optional<double> H = ReadNumber(Line.Fields[1]);
    if (!H) return "H_hor " + Quoted(Line.Fields[1]) + " is not a number";
    if (!std::isfinite(*A)) return "A " + Quoted(Line.Fields[0]) + " is not a finite number";
    if (!std::isfinite(*H)) return "H_hor " + Quoted(Line.Fields[1]) + " is not a finite number";
    if (*A < -180 || *A > 180) return "A " + NumberText(*A) + " is outside -180 to 180";
    // The table's last row, 180, closes the circle: compass 360, north from the other end.
    Point = {*A == 180 ? 360 : CompassFromSouthAzimuth(*A), *H};
    return HorizonPointFault(Point);
}

// The legend line of column A, if Line is one, must give the convention this reader converts.
bool IsOtherAzimuthLegend(const THorizonLine& Line) {
    if (Line.Fields.empty() || Line.Fields[0] != "A:") return false;
    std::string Packed;
    for (const char C : Line.Text)
        if (C != ' ' && C != '\t') Packed += C;
    return Packed.find("(0=S,90=W,-90=E)") == std::string::npos;
}

}  // namespace

bool IsPvgisHorizon(const std::vector<THorizonLine>& Lines) {
    for (const THorizonLine& Line : Lines) {
        if (StartsWithNumber(Line)) return false;
        if (IsColumnHeader(Line)) return true;
    }
    return false;
}

THorizonRead ReadPvgisHorizonLines(const std::vector<THorizonLine>& Lines,
                                   const std::string& Name) {
    enum class TPart { Heading, Table, Legend } Part = TPart::Heading;
    size_t Columns = 0;
    std::vector<THorizonPoint> Points;
    std::vector<size_t> LineOf;
    for (const THorizonLine& Line : Lines) {
        if (Part == TPart::Heading) {
            // The site's coordinates and such, up to the column header.
            if (IsColumnHeader(Line)) {
                Columns = Line.Fields.size();
                Part = TPart::Table;
            }
            continue;
        }
        if (Part == TPart::Table) {
            if (StartsWithNumber(Line)) {
                THorizonPoint Point;
                if (const std::string Fault = PointOfRow(Line, Columns, Point); !Fault.empty())
                    return {{}, LineMessage(Name, Line.Number, Fault)};
                Points.push_back(Point);
                LineOf.push_back(Line.Number);
                continue;
            }
            if (Line.Fields.empty() && Points.empty()) continue;
            Part = TPart::Legend;
        }
        // The legend and the copyright: words only.
        if (StartsWithNumber(Line))
            return {{}, LineMessage(Name, Line.Number, "a table row after the end of the table")};
        if (IsOtherAzimuthLegend(Line)) {
            return {{},
                    LineMessage(Name, Line.Number,
                                "column A is not counted from south with west positive, the only "
                                "PVGIS azimuth this program knows")};
        }
    }
    return ProfileFromLines(Points, LineOf, Name);
}
