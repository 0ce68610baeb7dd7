// SPDX-License-Identifier: GPL-3.0-or-later
// The accurate sun for a site and a year: the prepared terms and the place at an instant.
#include "solar/SiteSun.h"

#include <cmath>
#include <limits>

#include "solar/SiteSunTerms.h"
#include "solar/SunApparent.h"
#include "solar/UtcScales.h"

void TSiteSun::TTerms::SetSite(const TSite& NewSite) {
    Site = NewSite;
    Longitude = Site.Longitude * ERFA_DD2R;
    const double Latitude = Site.Latitude * ERFA_DD2R;
    // No polar motion and s' = 0 (47 microarcseconds a century): as for UT1, no data is kept.
    // At Earth rotation angle 0 the CIRS and terrestrial axes coincide.
    double Pv[2][3];
    eraPvtob(Longitude, Latitude, Site.Height, 0, 0, 0, 0, Pv);
    const double S = std::sin(Longitude), C = std::cos(Longitude);
    Meridian.Position[0] = (C * Pv[0][0] + S * Pv[0][1]) / ERFA_DAU;
    Meridian.Position[1] = (-S * Pv[0][0] + C * Pv[0][1]) / ERFA_DAU;
    Meridian.Position[2] = Pv[0][2] / ERFA_DAU;
    Meridian.SinLatitude = std::sin(Latitude);
    Meridian.CosLatitude = std::cos(Latitude);
    Meridian.DiurnalAberration = std::hypot(Pv[1][0], Pv[1][1]) / ERFA_CMPS;
}

TSiteDirection TSiteSun::TTerms::Direction(double Utc) const {
    return SiteDirection(OnMeridian(Utc).Position, Meridian);
}

TSunOnMeridian TSiteSun::TTerms::OnMeridian(double Utc) const {
    TSunOnMeridian Sun;
    Sun.Utc = Utc;
    Sun.Longitude = Site.Longitude;
    Sun.Year = Nodes->Year();
    Sun.Turned = std::isfinite(Utc) && Nodes->Covers(Utc);
    if (Sun.Turned) {
        double Geocentric[3];
        Nodes->Interpolate(Utc, Geocentric);
        TurnToMeridian(Geocentric, EarthRotationAngle(Utc) + Longitude, Sun.Position);
    }
    return Sun;
}

bool TSiteSun::TTerms::Finishes(const TSunOnMeridian& Sun) const {
    return Sun.Turned && Sun.Year == Nodes->Year() && Sun.Longitude == Site.Longitude;
}

TSunPlace TSiteSun::TTerms::Place(double Utc) const {
    if (!std::isfinite(Utc)) {
        constexpr double None = std::numeric_limits<double>::quiet_NaN();
        return {None, None, None, None};
    }
    if (!Nodes->Covers(Utc)) return ObserveExact(Site, Utc).Place;
    return PlaceOfDirection(Direction(Utc));
}

double TSiteSun::TTerms::HourAngle(double Utc) const {
    if (!std::isfinite(Utc)) return std::numeric_limits<double>::quiet_NaN();
    if (!Nodes->Covers(Utc)) return ObserveExact(Site, Utc).HourAngle;
    return HourAngleOfDirection(Direction(Utc));
}

bool TSiteSun::TTerms::Above(double Utc, const TElevationLimit& Limit) const {
    if (!std::isfinite(Utc) || !Nodes->Covers(Utc)) return Place(Utc).Elevation > Limit.Degrees;
    return DirectionAbove(Direction(Utc), Limit);
}

TSiteSun::TSiteSun(const TSite& Site, int Year) : Terms_(std::make_unique<TTerms>()) {
    Terms_->Nodes = std::make_shared<const TSunYearNodes>(Year);
    Terms_->SetSite(Site);
}

void TSiteSun::Prepare(const TSite& Site, int Year) {
    if (Terms_->Nodes->Year() != Year) Terms_->Nodes = std::make_shared<const TSunYearNodes>(Year);
    if (!(Terms_->Site == Site)) Terms_->SetSite(Site);
}

const TSite& TSiteSun::Site() const {
    return Terms_->Site;
}
int TSiteSun::Year() const {
    return Terms_->Nodes->Year();
}
bool TSiteSun::LeapSecondsUncertain() const {
    return Terms_->Nodes->LeapSecondsUncertain();
}
TUtcInterval TSiteSun::Covered() const {
    return Terms_->Nodes->Covered();
}

TSunPlace TSiteSun::Place(double Utc) const {
    return Terms_->Place(Utc);
}

bool TSiteSun::Above(double Utc, double Elevation) const {
    return Terms_->Above(Utc, TElevationLimit(Elevation));
}

TSunOnMeridian TSiteSun::OnMeridian(double Utc) const {
    return Terms_->OnMeridian(Utc);
}

TSunPlace TSiteSun::Place(const TSunOnMeridian& Sun) const {
    if (!Terms_->Finishes(Sun)) return Terms_->Place(Sun.Utc);
    return PlaceOfDirection(SiteDirection(Sun.Position, Terms_->Meridian));
}

std::optional<TSunPlace> TSiteSun::PlaceAbove(const TSunOnMeridian& Sun,
                                              const TElevationLimit& Limit) const {
    if (!Terms_->Finishes(Sun)) {
        if (!Terms_->Above(Sun.Utc, Limit)) return std::nullopt;
        return Terms_->Place(Sun.Utc);
    }
    const TSiteDirection Direction = SiteDirection(Sun.Position, Terms_->Meridian);
    if (!DirectionAbove(Direction, Limit)) return std::nullopt;
    return PlaceOfDirection(Direction);
}

bool TSiteSun::Above(const TSunOnMeridian& Sun, const TElevationLimit& Limit) const {
    if (!Terms_->Finishes(Sun)) return Terms_->Above(Sun.Utc, Limit);
    return DirectionAbove(SiteDirection(Sun.Position, Terms_->Meridian), Limit);
}

TSiteSun::~TSiteSun() = default;
TSiteSun::TSiteSun(const TSiteSun& Other) : Terms_(std::make_unique<TTerms>(*Other.Terms_)) {}
TSiteSun& TSiteSun::operator=(const TSiteSun& Other) {
    if (this != &Other) Terms_ = std::make_unique<TTerms>(*Other.Terms_);
    return *this;
}
TSiteSun::TSiteSun(TSiteSun&&) noexcept = default;
TSiteSun& TSiteSun::operator=(TSiteSun&&) noexcept = default;
