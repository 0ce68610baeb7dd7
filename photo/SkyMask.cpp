// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo/SkyMask.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// How far red or green may stand above blue in a sky pixel: white clouds and haze are grey, not
// tinted.
constexpr int32_t TintAllowance = 16;
constexpr int32_t ScoreValues = 511;

int32_t Score(const uint8_t* Bgr) {
    return std::max(0, 2 * int32_t(Bgr[0]) - int32_t(Bgr[2]));
}

bool Tinted(const uint8_t* Bgr) {
    return int32_t(Bgr[1]) > Bgr[0] + TintAllowance || int32_t(Bgr[2]) > Bgr[0] + TintAllowance;
}

// The pixels of row Y that show sky through the lens: [First, Last).
std::pair<int32_t, int32_t> LensSpan(const TPhotoGeometry& Geometry, int32_t Width, int32_t Y) {
    if (!IsFisheye(Geometry.Lens)) return {0, Width};
    const TImageCircle& C = Geometry.Circle;
    const double Dy = Y + 0.5 - C.Cy;
    const double Half2 = C.R * C.R - Dy * Dy;
    if (Half2 < 0) return {0, 0};
    const double Half = std::sqrt(Half2);
    // Pixel centres within the circle: I + 0.5 in [Cx - Half, Cx + Half].
    const int32_t First = std::max(0, int32_t(std::ceil(C.Cx - Half - 0.5)));
    const int32_t Last = std::min(Width, int32_t(std::floor(C.Cx + Half - 0.5)) + 1);
    return {First, std::max(First, Last)};
}

// The mean score below Threshold and from it on; a class without pixels has the other's mean.
std::pair<double, double> ClassMeans(const std::vector<uint64_t>& Histogram, int32_t Threshold) {
    double Count[2] = {0, 0}, Sum[2] = {0, 0};
    for (size_t V = 0; V < Histogram.size(); ++V) {
        const int Class = int32_t(V) >= Threshold ? 1 : 0;
        Count[Class] += double(Histogram[V]);
        Sum[Class] += double(V) * double(Histogram[V]);
    }
    const double All = (Sum[0] + Sum[1]) / std::max(1.0, Count[0] + Count[1]);
    return {Count[0] > 0 ? Sum[0] / Count[0] : All, Count[1] > 0 ? Sum[1] / Count[1] : All};
}

}  // namespace

int32_t OtsuThreshold(const std::vector<uint64_t>& Histogram) {
    double Total = 0, Sum = 0;
    for (size_t V = 0; V < Histogram.size(); ++V) {
        Total += double(Histogram[V]);
        Sum += double(V) * double(Histogram[V]);
    }
    if (Total == 0) return 0;
    double Below = 0, BelowSum = 0, Best = -1;
    int32_t Threshold = 0;
    for (size_t V = 0; V + 1 < Histogram.size(); ++V) {
        Below += double(Histogram[V]);
        BelowSum += double(V) * double(Histogram[V]);
        const double Above = Total - Below;
        if (Below == 0 || Above == 0) continue;
        const double Difference = BelowSum / Below - (Sum - BelowSum) / Above;
        const double Between = Below * Above * Difference * Difference;
        if (Between > Best) {
            Best = Between;
            Threshold = int32_t(V) + 1;
        }
    }
    return Threshold;
}

TSkyMask FindSky(const TPhotoImage& Image, const TPhotoGeometry& Geometry) {
    TSkyMask Mask;
    Mask.Width = Image.Width;
    Mask.Height = Image.Height;
    Mask.NotSky.assign(size_t(Image.Width) * size_t(Image.Height), 255);

    std::vector<uint64_t> Histogram(ScoreValues, 0);
    for (int32_t Y = 0; Y < Image.Height; ++Y) {
        const auto [First, Last] = LensSpan(Geometry, Image.Width, Y);
        const uint8_t* Row = Image.Row(Y);
        for (int32_t I = First; I < Last; ++I) ++Histogram[Score(Row + 3 * I)];
    }
    Mask.Threshold = OtsuThreshold(Histogram);
    const auto [Lower, Upper] = ClassMeans(Histogram, Mask.Threshold);
    if (Upper - Lower < MinClassDistance) {
        // One kind of pixel: all of it sky, or none.
        const double Mean = ClassMeans(Histogram, 0).second;
        Mask.Finding = Mean >= MinSkyScore ? TSkyFinding::OnlySky : TSkyFinding::NoSky;
        Mask.Threshold = Mask.Finding == TSkyFinding::OnlySky ? 0 : ScoreValues;
    } else if (Upper < MinSkyScore) {
        Mask.Finding = TSkyFinding::NoSky;
        Mask.Threshold = ScoreValues;
    }

    bool SkySeen = false;
    for (int32_t Y = 0; Y < Image.Height; ++Y) {
        const auto [First, Last] = LensSpan(Geometry, Image.Width, Y);
        const uint8_t* Row = Image.Row(Y);
        uint8_t* Out = Mask.NotSky.data() + size_t(Y) * size_t(Image.Width);
        for (int32_t I = First; I < Last; ++I) {
            const uint8_t* Pixel = Row + 3 * I;
            const bool Sky = Score(Pixel) >= Mask.Threshold && !Tinted(Pixel);
            Out[I] = Sky ? 0 : 255;
            SkySeen |= Sky;
        }
    }
    // Sky that is all tinted is none.
    if (!SkySeen) Mask.Finding = TSkyFinding::NoSky;
    return Mask;
}
