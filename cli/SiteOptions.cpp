// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/SiteOptions.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "clock/ChartClock.h"
#include "output/QuotedText.h"
#include "places/CoordinateText.h"
#include "places/PlacesFile.h"

const char* const AllowedLatitude = "a decimal number of degrees from -90 to 90";
const char* const AllowedLongitude = "a decimal number of degrees from -180 to 180, east positive";
// The dialog's words begin as the options' do.
const char* const AllowedTypedLatitude =
    "a decimal number of degrees from -90 to 90, or with N or S: 47.9959 N, 47\u00B059'45\"N";
const char* const AllowedTypedLongitude =
    "a decimal number of degrees from -180 to 180, east positive, or with E or W: 13.4 E, "
    "7\u00B050'58\"E";

namespace {

std::optional<double> ParseDegrees(std::string_view Text, double Limit) {
    return ParseNumberIn(Text, -Limit, Limit);
}

std::string Joined(const std::vector<std::string>& Names) {
    std::string Out;
    for (const std::string& Name : Names) Out += (Out.empty() ? "" : ", ") + ShownName(Name);
    return Out;
}

// "12-30", as --dates takes it.
std::string MonthDayText(const TCivilDate& Date) {
    const auto Two = [](int Value) {
        return std::string(Value < 10 ? "0" : "") + std::to_string(Value);
    };
    return Two(Date.Month) + "-" + Two(Date.Day);
}

std::string Number(double Value, int Decimals) {
    char Buffer[64];
    const auto Result =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::fixed, Decimals);
    return std::string(Buffer, Result.ptr);
}

}  // namespace

std::optional<double> ParseNumberIn(std::string_view Text, double From, double To) {
    // from_chars takes no plus sign; one in front of a digit is still a plain number.
    if (Text.size() > 1 && Text[0] == '+' && Text[1] != '-' && Text[1] != '+')
        Text.remove_prefix(1);
    double Value = 0;
    const char* End = Text.data() + Text.size();
    const auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value);
    if (Ec != std::errc() || Ptr != End || !std::isfinite(Value)) return std::nullopt;
    if (Value < From || Value > To) return std::nullopt;
    return Value == 0 ? 0.0 : Value;  // -0 is 0: the equator and the meridian are drawn north
}

TFieldValue<double> ParseLatitudeField(std::string_view Text) {
    if (const auto Value = ParseDegrees(Text, 90)) return {Value, {}};
    return {std::nullopt, "bad latitude " + Quoted(Text) + "; allowed: " + AllowedLatitude};
}

TFieldValue<double> ParseLongitudeField(std::string_view Text) {
    if (const auto Value = ParseDegrees(Text, 180)) return {Value, {}};
    return {std::nullopt, "bad longitude " + Quoted(Text) + "; allowed: " + AllowedLongitude};
}

namespace {

TFieldValue<double> ParseTypedDegrees(std::string_view Text, TCoordinateAxis Axis) {
    const bool Latitude = Axis == TCoordinateAxis::Latitude;
    const TFieldValue<double> Plain =
        Latitude ? ParseLatitudeField(Text) : ParseLongitudeField(Text);
    // A plain number is read, and refused, as the options read it.
    if (Plain.Value || ParseNumberIn(Text, -HUGE_VAL, HUGE_VAL)) return Plain;
    const TCoordinateReading Read = ReadCoordinate(Text, Axis);
    if (Read.Degrees) return {Read.Degrees, {}};
    return {std::nullopt,
            std::string(Latitude ? "bad latitude " : "bad longitude ") + Quoted(Text) +
                (Read.Fault.empty() ? "" : ": " + Read.Fault) +
                "; allowed: " + (Latitude ? AllowedTypedLatitude : AllowedTypedLongitude)};
}

}  // namespace

TFieldValue<double> ParseTypedLatitude(std::string_view Text) {
    return ParseTypedDegrees(Text, TCoordinateAxis::Latitude);
}

TFieldValue<double> ParseTypedLongitude(std::string_view Text) {
    return ParseTypedDegrees(Text, TCoordinateAxis::Longitude);
}

TFieldValue<TChartZone> ParseZoneField(std::string_view Text) {
    TZoneLookup Zone = LookUpZone(Text);
    if (Zone.Zone) return {std::move(Zone.Zone), {}};
    if (Zone.DataUnreadable) return {std::nullopt, std::move(Zone.Error), true};
    return {std::nullopt,
            "unknown zone " + Quoted(Text) +
                (Zone.NearNames.empty()
                     ? std::string("; allowed: an IANA time zone such as Europe/Berlin, or "
                                   "UTC+05:30")
                     : "; near names: " + Joined(Zone.NearNames))};
}

bool NeedsGazetteer(const TChartOptions& Options) {
    return Options.Action == TChartAction::ListPlaces || Options.Place.has_value() ||
           (Options.IsSiteChart() && !Options.Zone);
}

bool LoadGazetteerFor(const TChartOptions& Options, TGazetteer& Places, std::string& Error) {
    const std::string Path = PlacesFilePath();
    // A place's own zone and coordinates need no other place.
    if (Options.Action == TChartAction::Draw && Options.IsSiteChart() && Options.Place) {
        if (!Places.LoadFor(Path, *Options.Place, Error)) return false;
        if (!Places.Find(*Options.Place).empty()) return true;
    }
    return Places.Load(Path, Error);
}

