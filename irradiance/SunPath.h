// SPDX-License-Identifier: GPL-3.0-or-later
// The sun's apparent place over a span of the year, interpolated from TSiteSun's places 20
// minutes apart (Lagrange's cubic through four of them, within a fraction of an arcsecond of
// TSiteSun::Place) instead of asked at every instant: what the year's minutes and every day's sun
// hours need, at a fraction of the cost. Each place is asked of the sun once, when first needed.
#pragma once

#include <cstdint>
#include <vector>

#include "horizon/SunHours.h"
#include "solar/SiteSun.h"

// The sun at one instant, in the site's horizon frame.
struct TPathPlace {
    double East = 0, North = 0, Up = 0;  // the apparent direction, a unit vector
    double Elevation = 0;                // apparent, degrees
    double Compass = 0;                  // degrees from north through east, [0, 360)
};

class TSunPath {
  public:
    // Covers [FromUtc, ToUtc), UTC seconds since 1970, within Sun's prepared year. Sun must outlive
    // the path.
    TSunPath(const TSiteSun& Sun, double FromUtc, double ToUtc);

    // False when the sun's geometric elevation stays below -2 degrees all around Utc (the four
    // places its cubic would be drawn through), so that it cannot be up then.
    bool MayBeUp(double Utc) const;

    // The sun's place at Utc; outside the span (or for a NaN), TSiteSun's own.
    TPathPlace Place(double Utc) const;

    // The sun as the sun-hours solver asks for it; the path must outlive the track.
    TSunTrack Track() const;

  private:
    struct TNode {
        double X = 0, Y = 0, Z = 0;  // the geometric direction: east, north, up
    };
    const TNode& Node(size_t J) const {
        if (!Ready_[J]) Compute(J);
        return Nodes_[J];
    }
    float Elevation(size_t J) const {
        if (!Ready_[J]) Compute(J);
        return Elevations_[J];
    }
    void Compute(size_t J) const;
    // Whether the cubic at node position U has its four nodes.
    bool Inside(double U) const;
    TPathPlace Exact(double Utc) const;
    // The geometric direction at Utc from the nodes; false outside them.
    bool Interpolate(double Utc, double& X, double& Y, double& Z) const;
    // The apparent elevation and compass azimuth of a geometric direction.
    static TTrackSample Angles(double X, double Y, double Z);

    const TSiteSun& Sun_;
    double First_ = 0;  // UTC of node 0
    mutable std::vector<TNode> Nodes_;
    mutable std::vector<float> Elevations_;  // geometric, degrees
    mutable std::vector<uint8_t> Ready_;
    mutable size_t LastJ_ = size_t(-1);  // the node MayBeUp last looked around, and its answer
    mutable bool LastMayBeUp_ = true;
};
