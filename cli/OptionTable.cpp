// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/OptionTable.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "cli/SiteOptions.h"
#include "clock/CivilCalendar.h"
#include "photo/PhotoGeometry.h"

namespace {

// The largest --photo-horizon-row: rows far beyond any photo are refused before it is read.
constexpr double MaxPhotoRow = 1e9;

constexpr std::array<std::pair<TChartFormat, const char*>, 9> Formats{{
    {TChartFormat::Png, "png"},
    {TChartFormat::Svg, "svg"},
    {TChartFormat::Pdf, "pdf"},
    {TChartFormat::Csv, "csv"},
    {TChartFormat::Ops, "ops"},
    {TChartFormat::Hours, "hours"},
    {TChartFormat::Access, "access"},
    {TChartFormat::Report, "report"},
    {TChartFormat::Horizon, "horizon"},
}};

constexpr std::array<std::pair<TPageSizeName, const char*>, 9> PageSizes{{
    {TPageSizeName::A3, "A3"},
    {TPageSizeName::A4, "A4"},
    {TPageSizeName::A5, "A5"},
    {TPageSizeName::B4, "B4"},
    {TPageSizeName::B5, "B5"},
    {TPageSizeName::Letter, "Letter"},
    {TPageSizeName::Legal, "Legal"},
    {TPageSizeName::Executive, "Executive"},
    {TPageSizeName::Tabloid, "Tabloid"},
}};

constexpr std::array<std::pair<TClockKind, const char*>, 2> Clocks{{
    {TClockKind::Civil, "civil"},
    {TClockKind::Standard, "standard"},
}};

// The names of a table of (value, name) pairs, Separator between them.
template <typename TNames>
std::string Joined(const TNames& Names, const char* Separator) {
    std::string Out;
    for (const auto& [Value, Name] : Names) {
        if (!Out.empty()) Out += Separator;
        Out += Name;
    }
    return Out;
}

std::string ProjectionNames() {
    std::string Out;
    for (const TProjection P : AllProjections) {
        if (!Out.empty()) Out += ", ";
        Out += ProjectionName(P);
    }
    return Out;
}

char Lower(char C) {
    return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C;
}

bool SameIgnoringCase(std::string_view A, std::string_view B) {
    if (A.size() != B.size()) return false;
    for (size_t I = 0; I < A.size(); ++I)
        if (Lower(A[I]) != Lower(B[I])) return false;
    return true;
}

// The value of Names whose name is Text, in any case.
template <typename TNames>
auto ByName(const TNames& Names, std::string_view Text)
    -> std::optional<typename TNames::value_type::first_type> {
    for (const auto& [Value, Name] : Names)
        if (SameIgnoringCase(Text, Name)) return Value;
    return std::nullopt;
}

// Digits only, at most MaxDigits of them (nine at most, so no overflow), from From to To.
std::optional<int32_t> ParseWhole(std::string_view Text, int32_t From, int32_t To,
                                  size_t MaxDigits = 9) {
    if (Text.empty() || Text.size() > MaxDigits) return std::nullopt;
    int32_t Value = 0;
    for (const char Ch : Text) {
        if (Ch < '0' || Ch > '9') return std::nullopt;
        Value = Value * 10 + (Ch - '0');
    }
    if (Value < From || Value > To) return std::nullopt;
    return Value;
}

// "06-21,3-15": each date once, in the order given; every month's day up to its length in a
// leap year (29 February is checked against the year once it is known).
std::optional<std::vector<TLabelledDate>> ParseDates(std::string_view Text) {
    std::vector<TLabelledDate> Dates;
    while (true) {
        const size_t Comma = Text.find(',');
        const std::string_view Item = Text.substr(0, Comma);
        const size_t Dash = Item.find('-');
        if (Dash == std::string_view::npos || Dash > 2 || Item.size() - Dash - 1 > 2)
            return std::nullopt;
        const auto Month = ParseWhole(Item.substr(0, Dash), 1, 12);
        if (!Month) return std::nullopt;
        const auto Day = ParseWhole(Item.substr(Dash + 1), 1, MostDaysInMonth(*Month));
        if (!Day) return std::nullopt;
        const TLabelledDate Date{{.Month = *Month, .Day = *Day}, SiteDateLabel(*Month, *Day)};
        if (std::find(Dates.begin(), Dates.end(), Date) == Dates.end()) Dates.push_back(Date);
        if (Comma == std::string_view::npos) break;
        Text.remove_prefix(Comma + 1);
    }
    return Dates;
}

std::optional<TPaperArea> ParsePaper(std::string_view Text) {
    const size_t X = Text.find_first_of("xX");
    if (X == std::string_view::npos) return std::nullopt;
    // As many digits as the largest area has: no leading zeros beyond them.
    constexpr size_t Digits = 7;
    const auto W = ParseWhole(Text.substr(0, X), 1, MaxPaperPixels, Digits);
    const auto H = ParseWhole(Text.substr(X + 1), 1, MaxPaperPixels, Digits);
    if (!W || !H) return std::nullopt;
    return TPaperArea{*W, *H};
}

// "CX,CY,R": the image circle in pixels, its centre anywhere, its radius above 0.
std::optional<TImageCircle> ParseCircle(std::string_view Text) {
    const size_t First = Text.find(',');
    const size_t Second = First == std::string_view::npos ? First : Text.find(',', First + 1);
    if (Second == std::string_view::npos) return std::nullopt;
    constexpr double Lowest = std::numeric_limits<double>::lowest();
    constexpr double Highest = std::numeric_limits<double>::max();
    const auto Cx = ParseNumberIn(Text.substr(0, First), Lowest, Highest);
    const auto Cy = ParseNumberIn(Text.substr(First + 1, Second - First - 1), Lowest, Highest);
    const auto R = ParseNumberIn(Text.substr(Second + 1), Lowest, Highest);
    if (!Cx || !Cy || !R || *R <= 0) return std::nullopt;
    return TImageCircle{*Cx, *Cy, *R};
}

std::string LensNames(const char* Separator) {
    std::string Out;
    for (const TPhotoLens Lens : AllPhotoLenses) {
        if (!Out.empty()) Out += Separator;
        Out += PhotoLensName(Lens);
    }
    return Out;
}

// Notes an option that means something only with --photo, so that one without it is named.
TApplied ForPhoto(TApplied Applied, std::string_view Name, TOptionParse& Parse) {
    if (Applied != TApplied::Bad && Parse.FirstPhotoOption.empty())
        Parse.FirstPhotoOption = std::string(Name);
    return Applied;
}

TApplied TakenIf(bool Good) {
    return Good ? TApplied::Taken : TApplied::Bad;
}

// Sets Field to the parsed value when there is one.
template <typename T, typename TValue>
TApplied Set(T& Field, const std::optional<TValue>& Value) {
    if (Value) Field = *Value;
    return TakenIf(Value.has_value());
}

// A value that may be anything but empty.
TApplied SetText(std::optional<std::string>& Field, std::string_view Value) {
    if (!Value.empty()) Field = std::string(Value);
    return TakenIf(!Value.empty());
}

// A row names only the fields it sets; the others keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
std::vector<TOptionRow> MakeTable() {
    using P = TOptionParse&;
    using V = std::string_view;
    constexpr TOptionSection Site = TOptionSection::Site;
    constexpr TOptionSection Both = TOptionSection::Both;
    return {
        // The chart's own.
        {.Name = "--latitude",
         .ValueName = "DEG",
         .Refusal = "bad latitude",
         .Allowed = AllowedLatitude,
         .Help = "latitude in degrees, north positive, a decimal number from -90 to 90\n"
                 "(-0 is 0, north); default 51",
         .WindowHelp = "latitude in degrees, north positive, -90 to 90; default 51",
         .UsageRank = 10,
         .ListRank = 10,
         .Apply =
             [](V Value, P Parse) {
                 const TApplied Applied = Set(Parse.Out.Latitude, ParseLatitudeField(Value).Value);
                 if (Applied == TApplied::Taken) Parse.Out.LatitudeGiven = true;
                 return Applied;
             }},
        {.Name = "--format",
         .ValueName = "F",
         .UsageValue = Joined(Formats, "|"),
         .Refusal = "unknown format",
         .Allowed = Joined(Formats, ", "),
         .Help = "png: the screen chart, 620 x 550 pixels\n"
                 "svg: the screen chart as vector graphics, 620 x 550 units\n"
                 "pdf: the printed chart on one landscape page\n"
                 "csv: the sun path data behind the chart\n"
                 "ops: every drawing operation of the chart, one per line\n"
                 "hours: when the sun is up and when it shines past the horizon,\n"
                 "per curve (or per day with --dates all)\n"
                 "access: the site's solar access month by month, as CSV\n"
                 "report: the site's solar access on one landscape PDF page\n"
                 "horizon: the horizon traced from --photo, as a horizon profile\n"
                 "default: from the extension of -o (.png .svg .pdf .csv .ops, any\n"
                 "case); ops on standard output",
         .ChartOnly = true,
         .UsageRank = 20,
         .ListRank = 100,
         .Apply =
             [](V Value, P Parse) {
                 const TApplied Applied = Set(Parse.Out.Format, ByName(Formats, Value));
                 if (Applied == TApplied::Taken) Parse.FormatGiven = true;
                 return Applied;
             }},
        {.Name = "-o",
         .ValueName = "FILE",
         .Refusal = "bad file name",
         .Allowed = "a file name, or - for standard output",
         .Help = "where to write; - or no -o is standard output (any format)",
         .ChartOnly = true,
         .UsageRank = 130,
         .ListRank = 140,
         .Apply =
             [](V Value, P Parse) {
                 if (!Value.empty()) Parse.Out.Output = std::string(Value);
                 return TakenIf(!Value.empty());
             }},
        {.Name = "--paper",
         .ValueName = "WxH",
         .Refusal = "bad paper",
         .Allowed = "WxH, two whole numbers of device pixels from 1 to 1000000, e.g. 7000x4950",
         .Help = "ops only: the printed chart for a printable area of W by H device\n"
                 "pixels (whole numbers from 1 to 1000000) instead of the screen chart",
         .ChartOnly = true,
         .UsageRank = 30,
         .ListRank = 110,
         .Apply = [](V Value, P Parse) { return Set(Parse.Out.Paper, ParsePaper(Value)); }},
        {.Name = "--page-size",
         .ValueName = "NAME",
         .Refusal = "unknown page size",
         .Allowed = Joined(PageSizes, ", "),
         .Help =
             "pdf and report only: the paper (any case); default A4\n" + Joined(PageSizes, ", "),
         .ChartOnly = true,
         .UsageRank = 40,
         .ListRank = 120,
         .Apply =
             [](V Value, P Parse) {
                 const TApplied Applied = Set(Parse.Out.PageSize, ByName(PageSizes, Value));
                 if (Applied == TApplied::Taken) Parse.PageSizeGiven = true;
                 return Applied;
             }},

        // The site chart's.
        {.Name = "--place",
         .ValueName = "NAME",
         .Refusal = "bad place",
         .Allowed = "a place name, e.g. Berlin or \"Paris, Texas\"",
         .AllowedWhenBad = "a place name",
         .Help = "a place of the built-in gazetteer (Berlin, \"Paris, FR\",\n"
                 "\"Paris, Texas\", Sao Paulo; case and accents need not match):\n"
                 "its latitude, longitude and zone; --latitude overrides its latitude",
         .Section = Site,
         .UsageRank = 60,
         .ListRank = 30,
         .Apply = [](V Value, P Parse) { return SetText(Parse.Out.Place, Value); }},
        {.Name = "--longitude",
         .ValueName = "DEG",
         .Refusal = "bad longitude",
         .Allowed = AllowedLongitude,
         .Help = "east positive, -180 to 180; needs --latitude (or --place)",
         .Section = Site,
         .UsageRank = 70,
         .ListRank = 20,
         .Apply =
             [](V Value, P Parse) {
                 return Set(Parse.Out.Longitude, ParseLongitudeField(Value).Value);
             }},
        {.Name = "--zone",
         .ValueName = "ZONE",
         .Refusal = "bad zone",
         .Allowed = "an IANA time zone such as Europe/Berlin, or UTC+05:30",
         .Help = "an IANA time zone (Europe/Berlin) or a fixed offset (UTC+05:30);\n"
                 "default: the place's zone, or that of the nearest gazetteer place",
         .Section = Site,
         .NeedsSite = true,
         .UsageRank = 80,
         .ListRank = 40,
         .Apply = [](V Value, P Parse) { return SetText(Parse.Out.Zone, Value); }},
        {.Name = "--year",
         .ValueName = "N",
         .Refusal = "bad year",
         .Allowed = "a whole year from 1900 to 2100",
         .Help = "the year whose dates are drawn, 1900 to 2100; default this year",
         .Section = Site,
         .NeedsSite = true,
         .UsageRank = 90,
         .ListRank = 50,
         .Apply =
             [](V Value, P Parse) {
                 return Set(Parse.Out.Year, ParseWhole(Value, FirstChartYear, LastChartYear));
             }},
        {.Name = "--clock",
         .ValueName = "KIND",
         .UsageValue = Joined(Clocks, "|"),
         .Refusal = "unknown clock",
         .Allowed = Joined(Clocks, ", "),
         .Help = "civil: the wall clock, daylight saving time included (default);\n"
                 "standard: the zone's smaller offset of the year, all year",
         .Section = Site,
         .NeedsSite = true,
         .UsageRank = 100,
         .ListRank = 60,
         .Apply = [](V Value, P Parse) { return Set(Parse.Out.Clock, ByName(Clocks, Value)); }},
        {.Name = "--dates",
         .ValueName = "LIST",
         .Refusal = "bad dates",
         .Allowed = "comma-separated MM-DD dates of the year, e.g. 03-21,06-21, or all (with "
                    "--format hours)",
         .WindowAllowed = "comma-separated MM-DD dates of the year, e.g. 03-21,06-21",
         .Help = "comma-separated MM-DD dates, one curve each, in the order given;\n"
                 "default the 21st of each month from June to December",
         .Section = Site,
         .NeedsSite = true,
         .UsageRank = 110,
         .ListRank = 70,
         .Apply =
             [](V Value, P Parse) {
                 // Every day of the year is the hours table's, which only helivar-chart writes.
                 if (Value == "all" && Parse.Program == TOptionProgram::Chart) {
                     Parse.Out.Dates.clear();
                     Parse.Out.AllDates = true;
                     return TApplied::TakenWithoutSite;
                 }
                 auto Dates = ParseDates(Value);
                 if (!Dates) return TApplied::Bad;
                 Parse.Out.AllDates = false;
                 Parse.Out.Dates = std::move(*Dates);
                 return TApplied::Taken;
             }},
        // The solar access's surface and source.
        {.Name = "--tilt",
         .ValueName = "DEG",
         .Refusal = "bad tilt",
         .Allowed = "degrees from horizontal, a decimal number from 0 to 90",
         .Help = "access and report: the surface's tilt from horizontal in degrees,\n"
                 "0 to 90; default 0",
         .Section = Site,
         .ChartOnly = true,
         .NeedsSite = true,
         .UsageRank = 112,
         .ListRank = 72,
         .Apply = [](V Value,
                     P Parse) { return Set(Parse.Out.Tilt, ParseNumberIn(Value, 0, 90)); }},
        {.Name = "--facing",
         .ValueName = "DEG",
         .Refusal = "bad facing",
         .Allowed = "a compass azimuth in degrees, a decimal number from 0 to 360",
         .Help = "access and report: the compass azimuth the surface slopes down\n"
                 "towards, 0 to 360; default 180 north of the equator, 0 south of it;\n"
                 "no meaning at tilt 0",
         .Section = Site,
         .ChartOnly = true,
         .NeedsSite = true,
         .UsageRank = 114,
         .ListRank = 74,
         .Apply = [](V Value,
                     P Parse) { return Set(Parse.Out.Facing, ParseNumberIn(Value, 0, 360)); }},
        {.Name = "--albedo",
         .ValueName = "A",
         .Refusal = "bad albedo",
         .Allowed = "the ground's reflectance, a decimal number from 0 to 1",
         .Help = "access and report: the reflectance of the ground, 0 to 1; default 0.2",
         .Section = Site,
         .ChartOnly = true,
         .NeedsSite = true,
         .UsageRank = 116,
         .ListRank = 76,
         .Apply = [](V Value,
                     P Parse) { return Set(Parse.Out.Albedo, ParseNumberIn(Value, 0, 1)); }},
        {.Name = "--weather",
         .ValueName = "FILE",
         .Refusal = "bad file name",
         .Allowed = "an EnergyPlus weather file (EPW)",
         .Help = "access and report: the hours of an EnergyPlus weather file (EPW)\n"
                 "instead of the clear sky; one from more than 1 degree away is\n"
                 "named on standard error",
         .Section = Site,
         .ChartOnly = true,
         .NeedsSite = true,
         .UsageRank = 118,
         .ListRank = 78,
         .Apply = [](V Value, P Parse) { return SetText(Parse.Out.Weather, Value); }},
        {.Name = "--list-places",
         .ValueName = "TEXT",
         .Refusal = "bad place",
         .Allowed = "a place name or its beginning",
         .Help = "the gazetteer's matches for TEXT, best first, at most 20, one a\n"
                 "line: name, region, country, latitude, longitude, zone and\n"
                 "population, separated by tabs; exit 1 when none matches",
         .Section = Site,
         .ChartOnly = true,
         .IsAction = true,
         .ListRank = 130,
         .Apply =
             [](V Value, P Parse) {
                 if (Value.empty()) return TApplied::Bad;
                 Parse.Out.ListPlaces = std::string(Value);
                 Parse.Out.Action = TChartAction::ListPlaces;
                 return TApplied::Taken;
             }},

        // Both charts'.
        {.Name = "--horizon",
         .ValueName = "FILE",
         .Refusal = "bad file name",
         .Allowed = "a horizon profile's file",
         .Help = "a horizon profile: lines of compass azimuth (from true north through\n"
                 "east, 0 to 360) and elevation (-90 to 90) in degrees; or a PVGIS\n"
                 "horizon export. Drawn grey under the curves; the hours table counts\n"
                 "the sun only above it",
         .Section = Both,
         .UsageRank = 120,
         .ListRank = 90,
         .Apply = [](V Value, P Parse) { return SetText(Parse.Out.Horizon, Value); }},
        {.Name = "--projection",
         .ValueName = "NAME",
         .Refusal = "unknown projection",
         .Allowed = ProjectionNames(),
         .Help = "how far from the centre a zenith angle z stands (R the horizon\n"
                 "radius): equidistant R z/90 (default), stereographic\n"
                 "R tan(z/2)/tan 45, equisolid R sin(z/2)/sin 45, orthographic R sin z",
         .Section = Both,
         .UsageRank = 50,
         .ListRank = 80,
         .Apply = [](V Value,
                     P Parse) { return Set(Parse.Out.Projection, ProjectionByName(Value)); }},
        {.Name = "--layout",
         .ValueName = "NAME",
         .UsageValue = "polar|rectangular",
         .Refusal = "unknown layout",
         .Allowed = "polar, rectangular",
         .Help = "polar: the sky as a disc, the zenith in the middle (default);\n"
                 "rectangular: compass azimuth across, centred on the equator's side,\n"
                 "and elevation up, so that a horizon reads as a skyline",
         .Section = Both,
         .UsageRank = 55,
         .ListRank = 85,
         .Apply = [](V Value, P Parse) { return Set(Parse.Out.Layout, LayoutByName(Value)); }},
        {.Name = "--photo",
         .ValueName = "FILE",
         .Refusal = "bad file name",
         .Allowed = "a JPEG or PNG photo of the sky",
         .Help = "a photo of the sky (JPEG or PNG, at least 64 x 64 pixels): a fisheye\n"
                 "shot straight up, or a 360-degree panorama. Its skyline is traced\n"
                 "and used as the horizon unless --horizon is given",
         .Section = Both,
         .ChartOnly = true,
         .UsageRank = 121,
         .ListRank = 91,
         .Apply = [](V Value, P Parse) { return SetText(Parse.Out.Photo, Value); }},
        {.Name = "--lens",
         .ValueName = "NAME",
         .UsageValue = LensNames("|"),
         .Refusal = "unknown lens",
         .Allowed = LensNames(", "),
         .Help = "how the photo maps onto the sky: a fisheye of the projection named\n"
                 "(as --projection; default equisolid), or panorama: 360 degrees\n"
                 "across its width, as many degrees per pixel down it",
         .Section = Both,
         .ChartOnly = true,
         .UsageRank = 122,
         .ListRank = 92,
         .Apply =
             [](V Value, P Parse) {
                 return ForPhoto(Set(Parse.Out.Lens, PhotoLensByName(Value)), "--lens", Parse);
             }},
        {.Name = "--photo-circle",
         .ValueName = "CX,CY,R",
         .Refusal = "bad circle",
         .Allowed = "CX,CY,R: the fisheye's image circle, its centre and radius in pixels, R "
                    "above 0",
         .Help = "fisheye: the image circle (the horizon), its centre and radius in\n"
                 "pixels from the photo's top left corner; default found from the\n"
                 "black border around it",
         .Section = Both,
         .ChartOnly = true,
         .UsageRank = 123,
         .ListRank = 93,
         .Apply =
             [](V Value, P Parse) {
                 return ForPhoto(Set(Parse.Out.PhotoCircle, ParseCircle(Value)), "--photo-circle",
                                 Parse);
             }},
        {.Name = "--photo-horizon-row",
         .ValueName = "Y",
         .Refusal = "bad row",
         .Allowed = "a row of the photo, 0 at the top, e.g. 512 or 511.5",
         .Help = "panorama: the row of elevation 0, counted from 0 at the top (its\n"
                 "centre line); default the middle of the photo",
         .Section = Both,
         .ChartOnly = true,
         .UsageRank = 124,
         .ListRank = 94,
         .Apply =
             [](V Value, P Parse) {
                 return ForPhoto(
                     Set(Parse.Out.PhotoHorizonRow, ParseNumberIn(Value, 0, MaxPhotoRow)),
                     "--photo-horizon-row", Parse);
             }},
        {.Name = "--photo-azimuth",
         .ValueName = "DEG",
         .Refusal = "bad azimuth",
         .Allowed = "a compass azimuth in degrees from 0 to 360",
         .Help = "the compass azimuth the fisheye photo's top looks toward, or that\n"
                 "of the panorama's left edge; default 0 (north)",
         .Section = Both,
         .ChartOnly = true,
         .UsageRank = 125,
         .ListRank = 95,
         .Apply =
             [](V Value, P Parse) {
                 return ForPhoto(Set(Parse.Out.PhotoAzimuth, ParseNumberIn(Value, 0, 360)),
                                 "--photo-azimuth", Parse);
             }},
        {.Name = "--photo-info",
         .Help = "print when and where the photo was taken (its EXIF capture time and\n"
                 "GPS position), or that it does not say, and draw nothing",
         .Section = Both,
         .ChartOnly = true,
         .ListRank = 96,
         .Apply =
             [](V, P Parse) {
                 Parse.Out.PhotoInfo = true;
                 return ForPhoto(TApplied::Taken, "--photo-info", Parse);
             }},
        {.Name = "--help",
         .Help = "this text",
         .Section = Both,
         .IsAction = true,
         .ListRank = 150,
         .Apply =
             [](V, P Parse) {
                 Parse.Out.Action = TChartAction::Help;
                 return TApplied::Taken;
             }},
        {.Name = "--version",
         .Help = "the release",
         .Section = Both,
         .IsAction = true,
         .ListRank = 160,
         .Apply =
             [](V, P Parse) {
                 Parse.Out.Action = TChartAction::Version;
                 return TApplied::Taken;
             }},
    };
}
#pragma GCC diagnostic pop

// The rows Program takes with a rank, ordered by it.
std::vector<const TOptionRow*> Ranked(TOptionProgram Program, int TOptionRow::*Rank) {
    std::vector<const TOptionRow*> Rows;
    for (const TOptionRow& Row : OptionTable())
        if (Row.TakenBy(Program) && Row.*Rank > 0) Rows.push_back(&Row);
    std::sort(Rows.begin(), Rows.end(),
              [Rank](const TOptionRow* A, const TOptionRow* B) { return A->*Rank < B->*Rank; });
    return Rows;
}

std::string OptionUsage(TOptionProgram Program) {
    std::string Out = Program == TOptionProgram::Chart ? "usage: helivar-chart" : "usage: helivar";
    for (const TOptionRow* Row : Ranked(Program, &TOptionRow::UsageRank)) {
        Out += " [" + Row->Name;
        if (Row->TakesValue())
            Out += ' ' + (Row->UsageValue.empty() ? Row->ValueName : Row->UsageValue);
        Out += ']';
    }
    return Out;
}

}  // namespace

