// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/ChartFormat.h"

#include <array>
#include <utility>

#include "clock/AsciiCase.h"
#include "horizon/NumberText.h"

namespace {

using F = TChartFormat;

// One row per format, indexed by its enum value. The Hours and Access rows share ".csv" with Csv,
// and Horizon writes ".txt".
constexpr std::array<TFormatRow, ChartFormatCount> Formats{{
    {F::Png, "png", ".png", true, false, false, true, "the screen chart, 620 x 550 pixels",
     "PNG image", nullptr},
    {F::Svg, "svg", ".svg", true, false, false, true,
     "the screen chart as vector graphics, 620 x 550 units", "SVG drawing", nullptr},
    {F::Pdf, "pdf", ".pdf", true, false, false, true, "the printed chart on one landscape page",
     "PDF page", nullptr},
    {F::Csv, "csv", ".csv", true, false, false, false, "the sun path data behind the chart",
     "CSV data", nullptr},
    {F::Ops, "ops", ".ops", true, false, false, false,
     "every drawing operation of the chart, one per line", nullptr, nullptr},
    {F::Hours, "hours", ".csv", true, false, false, false,
     "when the sun is up and when it shines past the horizon,\n"
     "per curve (or per day with --dates all)",
     "Sun hours of the curves' days", "Sun hours of every day"},
    {F::Access, "access", ".csv", false, true, false, false,
     "the site's solar access month by month, as CSV", nullptr, nullptr},
    {F::Report, "report", ".pdf", false, true, false, true,
     "the site's solar access on one landscape PDF page", nullptr, nullptr},
    {F::Horizon, "horizon", ".txt", true, false, true, false,
     "the horizon traced from --photo, as a horizon profile", nullptr, nullptr},
}};

// A row left out leaves one of Png's place at the end.
constexpr bool InEnumOrder() {
    // This runs at compile time, because FormatRow indexes the table by the enum value.
    for (size_t I = 0; I < Formats.size(); ++I)
        if (size_t(Formats[I].Format) != I) return false;
    return true;
}
static_assert(InEnumOrder(), "one row per format, in the order of TChartFormat");

// The table lists the names in enum order, which is the order the help text lists them.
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

}  // namespace

std::span<const TFormatRow> FormatRows() {
    return Formats;
}

const TFormatRow& FormatRow(TChartFormat Format) {
    // This is a direct index, valid for every enum value because of the static_assert above.
    return Formats[size_t(Format)];
}

const char* FormatName(TChartFormat Format) {
    return FormatRow(Format).Name;
}

// The names are joined in table order: with ", " this gives "png, svg, pdf, …, horizon", with no
// separator before the first.
std::string FormatNames(const char* Separator) {
    std::string Out;
    for (const TFormatRow& Row : Formats) {
        if (!Out.empty()) Out += Separator;
        Out += Row.Name;
    }
    return Out;
}

std::optional<TChartFormat> ChartFormatByName(std::string_view Name) {
    for (const TFormatRow& Row : Formats)
        if (SameIgnoringCase(Name, Row.Name)) return Row.Format;
    return std::nullopt;
}

std::optional<TChartFormat> ChartFormatOfFileName(std::string_view Path) {
    const size_t Dot = Path.rfind('.');
    // A dot followed by a '/' belongs to a directory, so "out.d/chart" has no extension and gives
    // no format.
    if (Dot == std::string_view::npos || Path.find('/', Dot) != std::string_view::npos)
        return std::nullopt;
    const auto Format = ChartFormatByName(Path.substr(Dot + 1));
    // "chart.PDF" gives Pdf if that row may be chosen by file name. A row without that flag gives
    // nothing, even when its name matches.
    if (!Format || !FormatRow(*Format).ChosenByFileName) return std::nullopt;
    return Format;
}

std::vector<std::string> ListedExtensions() {
    std::vector<std::string> Out;
    for (const TFormatRow& Row : Formats)
        if (Row.ChosenByFileName && Row.Extension == "." + std::string(Row.Name))
            Out.push_back(Row.Extension);
    return Out;
}

const char* PageSizeText(TPageSizeName Size) {
    for (const auto& [S, Name] : PageSizes)
        if (S == Size) return Name;
    // A value missing from the table gives the empty text.
    return "";
}

std::optional<TPageSizeName> PageSizeByName(std::string_view Text) {
    for (const auto& [Size, Name] : PageSizes)
        if (SameIgnoringCase(Text, Name)) return Size;
    return std::nullopt;
}

std::string PageSizeNames(const char* Separator) {
    std::string Out;
    for (const auto& [Size, Name] : PageSizes) {
        if (!Out.empty()) Out += Separator;
        Out += Name;
    }
    return Out;
}

std::optional<TPaperArea> PaperAreaOfText(std::string_view Text) {
    // The text splits at its first x or X: "2480x3508" gives {2480, 3508}, while "x100" fails
    // because its width is empty.
    const size_t X = Text.find_first_of("xX");
    if (X == std::string_view::npos) return std::nullopt;
    // As many digits as the largest area has: no leading zeros beyond them.
    constexpr size_t Digits = 7;
    // Each side must be a whole number from 1 to MaxPaperPixels, with at most 7 digits.
    const auto W = ReadWholeNumber(Text.substr(0, X), 1, MaxPaperPixels, Digits);
    const auto H = ReadWholeNumber(Text.substr(X + 1), 1, MaxPaperPixels, Digits);
    if (!W || !H) return std::nullopt;
    return TPaperArea{*W, *H};
}
