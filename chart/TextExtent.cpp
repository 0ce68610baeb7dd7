// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/TextExtent.h"

bool BoxesOverlap(const TChartBox& A, const TChartBox& B) {
    return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

bool BoxClear(const TChartBox& Box, const std::vector<TChartBox>& Taken, const TChartBox& Bounds) {
    if (Box.Left < Bounds.Left || Box.Top < Bounds.Top || Box.Right > Bounds.Right ||
        Box.Bottom > Bounds.Bottom)
        return false;
    for (const TChartBox& T : Taken)
        if (BoxesOverlap(Box, T)) return false;
    return true;
}

namespace {

// Advance widths in ems of Arial: digits 0.556, blank and punctuation 0.278, the degree sign
// 0.4, letters taken at the width of the wider lower-case ones and capitals.
double AdvanceEms(unsigned char Lead) {
    if (Lead >= '0' && Lead <= '9') return 0.556;
    if (Lead == ' ' || Lead == ',' || Lead == '.' || Lead == ':') return 0.278;
    if (Lead >= 'A' && Lead <= 'Z') return 0.722;
    return 0.6;
}

}  // namespace

TChartBox TextBox(double X, double Y, const std::string& Text, int32_t Size, double UnitsPerPoint) {
    double Ems = 0;
    for (size_t I = 0; I < Text.size(); ++I) {
        const auto Byte = static_cast<unsigned char>(Text[I]);
        if ((Byte & 0xC0) == 0x80) continue;  // a UTF-8 continuation byte
        // "°" is C2 B0 in UTF-8.
        const bool Degree =
            Byte == 0xC2 && I + 1 < Text.size() && static_cast<unsigned char>(Text[I + 1]) == 0xB0;
        Ems += Degree ? 0.4 : AdvanceEms(Byte);
    }
    const double Em = Size * UnitsPerPoint;
    // Arial's ascent and descent together are 1.15 em.
    return {X, Y, X + Ems * Em, Y + 1.15 * Em};
}
