// SPDX-License-Identifier: GPL-3.0-or-later
// The accurate sun for a site: the apparent topocentric position of the sun's centre from ERFA,
// and the day's sunrise, transit and sunset, beside the classic model of M_Sonne.h.
//
// Conventions used throughout:
//   instants   UTC, seconds since 1970-01-01T00:00:00Z (POSIX time, so no leap seconds are
//              counted), whole or fractional; UT1 is taken as UTC, TT follows from UTC through
//              ERFA's leap-second table
//   latitude   degrees, north positive, -90 to 90 (geodetic, WGS84)
//   longitude  degrees, east positive, -180 to 180
//   height     metres above the ellipsoid
//   elevation  degrees above the horizon, negative below it
//   azimuth    degrees from south, west positive, in (-180, 180] (as the classic chart)
//   compass    degrees from true north through east, in [0, 360)
#pragma once

#include <memory>
#include <optional>

#include "clock/CivilCalendar.h"

// The elevation of the sun's centre at sunrise and sunset: the upper limb on the horizon under
// the standard 34' of refraction, and the limit above which refraction is added.
inline constexpr double SunriseElevation = -0.8333;

// The standard atmosphere the apparent elevation is computed for.
inline constexpr double StandardPressureHpa = 1010.0;
inline constexpr double StandardTemperatureC = 10.0;

struct TSite {
    double Latitude = 0;   // degrees, north positive
    double Longitude = 0;  // degrees, east positive
    double Height = 0;     // metres

    friend bool operator==(const TSite&, const TSite&) = default;
};

struct TSunPlace {
    double Elevation = 0;          // geometric (airless) elevation of the centre, degrees
    double ApparentElevation = 0;  // with the standard atmosphere's refraction, degrees
    double Azimuth = 0;            // degrees from south, west positive, (-180, 180]
    double CompassAzimuth = 0;     // degrees from north through east, [0, 360)
};

// The sun's events of one local day, the day's sun path running from the lowest point before its
// transit to the lowest point after it, across the local midnights if need be:
//   Transit  the upper culmination (the sun's local hour angle passes 0) within the day; a day
//            without one (on a clock far off the sun's) is taken about the culmination nearest
//            its middle, and Transit stays empty
//   Sunrise  the last instant before the transit at which the geometric elevation rises through
//            SunriseElevation, back to the lowest point before it
//   Sunset   the first instant after the transit at which it falls through SunriseElevation,
//            on to the lowest point after it
// AboveAllDay and BelowAllDay tell polar day from polar night when the elevation never crosses
// SunriseElevation between those lowest points. Instants are found to well below a millisecond.
// An empty span, or one longer than 48 hours, is not a day: it has no events and neither flag.
struct TSunDay {
    std::optional<double> Sunrise;
    std::optional<double> Transit;
    std::optional<double> Sunset;
    bool AboveAllDay = false;
    bool BelowAllDay = false;
};

// A dated day's span: from the sunrise before the day's transit to the sunset after it, across
// a local midnight if that is where they fall; with no sunrise (or no sunset), from (or to) the
// local midnight before (or after) the transit.
struct TSiteDaySpan {
    TSunDay Events;
    bool Up = false;  // false on a polar night, where From and To both hold the transit
    double From = 0;  // UTC seconds
    double To = 0;    // UTC seconds
    // Hours elapsed from From to To: on a polar day the whole local day, 23 or 25 hours where
    // the clock changes; 0 on a polar night.
    double DayLength = 0;
};
// The span of the local day LocalDay (UTC seconds) whose events Events are (TSiteSun::Day).
TSiteDaySpan SiteDaySpan(const TSunDay& Events, const TUtcInterval& LocalDay);

// The refraction of Saemundsson's formula for a geometric elevation, degrees, for a pressure in
// hPa and a temperature in degrees C: what the atmosphere lifts the sun by. Holds down to the
// horizon; the caller decides below which elevation it is not applied.
double SaemundssonRefraction(double GeometricElevation, double PressureHpa = StandardPressureHpa,
                             double TemperatureC = StandardTemperatureC);

