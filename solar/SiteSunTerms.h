// SPDX-License-Identifier: GPL-3.0-or-later
// What a TSiteSun keeps: the year's nodes (shared between copies) and the site's terms.
#pragma once

#include <erfa.h>
#include <erfam.h>

#include <memory>

#include "solar/SiteSun.h"
#include "solar/SunObserved.h"
#include "solar/SunYearNodes.h"

struct TSiteSun::TTerms {
    TSite Site;
    std::shared_ptr<const TSunYearNodes> Nodes;
    double Longitude = 0;  // radians, east positive
    TSiteMeridian Meridian;

    void SetSite(const TSite& NewSite);

    // The sun at Utc (UTC seconds since 1970): from the nodes inside their span, by the full
    // chain outside it; NaN for a NaN or infinite instant. Place as TSiteSun::Place, the local
    // hour angle in degrees, west positive, (-180, 180].
    TSunPlace Place(double Utc) const;
    double HourAngle(double Utc) const;

    // Whether the sun's geometric elevation at Utc is above Limit; false for a NaN instant.
    bool Above(double Utc, const TElevationLimit& Limit) const;

    // The sun at Utc turned to the site's meridian (TSiteSun::OnMeridian), and whether one made
    // elsewhere was turned from these nodes to this meridian, so that only the site's part is
    // left to do.
    TSunOnMeridian OnMeridian(double Utc) const;
    bool Finishes(const TSunOnMeridian& Sun) const;

  private:
    // The sun's direction at Utc from the nodes, which must cover it.
    TSiteDirection Direction(double Utc) const;
};
