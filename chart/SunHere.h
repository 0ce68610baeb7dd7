// SPDX-License-Identifier: GPL-3.0-or-later
// The times under the pointer on a site chart: the instants of the chart's year at which the
// sun's centre stands at a given point of the sky, and their text for the status line. Fast
// enough for every pointer move: the year's daily transits are found once per chart.
#pragma once

#include <string>
#include <vector>

#include "chart/SiteChart.h"

class TSunHereFinder {
  public:
    // Finds the chart's year's transits and the sun's declination at each (a few milliseconds).
    explicit TSunHereFinder(const TSiteChart& Chart);

    // The instants (UTC seconds since 1970, in date order) within the chart's year at which the
    // sun passes the point at apparent elevation ApparentElevation (degrees, as the chart draws
    // it) and azimuth Azimuth (degrees from south, west positive): on each day its declination
    // passes the point's, the instant it stands at the point's hour angle, when its disc covers
    // the point. Empty when it never does: the point's declination is outside the year's. At
    // most two, but for a declination the sun passes in early January and twice in December.
    std::vector<double> Find(double ApparentElevation, double Azimuth) const;

    // "sun here 21 Apr 09:38, 22 Aug 09:47 CEST" for the instants on the chart's clock, to the
    // nearest minute; the abbreviation after each time when they differ; "sun here never" for
    // none.
    std::string Text(const std::vector<double>& Instants) const;

  private:
    const TSiteChart& Chart_;
    struct TDay {
        double Transit;      // UTC seconds
        double Declination;  // topocentric, degrees, at the transit
    };
    std::vector<TDay> Days_;  // every local day of the year, in order
};

// Where a point of the sky stands on the sky's equator grid as seen at Latitude: the declination
// (degrees, north positive) and the hour angle (degrees, west positive, in (-180, 180]) of a
// point at geometric elevation Elevation (degrees) and azimuth Azimuth (degrees from south, west
// positive).
struct TEquatorial {
    double Declination;
    double HourAngle;
};
TEquatorial EquatorialOf(double Latitude, double Elevation, double Azimuth);
