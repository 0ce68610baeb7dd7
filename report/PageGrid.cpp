// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/PageGrid.h"

#include "chart/PrintedChart.h"
#include "solar/U_Mathe.h"

namespace {

// Advance widths of Arial in ems.
constexpr double DigitWidth = 0.556;
constexpr double NarrowWidth = 0.278;  // '.', ' ', ','
constexpr double OtherWidth = 0.56;
// Bold text is counted this much wider than regular.
constexpr double BoldFactor = 1.08;

double Advance(unsigned char Byte) {
    // Bytes are measured one at a time, so the lead byte of a multi-byte UTF-8 character gets
    // OtherWidth.
    if (Byte >= '0' && Byte <= '9') return DigitWidth;
    if (Byte == '.' || Byte == ' ' || Byte == ',') return NarrowWidth;
    return OtherWidth;
}

}  // namespace

// PointsPerUnit is device pixels per unit times 72 / dpi: scale 5 at 1200 dpi gives 0.3. A dpi of
// zero or less counts as 72, one point per pixel. The offsets centre the grid on the printable
// area.
TPageGrid::TPageGrid(const TReportPage& Page)
    : Scale_(PrintScaleFor(Page.Width, Page.Height)),
      PointsPerUnit_(Scale_ * 72 / (Page.DotsPerInch > 0 ? Page.DotsPerInch : 72)),
      OffsetX_((Page.Width / Scale_ - PrintGridWidth) / 2),
      OffsetY_((Page.Height / Scale_ - PrintGridHeight) / 2) {}

int32_t TPageGrid::Dev(double Units) const {
    return Round(Units * Scale_);
}

int32_t TPageGrid::DevX(double X) const {
    return Round((OffsetX_ + X) * Scale_);
}

int32_t TPageGrid::DevY(double Y) const {
    return Round((OffsetY_ + Y) * Scale_);
}

int32_t TPageGrid::FontPoints(double Units) const {
    const int32_t Points = Round(Units * PointsPerUnit_);
    // A font is never smaller than one point.
    return Points < 1 ? 1 : Points;
}

void TPageGrid::SetFont(TCanvas& C, double Units, TFontStyle Style, TColor Colour) const {
    C.Font.Name = "Arial";
    C.Font.Size = FontPoints(Units);
    C.Font.Style = Style;
    C.Font.Color = Colour;
}

double TPageGrid::TextWidth(const TCanvas& C, const std::string& Text) const {
    double Ems = 0;
    for (const char Ch : Text) {
        const auto Byte = static_cast<unsigned char>(Ch);
        // Continuation bytes are skipped, so a character of three bytes such as "–" counts once.
        if ((Byte & 0xC0) == 0x80) continue;  // a UTF-8 continuation byte
        Ems += Advance(Byte);
    }
    if (C.Font.Style == TFontStyle::Bold) Ems *= BoldFactor;
    // The font's point size is turned back into grid units. "12.5" at 10 pt is 1.946 em, or 19.46
    // pt, and at 0.3 points per unit that is about 64.9 units.
    return Ems * C.Font.Size / PointsPerUnit_;
}

void TPageGrid::Text(TCanvas& C, double X, double Y, const std::string& Text) const {
    C.TextOut(DevX(X), DevY(Y), Text);
}

void TPageGrid::TextRight(TCanvas& C, double Right, double Y, const std::string& Text) const {
    // this-> is needed because the parameter Text hides the member function.
    this->Text(C, Right - TextWidth(C, Text), Y, Text);
}

void TPageGrid::TextCentred(TCanvas& C, double Centre, double Y, const std::string& Text) const {
    this->Text(C, Centre - TextWidth(C, Text) / 2, Y, Text);
}

void TPageGrid::Box(TCanvas& C, double X1, double Y1, double X2, double Y2) const {
    C.Rectangle(DevX(X1), DevY(Y1), DevX(X2), DevY(Y2));
}

void TPageGrid::Line(TCanvas& C, double X1, double Y1, double X2, double Y2) const {
    C.MoveTo(DevX(X1), DevY(Y1));
    C.LineTo(DevX(X2), DevY(Y2));
}
