// SPDX-License-Identifier: GPL-3.0-or-later
// From helivar-chart's site-chart options, or the fields of the window's Place and Time dialog,
// to the chart's settings: the place looked up in the gazetteer, the zone found or guessed, the
// year and the dates checked. No Qt here; both programs give the same messages.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chart/SiteChart.h"
#include "cli/ChartArguments.h"
#include "clock/CivilCalendar.h"
#include "places/Gazetteer.h"

struct TSiteResolution {
    std::optional<TSiteChartSettings> Settings;
    std::string Error;               // one line, for exit status 2; empty when Settings is set
    bool DataUnreadable = false;     // Error is the system's data failing: exit status 1
    std::vector<std::string> Notes;  // lines for standard error: an ambiguous place, a guessed zone
};

// One field of a site as the user typed it: its value, or the one-line message saying why it is
// not one.
template <class T>
struct TFieldValue {
    std::optional<T> Value;
    std::string Error;            // empty when Value is set
    bool DataUnreadable = false;  // Error is the system's data failing, not the text
};

// What the messages about a bad latitude or longitude allow instead.
extern const char* const AllowedLatitude;
extern const char* const AllowedLongitude;

// A decimal number from From to To ("+2.5" too; -0 gives 0).
std::optional<double> ParseNumberIn(std::string_view Text, double From, double To);
// Degrees, north positive, -90 to 90 ("+52.5" and "-0" too; -0 gives 0).
TFieldValue<double> ParseLatitudeField(std::string_view Text);
// Degrees, east positive, -180 to 180.
TFieldValue<double> ParseLongitudeField(std::string_view Text);
// A zone as LookUpZone takes it; an unknown one's message lists near names.
TFieldValue<TChartZone> ParseZoneField(std::string_view Text);

// A site chart asked for by a place already chosen (or none) and what was typed over it.
struct TSiteRequest {
    const TPlace* Place = nullptr;    // null: the coordinates alone
    std::string PlaceName;            // its label; empty with no place
    std::optional<double> Latitude;   // degrees, north positive; else the place's (else 0)
    std::optional<double> Longitude;  // degrees, east positive; else the place's (else 0)
    std::optional<std::string> Zone;  // else the place's, or the nearest place's
    std::optional<int32_t> Year;      // else the current year
    TClockKind Clock = TClockKind::Civil;
    std::vector<TLabelledDate> Dates;  // empty: the default dates; drawn in the chart's year
};

// The chart's settings for Request. A typed coordinate other than the place's makes the chart
// one for the coordinates (no place name). Places gives the zone of bare coordinates.
TSiteResolution ResolveSite(const TSiteRequest& Request, const TGazetteer& Places,
                            int32_t CurrentYear);

// Whether the options need the gazetteer: a place to look up, a list to print, or a zone to
// guess from the nearest place.
bool NeedsGazetteer(const TChartOptions& Options);

// Reads the shipped gazetteer as far as Options need it (NeedsGazetteer holds): for a chart of a
// place by name, only the places that name could find, and all of them when it finds none (for
// the near names). On failure Error says why in one line.
bool LoadGazetteerFor(const TChartOptions& Options, TGazetteer& Places, std::string& Error);

// The site chart's settings for Options (whose IsSiteChart() holds). Places is used for --place
// and for the zone of bare coordinates. ListPlaces is what the user runs to list the places, as
// the message for an unknown place names it.
TSiteResolution ResolveSiteChart(const TChartOptions& Options, const TGazetteer& Places,
                                 int32_t CurrentYear,
                                 std::string_view ListPlaces = "--list-places");

// The --list-places lines for Text, best first, at most 20; empty when nothing matches.
std::string PlaceListText(const TGazetteer& Places, std::string_view Text);
