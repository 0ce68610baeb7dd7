// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/SiteChartCurves.h"

#include "horizon/HorizonProfile.h"
#include "solar/CompassAzimuth.h"

namespace {

// Places the apparent elevation, refraction included, so the drawing shows the sun where it is
// seen. Time is 0 for path points and the clock hour for dots.
TSunSample Placed(const TSkySample& S, double Time, const TSkyMapping& Mapping) {
    const double Elevation = S.Sun.ApparentElevation;
    return {Time, Elevation, S.Sun.Azimuth, Mapping.Place(Elevation, S.Sun.Azimuth)};
}

// Degrees of the sun's apparent elevation above the profile at its azimuth.
double ClearanceOf(const TSkySample& S, const THorizonProfile& Horizon) {
    // The chart's azimuth counts from south, while the profile is looked up by compass azimuth. A
    // negative result means the sun stands behind the horizon profile.
    return S.Sun.ApparentElevation - Horizon.ElevationAt(CompassFromSouthAzimuth(S.Sun.Azimuth));
}

}  // namespace

void ProjectSiteCurves(const TSiteChart& Chart, const TSkyFrame& Frame, TProjection Projection,
                       std::vector<TMonthCurve>& Curves) {
    ProjectSiteCurves(Chart, PolarMapping(Frame, Projection), Curves);
}

void ProjectSiteCurves(const TSiteChart& Chart, const TSkyMapping& Mapping,
                       std::vector<TMonthCurve>& Curves, const THorizonProfile* Horizon) {
    // An empty profile counts as none: Clearance stays empty and no dot is Behind.
    if (Horizon && Horizon->IsEmpty()) Horizon = nullptr;
    const TSkyFrame& Frame = Mapping.Frame;
    const double Latitude = Chart.Settings().Site.Latitude;
    // A smaller y is higher on the chart. The flags let only the first June and the first December
    // curve carry hour labels. Where the pole falls exactly on the centre, both of them do.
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
        Curve.Clearance.clear();
        // Clearance holds one entry more than Path. It starts with the rise's entry, then has one
        // per path sample in order, and ends with the set's.
        if (Horizon) Curve.Clearance.push_back(ClearanceOf(Site.Rise, *Horizon));
        // On a polar night Path is empty and DayLength is 0, so no path is drawn, not even the
        // lone set point.
        if (!Site.Path.empty() || Site.DayLength > 0) {
            for (const TSkySample& S : Site.Path) {
                Curve.Path.push_back(Placed(S, 0, Mapping).Point);
                if (Horizon) Curve.Clearance.push_back(ClearanceOf(S, *Horizon));
            }
            Curve.Path.push_back(Curve.Sunset.Point);
            if (Horizon) Curve.Clearance.push_back(ClearanceOf(Site.Set, *Horizon));
        }
        Curve.HourDots.clear();
        for (const TSiteCurve::TDot& Dot : Site.Dots) {
            // Behind is false whenever there is no profile.
            Curve.HourDots.push_back(Placed(Dot.Sample, Dot.Hour, Mapping));
            Curve.HourDots.back().Behind = Horizon && ClearanceOf(Dot.Sample, *Horizon) < 0;
        }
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
        // FirstRun marks where this line's runs start, so the closing below joins only runs of
        // this line.
        const size_t FirstRun = Runs.size();
        for (const THourLine::TDay& Day : Line.Days) {
            if (!Day.Up) continue;
            // A day after a gap, a clock change or the line's start is not Joined, so it opens a
            // new run.
            if (!Day.Joined) Runs.emplace_back();
            const TSunPlace& Sun = Day.Sample.Sun;
            Runs.back().push_back(Mapping.Place(Sun.ApparentElevation, Sun.Azimuth));
        }
        // Closed across the new year: the last run goes on into the first.
        if (Line.Closed && Runs.size() > FirstRun) {
            // A single run already spans the year, so closing it repeats its first point.
            // Otherwise, with runs A (January on) and B (to December), B followed by A takes A's
            // place and B is dropped.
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
