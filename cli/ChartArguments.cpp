// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ChartArguments.h"

#include <algorithm>

#include "chart/Release.h"
#include "cli/OptionTable.h"
#include "cli/SiteOptions.h"
#include "output/QuotedText.h"
#include "solar/U_Mathe.h"

namespace {

// The format a file name's extension asks for.
std::optional<TChartFormat> FormatOfFileName(std::string_view Path) {
    const size_t Dot = Path.rfind('.');
    if (Dot == std::string_view::npos || Path.find('/', Dot) != std::string_view::npos)
        return std::nullopt;
    const auto Format = ChartFormatByName(Path.substr(Dot + 1));
    // The solar access's table is a .csv and its report a .pdf: both are named by --format.
    if (Format == TChartFormat::Access || Format == TChartFormat::Report) return std::nullopt;
    return Format;
}

// Whether a file name ends, in any case, in the extension of an image: a chart's or a photo's.
bool IsImageName(std::string_view Path) {
    const size_t Dot = Path.rfind('.');
    if (Dot == std::string_view::npos || Path.find('/', Dot) != std::string_view::npos)
        return false;
    std::string Extension(Path.substr(Dot + 1));
    for (char& C : Extension)
        if (C >= 'A' && C <= 'Z') C = char(C - 'A' + 'a');
    for (const char* Image : {"png", "svg", "pdf", "jpg", "jpeg"})
        if (Extension == Image) return true;
    return false;
}

bool IsAccessFormat(TChartFormat Format) {
    return Format == TChartFormat::Access || Format == TChartFormat::Report;
}

// The first solar access option given, or null.
const char* FirstSurfaceOption(const TChartOptions& Out) {
    if (Out.Tilt) return "--tilt";
    if (Out.Facing) return "--facing";
    if (Out.Albedo) return "--albedo";
    if (Out.Weather) return "--weather";
    return nullptr;
}

std::string UnknownOption(std::string_view Name, TOptionProgram Program) {
    return "unknown option " + Quoted(Name) + "; allowed: " + OptionList(Program);
}

// The first word that names an option the program does not take, skipping the values of the
// options before it: such an option is named before any value is checked.
const TOptionRow* FirstNotTaken(const std::vector<std::string>& Args, TOptionProgram Program) {
    for (size_t I = 0; I < Args.size(); ++I) {
        std::string_view Inline;
        bool HasInline = false;
        const TOptionRow* Row = FindOption(Args[I], Inline, HasInline);
        if (!Row) continue;
        if (!Row->TakenBy(Program)) return Row;
        if (Row->TakesValue() && !HasInline) ++I;
    }
    return nullptr;
}

// The photo's options: each needs --photo, and each lens its own.
std::string CheckPhoto(const TOptionParse& Parse) {
    const TChartOptions& Out = Parse.Out;
    if (!Out.Photo) {
        if (!Parse.FirstPhotoOption.empty()) return Parse.FirstPhotoOption + " needs --photo";
        if (Out.Format == TChartFormat::Horizon) return "--format horizon needs --photo";
        return {};
    }
    const std::string Lens = std::string("--lens ") + PhotoLensName(Out.Lens);
    if (Out.PhotoCircle && !IsFisheye(Out.Lens))
        return "--photo-circle is for a fisheye lens, not with " + Lens;
    if (Out.PhotoHorizonRow && IsFisheye(Out.Lens))
        return "--photo-horizon-row is for --lens panorama only, not with " + Lens;
    return {};
}

// The checks between options, once each has its value: the format and what goes with it.
// Whether the option called Name is among Given.
bool WasGiven(const std::vector<const TOptionRow*>& Given, std::string_view Name) {
    return std::any_of(Given.begin(), Given.end(),
                       [Name](const TOptionRow* Row) { return Row->Name == Name; });
}

std::string CheckTogether(TOptionParse& Parse, const std::vector<const TOptionRow*>& SiteOnly,
                          const std::vector<const TOptionRow*>& Given) {
    TChartOptions& Out = Parse.Out;
    if (!Out.IsSiteChart() && !SiteOnly.empty())
        return SiteOnly.front()->Name + " needs --place or --longitude";
    if (Out.Longitude && !Out.Place && !Out.LatitudeGiven)
        return "--longitude needs --latitude (or --place)";
    if (Out.Layout != TChartLayout::Polar && WasGiven(Given, "--projection"))
        return "--projection needs the polar layout";

    // --photo-info writes its lines to any file but one named as an image.
    if (Out.PhotoInfo && Out.Photo) {
        if (IsImageName(Out.Output))
            return "--photo-info writes text, not an image: " + Quoted(Out.Output) +
                   " is named as an image; give another name or -o -";
    } else if (!Parse.FormatGiven) {
        if (IsStandardOutput(Out.Output)) {
            Out.Format = TChartFormat::Ops;
        } else if (const auto F = FormatOfFileName(Out.Output)) {
            Out.Format = *F;
        } else {
            return "no format for " + Quoted(Out.Output) +
                   "; allowed: a file name ending in .png, .svg, .pdf, .csv or .ops, or --format";
        }
    }
    const std::string Format = FormatName(Out.Format);
    if (IsAccessFormat(Out.Format) && !Out.IsSiteChart())
        return "--format " + Format + " needs --place or --longitude";
    if (const char* Surface = FirstSurfaceOption(Out); Surface && !IsAccessFormat(Out.Format))
        return std::string(Surface) +
               " is allowed with the access and report formats only, not with " + Format;
    if (Out.AllDates && Out.Format != TChartFormat::Hours)
        return "--dates all is allowed with the hours format only, not with " + Format;
    if (Out.Paper && Out.Format != TChartFormat::Ops)
        return "--paper is allowed with the ops format only, not with " + Format;
    if (Parse.PageSizeGiven && Out.Format != TChartFormat::Pdf &&
        Out.Format != TChartFormat::Report)
        return "--page-size is allowed with the pdf and report formats only, not with " + Format;
    return CheckPhoto(Parse);
}

}  // namespace

