// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/SiteChartCurves.h"

namespace {

TSunSample Placed(const TSkySample& S, double Time, const TSkyMapping& Mapping) {
    const double Elevation = S.Sun.ApparentElevation;
    return {Time, Elevation, S.Sun.Azimuth, Mapping.Place(Elevation, S.Sun.Azimuth)};
}

}  // namespace

void ProjectSiteCurves(const TSiteChart& Chart, const TSkyFrame& Frame, TProjection Projection,
                       std::vector<TMonthCurve>& Curves) {
    ProjectSiteCurves(Chart, PolarMapping(Frame, Projection), Curves);
}

void ProjectSiteCurves(const TSiteChart& Chart, const TSkyMapping& Mapping,
                       std::vector<TMonthCurve>& Curves) {
    const TSkyFrame& Frame = Mapping.Frame;
    const double Latitude = Chart.Settings().Site.Latitude;
    const int32_t PoleY = PolePointY(Latitude, Frame, Mapping.Projection);
    bool JuneLabelled = false, DecemberLabelled = false;
    Curves.resize(Chart.Curves().size());
    for (size_t I = 0; I < Curves.size(); ++I) {
        const TSiteCurve& Site = Chart.Curves()[I];
        TMonthCurve& Curve = Curves[I];
        Curve.Month = Site.Date.Month;
        Curve.Day = Site.Date.Day;
        Curve.Label = Site.Label;
        // The label goes by the sun's day: a polar day is a whole one, even on a clock's day of
        // 23 hours.
        const bool PolarDay = !Site.Sunrise && !Site.Sunset && Site.DayLength > 0;
        Curve.DayLength = PolarDay ? 24 : Site.DayLength;
        Curve.HourLabels = false;
        if (Curve.Month == 6 && PoleY <= Frame.Cy && !JuneLabelled)
            Curve.HourLabels = JuneLabelled = true;
        if (Curve.Month == 12 && PoleY >= Frame.Cy && !DecemberLabelled)
            Curve.HourLabels = DecemberLabelled = true;
        Curve.Sunrise = Placed(Site.Rise, 0, Mapping);
        Curve.Sunset = Placed(Site.Set, 0, Mapping);
        Curve.Path.clear();
        if (!Site.Path.empty() || Site.DayLength > 0) {
            for (const TSkySample& S : Site.Path) Curve.Path.push_back(Placed(S, 0, Mapping).Point);
            Curve.Path.push_back(Curve.Sunset.Point);
        }
        Curve.HourDots.clear();
        for (const TSiteCurve::TDot& Dot : Site.Dots)
            Curve.HourDots.push_back(Placed(Dot.Sample, Dot.Hour, Mapping));
    }
}

std::vector<std::vector<TSkyPoint>> ProjectHourLines(const TSiteChart& Chart,
                                                     const TSkyFrame& Frame,
                                                     TProjection Projection) {
    return ProjectHourLines(Chart, PolarMapping(Frame, Projection));
}

std::vector<std::vector<TSkyPoint>> ProjectHourLines(const TSiteChart& Chart,
                                                     const TSkyMapping& Mapping) {
    std::vector<std::vector<TSkyPoint>> Runs;
    for (const THourLine& Line : Chart.HourLines()) {
        const size_t FirstRun = Runs.size();
        for (const THourLine::TDay& Day : Line.Days) {
            if (!Day.Up) continue;
            if (!Day.Joined) Runs.emplace_back();
            const TSunPlace& Sun = Day.Sample.Sun;
            Runs.back().push_back(Mapping.Place(Sun.ApparentElevation, Sun.Azimuth));
        }
        // Closed across the new year: the last run goes on into the first.
        if (Line.Closed && Runs.size() > FirstRun) {
            if (Runs.size() - FirstRun == 1) {
                Runs.back().push_back(Runs.back().front());
            } else {
                std::vector<TSkyPoint>& Last = Runs.back();
                Last.insert(Last.end(), Runs[FirstRun].begin(), Runs[FirstRun].end());
                Runs[FirstRun] = std::move(Last);
                Runs.pop_back();
            }
        }
    }
    return Runs;
}
