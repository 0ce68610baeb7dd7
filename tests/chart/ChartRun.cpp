#include "ChartRun.h"

#include "ChartPlan.h"
#include "M_Sonne.h"
#include "PrintedChart.h"
#include "RecordingCanvas.h"
#include "ScreenChart.h"

namespace {
void InitOnce() {
    static const bool Ready = (SunPos.Init(), true);
    (void)Ready;
}
}  // namespace

std::string ScreenOps(double Latitude) {
    InitOnce();
    ChartLatitude = Latitude;
    TRecordingImage Image;
    DrawSunChart(Image);
    return Image.Canvas().Ops();
}

std::string PrintedOps(double Latitude, double PageWidth, double PageHeight) {
    InitOnce();
    ChartLatitude = Latitude;
    TPrintedChart Chart;
    Chart.PrintScale = PrintScaleFor(PageWidth, PageHeight);
    TRecordingCanvas Canvas;
    Chart.DrawPrintedChart(Canvas);
    return Canvas.Ops();
}

TSunTimes SunTimes(double Latitude, int32_t Day) {
    TSunPosition Sun;
    Sun.Init();
    Sun.SetLatitude(Latitude);
    Sun.SetDay(Day);
    TSunTimes Times{};
    Sun.GetSunriseSunset(Times.Sunrise, Times.Sunset);
    return Times;
}