std::string ChartYearRange() {
    return std::to_string(FirstChartYear) + " to " + std::to_string(LastChartYear);
}

const char* const ChartUsage = UsageLine(TOptionProgram::Chart).c_str();

TParsedArguments ParseChartArguments(const std::vector<std::string>& Args, TOptionProgram Program) {
    TParsedArguments Result;
    TOptionParse Parse{Result.Options, Program};
    std::vector<const TOptionRow*> SiteOnly;       // options given that need a site chart, in order
    const TOptionRow* FirstChartOption = nullptr;  // the first given that is not an action
    std::vector<const TOptionRow*> Given;          // every option given, in order

    if (const TOptionRow* Row = FirstNotTaken(Args, Program)) {
        Result.Error = UnknownOption(Row->Name, Program);
        return Result;
    }
    for (size_t I = 0; I < Args.size(); ++I) {
        const std::string_view Arg = Args[I];
        std::string_view Inline;
        bool HasInline = false;
        const TOptionRow* Row = FindOption(Arg, Inline, HasInline);
        if (!Row) {
            Result.Error =
                Arg.starts_with("-") && Arg != "-"
                    ? UnknownOption(Arg, Program)
                    : "unexpected argument " + Quoted(Arg) + "; allowed: options only" +
                          (Program == TOptionProgram::Chart ? ", the file goes after -o" : "");
            return Result;
        }

        std::string_view Value;
        if (!Row->TakesValue()) {
            if (HasInline) {
                Result.Error = Row->Name + " takes no value, not " + Quoted(Inline);
                return Result;
            }
        } else if (HasInline) {
            Value = Inline;
        } else if (I + 1 < Args.size()) {
            Value = Args[++I];  // taken as it stands, so that --latitude -30 works
        } else {
            Result.Error = Row->Name + " needs a value; allowed: " + Row->AllowedFor(Program);
            return Result;
        }

        const TApplied Applied = Row->Apply(Value, Parse);
        if (Applied == TApplied::Bad) {
            const std::string& Allowed =
                Row->AllowedWhenBad.empty() ? Row->AllowedFor(Program) : Row->AllowedWhenBad;
            Result.Error = Row->Refusal + " " + Quoted(Value) + "; allowed: " + Allowed;
            return Result;
        }
        if (Applied == TApplied::Taken && Row->NeedsSite) SiteOnly.push_back(Row);
        if (!Row->IsAction && !FirstChartOption) FirstChartOption = Row;
        Given.push_back(Row);
    }

    const TChartOptions& Out = Result.Options;
    if (Out.Action == TChartAction::ListPlaces && FirstChartOption)
        Result.Error =
            "--list-places is allowed on its own only, not with " + FirstChartOption->Name;
    else if (Out.Action == TChartAction::Draw)
        Result.Error = CheckTogether(Parse, SiteOnly, Given);
    return Result;
}

std::string ChartVersionText() {
    return "helivar-chart " + FormatReal(ReleaseNumber, 4, 2);
}

std::string ChartHelpText() {
    constexpr TOptionProgram Chart = TOptionProgram::Chart;
    std::string Text = ChartUsage;
    Text +=
        "\n       helivar-chart --list-places TEXT\n       helivar-chart --help | --version\n\n"
        "Draws the Helivar sun chart for one latitude without a window and writes it as a file.\n"
        "\n";
    Text += OptionHelp(TOptionSection::Chart, Chart);
    Text +=
        "\n"
        "The site chart, for a real place on its clock and in its year, from an accurate sun:\n";
    Text += OptionHelp(TOptionSection::Site, Chart);
    Text += NeedsSiteNote();
    Text +=
        " The gazetteer's data\n"
        "come from GeoNames (www.geonames.org), under CC BY 4.0.\n"
        "--dates all also works on the classic chart (with --format hours); its date column is\n"
        "then the day of the year, 1 to 365.\n"
        "\n"
        "Both charts:\n";
    Text += OptionHelp(TOptionSection::Both, Chart);
    Text +=
        "\n"
        "Values go after the option or after '=' (--latitude=-30). When an option is given twice,\n"
        "the last one counts. --paper with a format other than ops, or --page-size with one other\n"
        "than pdf, is an error.\n"
        "--tilt, --facing, --albedo and --weather go with --format access or --format report only\n"
        "(a .csv file is the csv format and a .pdf file the chart's pdf). A weather file's fault\n"
        "is named as FILE:LINE: fault. --page-size goes with the report too.\n"
        "\n"
        "Exit status: 0 written; 1 the output could not be written (no partial file is left), or\n"
        "--list-places found nothing; 2 bad arguments (nothing is written).\n";
    return Text;
}
