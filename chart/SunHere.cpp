// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/SunHere.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Rad = M_PI / 180;

// An angle in degrees brought into (-180, 180].
double Wrapped(double Degrees) {
    double A = std::fmod(Degrees, 360.0);
    if (A <= -180) A += 360;
    if (A > 180) A -= 360;
    return A;
}

// The geometric elevation whose apparent one (with the standard refraction) is Apparent.
double GeometricOf(double Apparent) {
    double Geometric = Apparent;
    for (int I = 0; I < 4; ++I) {
        if (Geometric <= SunriseElevation) return Apparent;  // no refraction added below it
        Geometric = Apparent - SaemundssonRefraction(Geometric);
    }
    return Geometric;
}

const char* const MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

std::string TwoDigits(int Value) {
    return std::string(1, char('0' + Value / 10)) + char('0' + Value % 10);
}

}  // namespace

TEquatorial EquatorialOf(double Latitude, double Elevation, double Azimuth) {
    const double Phi = Latitude * Rad, H = Elevation * Rad, A = Azimuth * Rad;
    const double SinDec = std::sin(Phi) * std::sin(H) - std::cos(Phi) * std::cos(H) * std::cos(A);
    const double Declination = std::asin(std::clamp(SinDec, -1.0, 1.0)) / Rad;
    const double HourAngle =
        std::atan2(std::sin(A) * std::cos(H),
                   std::cos(A) * std::cos(H) * std::sin(Phi) + std::sin(H) * std::cos(Phi)) /
        Rad;
    return {Declination, Wrapped(HourAngle)};
}

TSunHereFinder::TSunHereFinder(const TSiteChart& Chart) : Chart_(Chart) {
    const TChartClock& Clock = Chart.Clock();
    const TSiteSun& Sun = Chart.Sun();
    const double Latitude = Chart.Settings().Site.Latitude;
    TCivilDate Date{Chart.Settings().Year, 1, 1};
    while (Date.Year == Chart.Settings().Year) {
        const TUtcInterval Day = Clock.LocalDay(Date);
        // From the day's middle to the transit: the hour angle runs at about 15° an hour.
        double Transit = 0.5 * double(Day.Start + Day.End);
        TEquatorial At{};
        for (int I = 0; I < 3; ++I) {
            const TSunPlace Place = Sun.Place(Transit);
            At = EquatorialOf(Latitude, Place.Elevation, Place.Azimuth);
            Transit -= At.HourAngle / 360 * 86400;
        }
        Days_.push_back({Transit, At.Declination});
        Date = Clock.LocalTime(Day.End).Date;
    }
}

std::vector<double> TSunHereFinder::Find(double ApparentElevation, double Azimuth) const {
    std::vector<double> Found;
    if (Days_.size() < 2) return Found;
    const double Latitude = Chart_.Settings().Site.Latitude;
    const TEquatorial Point = EquatorialOf(Latitude, GeometricOf(ApparentElevation), Azimuth);
    const double DayShare = Point.HourAngle / 360;  // of a day, from the transit

    // The declination each day at the point's hour angle, from the transits' by the day's slope.
    const auto DeclinationAt = [&](size_t D) {
        const size_t Next = D + 1 < Days_.size() ? D + 1 : D;
        const size_t Prev = Next - 1;
        return Days_[D].Declination +
               (Days_[Next].Declination - Days_[Prev].Declination) * DayShare;
    };
    double Before = DeclinationAt(0) - Point.Declination;
    for (size_t D = 0; D + 1 < Days_.size(); ++D) {
        const double After = DeclinationAt(D + 1) - Point.Declination;
        if ((Before <= 0) != (After <= 0)) {
            const double Share = Before / (Before - After);
            const double Span = Days_[D + 1].Transit - Days_[D].Transit;
            double Utc = Days_[D].Transit + Share * Span + DayShare * Span;
            // The day is where the declination passes the point's; on it the sun stands at the
            // point's hour angle once, which two corrections find to well under a second. The
            // sun's centre is then within half a day's change of declination (0.2°) of the
            // point: its disc (0.27° in radius) covers it.
            for (int I = 0; I < 2; ++I) {
                const TSunPlace Place = Chart_.Sun().Place(Utc);
                const TEquatorial Sun = EquatorialOf(Latitude, Place.Elevation, Place.Azimuth);
                Utc += Wrapped(Point.HourAngle - Sun.HourAngle) / 360 * Span;
            }
            Found.push_back(Utc);
        }
        Before = After;
    }
    return Found;
}

std::string TSunHereFinder::Text(const std::vector<double>& Instants) const {
    if (Instants.empty()) return "sun here never";
    const TChartClock& Clock = Chart_.Clock();
    // "CET/CEST": the smaller offset's name first; a fixed offset or one name has no '/'.
    const std::string Names = Clock.Abbreviation();
    const size_t Slash = Names.find('/');
    int32_t Smaller = Clock.OffsetAt(int64_t(Instants.front()));
    for (const double Utc : Instants) Smaller = std::min(Smaller, Clock.OffsetAt(int64_t(Utc)));
    for (const int64_t Change : Clock.OffsetChanges())
        Smaller = std::min({Smaller, Clock.OffsetAt(Change - 1), Clock.OffsetAt(Change)});
    const auto NameAt = [&](double Utc) {
        if (Slash == std::string::npos) return Names;
        return Clock.OffsetAt(int64_t(Utc)) == Smaller ? Names.substr(0, Slash)
                                                       : Names.substr(Slash + 1);
    };

    std::vector<std::string> Times, Zones;
    for (const double Utc : Instants) {
        const int64_t Minute = int64_t(std::llround(Utc / 60)) * 60;
        const TCivilTime Local = Clock.LocalTime(Minute);
        Times.push_back(std::to_string(Local.Date.Day) + " " + MonthNames[Local.Date.Month - 1] +
                        " " + TwoDigits(Local.SecondOfDay / 3600) + ":" +
                        TwoDigits(Local.SecondOfDay / 60 % 60));
        Zones.push_back(NameAt(double(Minute)));
    }
    const bool OneZone = std::all_of(Zones.begin(), Zones.end(),
                                     [&](const std::string& Z) { return Z == Zones.front(); });
    std::string Out = "sun here ";
    for (size_t I = 0; I < Times.size(); ++I) {
        Out += (I ? ", " : "") + Times[I];
        if (!OneZone) Out += " " + Zones[I];
    }
    if (OneZone) Out += " " + Zones.front();
    return Out;
}
