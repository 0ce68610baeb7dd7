// SPDX-License-Identifier: GPL-3.0-or-later
// The plan both sun charts follow, the screen chart and the printed chart: how a sun position is
// placed on the chart, which seven days are drawn with which labels, where the elevated pole
// stands, and where month and hour labels go.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chart/Canvas.h"
#include "sky/SkyMapping.h"
#include "sky/SkyProjection.h"

class TSunPosition;

inline constexpr TColor SunCurveColor = 48127;  // 0x00BBFF, the orange of the sun paths
inline constexpr int32_t HourDotRadius = 2;
inline constexpr int32_t FirstChartMonth = 6;
inline constexpr int32_t LastChartMonth = 12;

// The latitude of the chart on the screen, north positive, within [-90, 90]. Written by the main
// window before every redraw; read by both charts.
extern double ChartLatitude;

TIntPoint Rounded(TSkyPoint P);

// The day of the year drawn for month 6 to 12: 172, 203, 233, 264, 294, 325, 355.
int32_t MonthDay(int32_t Month);
// The month or months a curve stands for: "jun", "may, jul", ..., "dec".
const char* MonthLabelText(int32_t Month);

// The y of the elevated celestial pole on the vertical through the centre.
int32_t PolePointY(double Latitude, const TSkyFrame& Frame,
                   TProjection Projection = TProjection::Equidistant);

// Whether the three-hourly dots of month m carry hour labels: June when the pole point stands at
// or above the centre, December when at or below it (both at the poles).
bool CarriesHourLabels(int32_t Month, int32_t PoleY, const TSkyFrame& Frame);

// Every third hour's dot is red and may carry a label; the others are in the sun-curve orange.
bool IsThreeHourly(int32_t Hour);
TColor HourDotColor(int32_t Hour);

// "3h", "12h", "24h".
std::string HourLabelText(int32_t Hour);

// Where an hour label goes: a tenth of the way from the dot centre toward the pole point, then
// five units up and to the left. Unrounded.
TSkyPoint HourLabelPoint(TIntPoint DotCentre, int32_t PoleY, const TSkyFrame& Frame);

// One sun position along a day's path.
struct TSunSample {
    double Time;       // hours of solar time
    double Elevation;  // degrees, 90 - zenith angle
    double Azimuth;    // degrees from south, west positive
    TSkyPoint Point;   // unrounded chart point
};

// One curve of the chart, as the sun model gives it: the sunrise point, the path vertices at
// every whole ten-minute mark after sunrise ending with the sunset point, and the hour dots.
struct TMonthCurve {
    int32_t Month = 0;
    int32_t Day = 0;
    std::string Label;
    // Whether the hour dots carry labels (every third hour's).
    bool HourLabels = false;
    // Hours from sunrise to sunset on a site chart, whose sunrise is a clock time; the classic
    // chart's month label goes by its sunrise hour instead.
    std::optional<double> DayLength;
    TSunSample Sunrise{};
    TSunSample Sunset{};
    std::vector<TSkyPoint> Path;       // after the sunrise point; the last one is the sunset point
    std::vector<TSunSample> HourDots;  // every whole hour after sunrise up to sunset
};

// Traces month m's curve through Sun, whose latitude is already set. Reuses Curve's storage.
void TraceMonthCurve(TSunPosition& Sun, int32_t Month, const TSkyMapping& Mapping,
                     TMonthCurve& Curve);
void TraceMonthCurve(TSunPosition& Sun, int32_t Month, const TSkyFrame& Frame, TMonthCurve& Curve,
                     TProjection Projection = TProjection::Equidistant);

// The seven curves of the classic chart at Latitude, months 6 to 12, through Sun. Reuses the
// storage of Curves.
void TraceClassicCurves(TSunPosition& Sun, double Latitude, const TSkyMapping& Mapping,
                        std::vector<TMonthCurve>& Curves);

// A month label: where it stands and what it says. The label cell drawn is " text ".
struct TMonthLabel {
    TIntPoint Position{0, 0};
    std::string Text;
};

// Chooses the month label from the sunrise point (rounded on the screen, unrounded on paper) when
// the sun at sunrise stands above -1 degree; otherwise Label keeps what it held.
void ChooseMonthLabel(const TMonthCurve& Curve, TSkyPoint SunrisePoint, const TSkyFrame& Frame,
                      TMonthLabel& Label);

// Whether the month label is drawn: the sun at sunset stands above -1 degree.
bool MonthLabelDrawn(const TMonthCurve& Curve);

// " jun ", " may, jul ": the label text with a blank on each side.
std::string MonthLabelCell(const TMonthLabel& Label);