const std::vector<TOptionRow>& OptionTable() {
    static const std::vector<TOptionRow> Table = MakeTable();
    return Table;
}

const TOptionRow* FindOption(std::string_view Arg, std::string_view& Inline, bool& HasInline) {
    HasInline = false;
    for (const TOptionRow& Row : OptionTable()) {
        const std::string_view Name = Row.Name;
        if (Arg == Name) return &Row;
        if (Name.starts_with("--") && Arg.size() > Name.size() && Arg.starts_with(Name) &&
            Arg[Name.size()] == '=') {
            Inline = Arg.substr(Name.size() + 1);
            HasInline = true;
            return &Row;
        }
    }
    return nullptr;
}

const std::string& UsageLine(TOptionProgram Program) {
    static const std::string Chart = OptionUsage(TOptionProgram::Chart);
    static const std::string Window = OptionUsage(TOptionProgram::Window);
    return Program == TOptionProgram::Chart ? Chart : Window;
}

std::string OptionList(TOptionProgram Program) {
    std::string Out;
    for (const TOptionRow* Row : Ranked(Program, &TOptionRow::ListRank)) {
        if (!Out.empty()) Out += ", ";
        Out += Row->Name;
    }
    return Out;
}

std::string OptionHelp(TOptionSection Section, TOptionProgram Program) {
    // The descriptions start in column 21; a longer head keeps two blanks before its own.
    constexpr size_t Column = 20;
    std::string Out;
    for (const TOptionRow& Row : OptionTable()) {
        if (Row.Section != Section || !Row.TakenBy(Program)) continue;
        std::string Head = "  " + Row.Name + (Row.TakesValue() ? " " + Row.ValueName : "");
        Head += Head.size() < Column ? std::string(Column - Head.size(), ' ') : "  ";
        const std::string& Help = Program == TOptionProgram::Window && !Row.WindowHelp.empty()
                                      ? Row.WindowHelp
                                      : Row.Help;
        std::string_view Lines = Help;
        std::string Indent = Head;
        while (true) {
            const size_t End = Lines.find('\n');
            Out += Indent;
            Out += Lines.substr(0, End);
            Out += '\n';
            if (End == std::string_view::npos) break;
            Lines.remove_prefix(End + 1);
            Indent = std::string(Column, ' ');
        }
    }
    return Out;
}

std::string NeedsSiteNote() {
    std::vector<std::string_view> Names;
    for (const TOptionRow& Row : OptionTable())
        if (Row.NeedsSite) Names.push_back(Row.Name);
    std::string Out;
    for (size_t I = 0; I < Names.size(); ++I) {
        if (I > 0) Out += I + 1 == Names.size() ? " and " : ", ";
        Out += Names[I];
    }
    return Out + " need --place or --longitude.";
}

std::optional<TChartFormat> ChartFormatByName(std::string_view Name) {
    return ByName(Formats, Name);
}

const char* FormatName(TChartFormat Format) {
    for (const auto& [F, Name] : Formats)
        if (F == Format) return Name;
    return "";
}

const char* PageSizeText(TPageSizeName Size) {
    for (const auto& [S, Name] : PageSizes)
        if (S == Size) return Name;
    return "";
}
