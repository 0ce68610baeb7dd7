// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces both charts share: latitude text, month-curve plan, pole point, label rules.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "chart/ChartPlan.h"
#include "chart/LatitudeText.h"

namespace {

// The magnitude takes eight characters with two decimals, and the letter comes from the sign. So
// -0.004 prints as 0.00 but is still S.
TEST(LatitudeTextTest, MagnitudeInEightCharactersThenHemisphere) {
    const std::vector<std::pair<double, std::string>> Cases = {
        {0, "    0.00\xB0N"},      {90, "   90.00\xB0N"}, {-90, "   90.00\xB0S"},
        {-1, "    1.00\xB0S"},     {51, "   51.00\xB0N"}, {-5, "    5.00\xB0S"},
        {-0.004, "    0.00\xB0S"},
    };
    for (const auto& [Latitude, Expected] : Cases)
        EXPECT_EQ(LatitudeText(Latitude), Expected) << Latitude;
}

// Quarter-degree steps over the whole range -90 to 90 must all give eight characters, the degree
// sign and a letter, and never a minus.
TEST(LatitudeTextTest, EveryChartLatitudeGivesTenCharacters) {
    for (int32_t Quarter = -360; Quarter <= 360; ++Quarter) {
        const std::string Text = LatitudeText(Quarter / 4.0);
        EXPECT_EQ(Text.size(), 10u) << Quarter / 4.0;
        EXPECT_EQ(Text.find('-'), std::string::npos) << Quarter / 4.0;
    }
}

// Only months 6 to 12 are charted. Each middle day stands for two months that share a curve, so
// only June and December have a label of their own.
TEST(MonthCurvePlan, DaysAndLabels) {
    const std::vector<std::tuple<int32_t, int32_t, std::string>> Plan = {
        {6, 172, "jun"},       {7, 203, "may, jul"},  {8, 233, "apr, aug"}, {9, 264, "mar, sep"},
        {10, 294, "feb, oct"}, {11, 325, "jan, nov"}, {12, 355, "dec"},
    };
    for (const auto& [Month, Day, Label] : Plan) {
        EXPECT_EQ(MonthDay(Month), Day) << Month;
        EXPECT_EQ(MonthLabelText(Month), Label) << Month;
        EXPECT_EQ(MonthLabelCell({{0, 0}, MonthLabelText(Month)}), " " + Label + " ");
    }
    EXPECT_EQ(FirstChartMonth, 6);
    EXPECT_EQ(LastChartMonth, 12);
}

// The pole point's y is the centre y minus round(R (1 - |latitude| / 90)) in the north, and plus
// that in the south. For example, 51 N on screen gives 275 - round(108.33) = 167, and -30 gives
// 275 + 167 = 442.
TEST(PolePoint, StandsForTheElevatedPoleOnBothFrames) {
    const TSkyFrame Screen{275, 275, 250};
    const TSkyFrame Paper{255, 250, 230};
    const std::vector<std::tuple<double, TSkyFrame, int32_t>> Cases = {
        {51, Screen, 167}, {0, Screen, 25},    {-30, Screen, 442},
        {90, Screen, 275}, {-90, Screen, 275}, {51, Paper, 150},
        {0, Paper, 20},    {90, Paper, 250},   {-90, Paper, 250},
    };
    for (const auto& [Latitude, Frame, Y] : Cases)
        EXPECT_EQ(PolePointY(Latitude, Frame), Y) << Latitude << " on R " << Frame.R;
}

// June carries the hour labels when the pole point is at or above the centre, and December when it
// is at or below. Both carry them when it sits on the centre, and months 7 to 11 never do.
TEST(PolePoint, DecidesWhichCurveCarriesHourLabels) {
    const TSkyFrame F{275, 275, 250};
    // (pole y, June labelled, December labelled): above the centre, on it, below it.
    const std::vector<std::tuple<int32_t, bool, bool>> Cases = {
        {167, true, false}, {275, true, true}, {442, false, true}};
    for (const auto& [PoleY, June, December] : Cases) {
        EXPECT_EQ(CarriesHourLabels(6, PoleY, F), June) << PoleY;
        EXPECT_EQ(CarriesHourLabels(12, PoleY, F), December) << PoleY;
        for (int32_t Month = 7; Month <= 11; ++Month)
            EXPECT_FALSE(CarriesHourLabels(Month, PoleY, F));
    }
}

TEST(HourLabels, TextAndPosition) {
    EXPECT_EQ(HourLabelText(3), "3h");
    EXPECT_EQ(HourLabelText(12), "12h");
    EXPECT_EQ(HourLabelText(24), "24h");
    // A tenth of the way toward the pole point, then five up and to the left; not rounded.
    const TSkyPoint P = HourLabelPoint({468, 222}, 167, {275, 275, 250});
    EXPECT_NEAR(P.X, 443.7, 1e-9);
    EXPECT_NEAR(P.Y, 211.5, 1e-9);
}

TMonthCurve CurveWithSunrise(int32_t Month, double Hour, double Elevation) {
    TMonthCurve Curve;
    Curve.Month = Month;
    Curve.Label = MonthLabelText(Month);
    Curve.Sunrise = {Hour, Elevation, 0, {0, 0}};
    return Curve;
}

// For a sunrise hour from 0.5 to 11.25 inclusive, the label sits 5% further out from the centre
// and then 5 higher. The offset (194, -158) becomes (203.7, -165.9), which gives (479, 104).
// Outside that range the label sits 10 to the right of the point: 4 higher for months 7 to 11,
// level for June, and 8 higher for December.
TEST(MonthLabelChoice, SunriseHourLimitsAndOffsets) {
    const TSkyFrame F{275, 275, 250};
    const TSkyPoint Rise{469, 117};
    const TIntPoint Beyond{479, 104};  // five per cent further out, five higher
    struct TCase {
        int32_t Month;
        double Sunrise;
        TIntPoint Expected;
    };
    const std::vector<TCase> Cases = {
        {8, 0.5, Beyond},
        {8, 11.25, Beyond},
        {8, 3.8409, Beyond},
        {8, 0.49999999, {479, 113}},  // beside the point, four higher
        {8, 11.25000001, {479, 113}},
        {8, 0, {479, 113}},
        {8, 12, {479, 113}},
        {6, 0, {479, 117}},    // June: level with the point
        {12, 12, {479, 109}},  // December: eight higher
        {6, 0.5, Beyond},
        {12, 11.25, Beyond},
    };
    for (const TCase& C : Cases) {
        TMonthLabel Label;
        ChooseMonthLabel(CurveWithSunrise(C.Month, C.Sunrise, 0), Rise, F, Label);
        EXPECT_EQ(Label.Position.X, C.Expected.X) << C.Month << " at " << C.Sunrise;
        EXPECT_EQ(Label.Position.Y, C.Expected.Y) << C.Month << " at " << C.Sunrise;
        EXPECT_EQ(Label.Text, MonthLabelText(C.Month));
    }
}

// A label is chosen only when the sunrise elevation is strictly above -1 degree; otherwise the
// label passed in keeps its earlier text and position.
TEST(MonthLabelChoice, OnlyAboveMinusOneDegree) {
    const TSkyFrame F{275, 275, 250};
    for (const double Elevation : {-1.0, -1.0000001, -20.0}) {
        TMonthLabel Label{{7, 9}, "earlier"};
        TMonthCurve Curve = CurveWithSunrise(12, 12, Elevation);
        ChooseMonthLabel(Curve, {275, 530}, F, Label);
        EXPECT_EQ(Label.Position.X, 7) << Elevation;  // keeps what it held
        EXPECT_EQ(Label.Position.Y, 9) << Elevation;
        EXPECT_EQ(Label.Text, "earlier");
        Curve.Sunset.Elevation = Elevation;
        EXPECT_FALSE(MonthLabelDrawn(Curve)) << Elevation;
    }
    TMonthLabel Label{{7, 9}, "earlier"};
    TMonthCurve Curve = CurveWithSunrise(12, 12, -0.9999999);
    ChooseMonthLabel(Curve, {275, 530}, F, Label);
    // December at hour 12 is outside the range, so the label goes 10 right and 8 up from (275,
    // 530).
    EXPECT_EQ(Label.Position.X, 285);
    EXPECT_EQ(Label.Position.Y, 522);
    EXPECT_EQ(Label.Text, "dec");
    Curve.Sunset.Elevation = -0.9999999;
    EXPECT_TRUE(MonthLabelDrawn(Curve));
}

}  // namespace