// The apparent elevation, degrees, for a geometric one under the standard atmosphere: refraction
// added above SunriseElevation, none below.
double ApparentElevation(double GeometricElevation);

// The full ERFA chain for one instant and a site (about 75 us): the reference the prepared terms
// of TSiteSun are checked against, and the answer for instants outside their span.
TSunPlace SunPlaceExact(const TSite& Site, double Utc);

// An elevation, degrees, with its sine for comparing directions with it.
struct TElevationLimit {
    explicit TElevationLimit(double Degrees);
    double Degrees;
    double Sine;
};

// The part of the sun's place at an instant that a site's latitude and height do not change: its
// geocentric apparent position from one year's terms turned into the meridian frame of the site's
// longitude. Made by TSiteSun::OnMeridian and finished by its Place and Above; a chart keeps these
// across a latitude step.
struct TSunOnMeridian {
    double Utc = 0;                  // UTC seconds since 1970
    double Longitude = 0;            // degrees, east positive: the meridian turned to
    int Year = 0;                    // of the terms
    bool Turned = false;             // false outside the year's terms, where the full chain answers
    double Position[3] = {0, 0, 0};  // au; x through the meridian on the equator, y east, z north
};

// The sun for one site and one year, with the terms the chart reuses across redraws kept ready.
//
// The cache has two parts with their own keys:
//   the year's terms  the sun's geocentric apparent direction and distance in the CIRS at nodes
//                     from a few days before 1 January of Year to a few days after 31 December
//                     (every local day of the year in any zone lies inside), rebuilt only when
//                     Prepare is given another year;
//   the site's terms  ERFA's observer terms for the site, rebuilt whenever Prepare is given
//                     another site (microseconds).
// Place interpolates the nodes (cubic) and applies Earth rotation, parallax and diurnal
// aberration for the site; an instant outside the nodes' span falls back to SunPlaceExact.
class TSiteSun {
  public:
    TSiteSun(const TSite& Site, int Year);

    // Makes the terms ready for Site and Year, rebuilding only the part whose key changed.
    void Prepare(const TSite& Site, int Year);

    const TSite& Site() const;
    int Year() const;

    // True when ERFA's leap-second table does not reach into the year (it is extrapolated: a
    // warning worth a note, not an error) or the year lies before UTC began (1960).
    bool LeapSecondsUncertain() const;

    // The UTC span the prepared terms cover.
    TUtcInterval Covered() const;

    // The sun's place at an instant, UTC seconds since 1970; all NaN for a NaN or infinite one.
    TSunPlace Place(double Utc) const;

    // Whether the sun's geometric elevation at Utc (UTC seconds since 1970) is above Elevation
    // (degrees), without the cost of its angles; false for a NaN or infinite instant.
    bool Above(double Utc, double Elevation) const;

    // The sun at Utc (UTC seconds since 1970) turned to the site's meridian. Place and Above of
    // it give exactly what they give for its instant; they finish it when it was made for the
    // same year and longitude (any latitude and height), and start again from the instant when
    // it was not.
    TSunOnMeridian OnMeridian(double Utc) const;
    TSunPlace Place(const TSunOnMeridian& Sun) const;
    bool Above(const TSunOnMeridian& Sun, const TElevationLimit& Limit) const;
    // Place where Above, else nothing: the angles only of a sun above Limit.
    std::optional<TSunPlace> PlaceAbove(const TSunOnMeridian& Sun,
                                        const TElevationLimit& Limit) const;

    // The sun's events in the local day [Day.Start, Day.End).
    TSunDay Day(TUtcInterval Day) const;

    ~TSiteSun();
    TSiteSun(const TSiteSun&);
    TSiteSun& operator=(const TSiteSun&);
    TSiteSun(TSiteSun&&) noexcept;
    TSiteSun& operator=(TSiteSun&&) noexcept;

    struct TTerms;  // the prepared terms, kept out of this header

  private:
    std::unique_ptr<TTerms> Terms_;
};