TSiteResolution ResolveSiteChart(const TChartOptions& Options, const TGazetteer& Places,
                                 int32_t CurrentYear, std::string_view ListPlaces) {
    TSiteRequest Request;
    std::vector<std::string> Notes;
    if (Options.Place) {
        const std::vector<const TPlace*> Found = Places.Find(*Options.Place);
        if (Found.empty()) {
            const std::vector<std::string> Near = Places.NearNames(*Options.Place, 5);
            TSiteResolution Result;
            Result.Error = "unknown place " + Quoted(*Options.Place) +
                           (Near.empty() ? "; see " + std::string(ListPlaces)
                                         : "; near names: " + Joined(Near));
            return Result;
        }
        Request.Place = Found.front();
        Request.PlaceName = Places.Label(*Request.Place);
        if (Found.size() > 1)
            Notes.push_back(Quoted(*Options.Place) + " names " + std::to_string(Found.size()) +
                            " places; taking " + ShownName(Places.OwnLabel(*Request.Place)));
    }
    if (Options.LatitudeGiven) Request.Latitude = Options.Latitude;
    Request.Longitude = Options.Longitude;
    Request.Zone = Options.Zone;
    Request.Year = Options.Year;
    Request.Clock = Options.Clock;
    Request.Dates = Options.Dates;
    TSiteResolution Result = ResolveSite(Request, Places, CurrentYear);
    Result.Notes.insert(Result.Notes.begin(), Notes.begin(), Notes.end());
    return Result;
}

TSiteResolution ResolveSite(const TSiteRequest& Request, const TGazetteer& Places,
                            int32_t CurrentYear) {
    TSiteResolution Result;
    TSite Site;
    std::string PlaceName;
    std::string ZoneName;

    if (Request.Place) {
        Site.Latitude = Request.Place->Latitude;
        Site.Longitude = Request.Place->Longitude;
        ZoneName = Request.Place->Zone;
        PlaceName = Request.PlaceName;
    }
    if (Request.Latitude) {
        if (Request.Place && *Request.Latitude != Site.Latitude) PlaceName.clear();
        Site.Latitude = *Request.Latitude;
    }
    if (Request.Longitude) {
        if (Request.Place && *Request.Longitude != Site.Longitude) PlaceName.clear();
        Site.Longitude = *Request.Longitude;
    }

    if (Request.Zone) {
        ZoneName = *Request.Zone;
    } else if (!Request.Place) {
        const TNearestPlace Nearest = Places.Nearest(Site.Latitude, Site.Longitude);
        if (!Nearest.Place) {
            Result.Error = "no zone for these coordinates; give --zone";
            return Result;
        }
        ZoneName = Nearest.Place->Zone;
        Result.Notes.push_back("zone " + ZoneName + ", of the nearest place " +
                               ShownName(Places.Label(*Nearest.Place)) + " (" +
                               Number(Nearest.DistanceKm, 0) + " km away); --zone sets another");
    }
    TFieldValue<TChartZone> Zone = ParseZoneField(ZoneName);
    if (!Zone.Value) {
        Result.Error = std::move(Zone.Error);
        Result.DataUnreadable = Zone.DataUnreadable;
        return Result;
    }

    const int32_t Year = Request.Year.value_or(CurrentYear);
    if (!IsChartYear(Year)) {
        Result.Error = "the year " + std::to_string(Year) + " is outside " + ChartYearRange() +
                       "; give --year";
        return Result;
    }
    std::vector<TLabelledDate> Dates =
        Request.Dates.empty() ? DefaultSiteChartDates(Year) : Request.Dates;
    for (TLabelledDate& Day : Dates) {
        Day.Date.Year = Year;
        if (Day.Date.Month == 2 && Day.Date.Day == 29 && !IsLeapYear(Year)) {
            Result.Error = "bad dates: " + std::to_string(Year) + " has no 29 February";
            return Result;
        }
    }
    // A date the clock skips is no day: asked for, it is refused; of the default dates, its
    // curve is left out and said so.
    const TChartClock Clock(*Zone.Value, Year, Request.Clock);
    for (const TLabelledDate& Day : Dates) {
        if (Clock.HasDate(Day.Date)) continue;
        const std::string Skipped = Zone.Value->Name() + "'s clock skips " +
                                    MonthDayText(Day.Date) + " in " + std::to_string(Year);
        if (!Request.Dates.empty()) {
            Result.Error = "bad dates: " + Skipped;
            return Result;
        }
        Result.Notes.push_back("no " + Day.Label + " curve: " + Skipped);
    }

    TSiteChartSettings Settings{Site, PlaceName,     *Zone.Value,
                                Year, Request.Clock, std::move(Dates)};
    Result.Settings = std::move(Settings);
    return Result;
}

std::string PlaceListText(const TGazetteer& Places, std::string_view Text) {
    std::string Out;
    for (const TPlace* Place : Places.Search(Text, 20))
        Out += Place->Name + '\t' + Place->Region + '\t' + Place->Country + '\t' +
               Number(Place->Latitude, 4) + '\t' + Number(Place->Longitude, 4) + '\t' +
               Place->Zone + '\t' + std::to_string(Place->Population) + '\n';
    return Out;
}
