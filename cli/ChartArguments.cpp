// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ChartArguments.h"

#include <algorithm>

#include "chart/Release.h"
#include "cli/OptionTable.h"
#include "cli/SiteOptions.h"
#include "output/QuotedText.h"
#include "solar/U_Mathe.h"

namespace {

// An option as given: its row and its value.
struct TGiven {
    const TOptionRow* Row;
    std::string_view Value;
};

// "the access and report formats"
std::string FormatsPhrase(const std::vector<TChartFormat>& Formats) {
    std::vector<std::string> Names;
    for (const TChartFormat Format : Formats) Names.push_back(FormatName(Format));
    return "the " + JoinedNames(Names, " and ") + (Names.size() > 1 ? " formats" : " format");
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

bool GoesWith(const TOptionRow& Row, TChartFormat Format) {
    return Row.Formats.empty() ||
           std::find(Row.Formats.begin(), Row.Formats.end(), Format) != Row.Formats.end();
}

// The message for the first option given that does not go with Format, or an empty text. Only an
// option's last value counts.
std::string FormatRefusal(const std::vector<TGiven>& Given, TChartFormat Format) {
    for (auto It = Given.begin(); It != Given.end(); ++It) {
        const TOptionRow& Row = *It->Row;
        if (GoesWith(Row, Format)) continue;
        if (std::any_of(It + 1, Given.end(), [&Row](const TGiven& G) { return G.Row == &Row; }))
            continue;
        if (Row.FormatsValue && It->Value != Row.FormatsValue) continue;
        const std::string Option = Row.FormatsValue ? Row.Name + " " + Row.FormatsValue : Row.Name;
        return Option + " is allowed with " + FormatsPhrase(Row.Formats) + " only, not with " +
               FormatName(Format);
    }
    return {};
}

std::string UnknownOption(std::string_view Name, TOptionProgram Program) {
    return "unknown option " + Quoted(Name) + "; allowed: " + OptionList(Program);
}

// The row of Program's option that Word names, or null. Such a word is never the value of the
// option before it ("--weather --format access" is a --weather without its file, not a file
// called "--format"); words that only start with '-' ("--latitude -30", "-o -") and another
// program's options are values.
const TOptionRow* NamesOption(std::string_view Word, TOptionProgram Program) {
    std::string_view Inline;
    bool HasInline = false;
    const TOptionRow* Row = FindOption(Word, Inline, HasInline);
    return Row && Row->TakenBy(Program) ? Row : nullptr;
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
        if (Row->TakesValue() && !HasInline && I + 1 < Args.size() &&
            !NamesOption(Args[I + 1], Program))
            ++I;
    }
    return nullptr;
}

// The photo's options: each needs --photo, and each lens its own.
std::string CheckPhoto(const TChartOptions& Out, const std::vector<TGiven>& Given) {
    if (!Out.Photo) {
        for (const TGiven& G : Given)
            if (G.Row->NeedsPhoto) return G.Row->Name + " needs --photo";
        if (FormatRow(Out.Format).NeedsPhoto)
            return "--format " + std::string(FormatName(Out.Format)) + " needs --photo";
        return {};
    }
    const std::string Lens = std::string("--lens ") + PhotoLensName(Out.Lens);
    if (Out.PhotoCircle && !IsFisheye(Out.Lens))
        return "--photo-circle is for a fisheye lens, not with " + Lens;
    if (Out.PhotoHorizonRow && IsFisheye(Out.Lens))
        return "--photo-horizon-row is for --lens panorama only, not with " + Lens;
    return {};
}

// The checks between options, once each has its value: the site, the layout, the format and
// what goes with it, the photo.
std::string CheckTogether(TOptionParse& Parse, const std::vector<const TOptionRow*>& SiteOnly,
                          const std::vector<TGiven>& Given) {
    TChartOptions& Out = Parse.Out;
    if (!Out.IsSiteChart() && !SiteOnly.empty())
        return SiteOnly.front()->Name + " needs --place or --longitude";
    if (Out.Longitude && !Out.Place && !Out.LatitudeGiven)
        return "--longitude needs --latitude (or --place)";
    if (Out.Layout != TChartLayout::Polar)
        for (const TGiven& G : Given)
            if (G.Row->PolarOnly) return G.Row->Name + " needs the polar layout";

    // --photo-info writes its lines to any file but one named as an image.
    if (Out.PhotoInfo && Out.Photo) {
        if (IsImageName(Out.Output))
            return "--photo-info writes text, not an image: " + Quoted(Out.Output) +
                   " is named as an image; give another name or -o -";
    } else if (!Parse.FormatGiven) {
        if (IsStandardOutput(Out.Output)) {
            Out.Format = TChartFormat::Ops;
        } else if (const auto F = ChartFormatOfFileName(Out.Output)) {
            Out.Format = *F;
        } else {
            return "no format for " + Quoted(Out.Output) + "; allowed: a file name ending in " +
                   JoinedNames(ListedExtensions(), " or ") + ", or --format";
        }
    }
    if (FormatRow(Out.Format).NeedsSite && !Out.IsSiteChart())
        return "--format " + std::string(FormatName(Out.Format)) + " needs --place or --longitude";
    if (std::string Refusal = FormatRefusal(Given, Out.Format); !Refusal.empty()) return Refusal;
    return CheckPhoto(Out, Given);
}

// The help's two paragraphs on what goes with which format, from the rows: the chart's own
// options first, each named with the first format it goes with (and the others after), then the
// surface's, which go with the solar access's formats.
std::string FormatRulesHelp() {
    std::vector<std::string> Own, Later, Surface;
    std::vector<TChartFormat> SurfaceFormats;
    for (const TOptionRow& Row : OptionTable()) {
        if (Row.Formats.empty() || Row.FormatsValue || !Row.TakenBy(TOptionProgram::Chart))
            continue;
        if (Row.Section == TOptionSection::Chart) {
            Own.push_back(Row.Name +
                          (Own.empty() ? " with a format other than " : " with one other than ") +
                          FormatName(Row.Formats.front()));
            std::vector<std::string> Rest;
            for (size_t I = 1; I < Row.Formats.size(); ++I)
                Rest.push_back(std::string("the ") + FormatName(Row.Formats[I]));
            if (!Rest.empty())
                Later.push_back(Row.Name + " goes with " + JoinedNames(Rest, " and ") + " too.");
        } else {
            Surface.push_back(Row.Name);
            SurfaceFormats = Row.Formats;
        }
    }
    std::string First =
        "Values go after the option or after '=' (--latitude=-30). When an option is given twice, "
        "the last one counts.";
    if (!Own.empty()) First += " " + JoinedNames(Own, ", or ") + ", is an error.";
    std::vector<std::string> Formats;
    for (const TChartFormat Format : SurfaceFormats)
        Formats.push_back("--format " + std::string(FormatName(Format)));
    std::string Second = JoinedNames(Surface, " and ") + " go with " +
                         JoinedNames(Formats, " or ") +
                         " only (a .csv file is the csv format and a .pdf file the chart's pdf). A "
                         "weather file's fault is named as FILE:LINE: fault.";
    for (const std::string& Sentence : Later) Second += " " + Sentence;
    constexpr size_t Width = 89;
    return Wrapped(First, Width) + Wrapped(Second, Width);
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
    std::vector<TGiven> Given;                     // every option taken, in order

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
        } else if (I + 1 < Args.size() && !NamesOption(Args[I + 1], Program)) {
            Value = Args[++I];  // taken as it stands, so that --latitude -30 works
        } else {
            Result.Error =
                Row->Name + " needs a value" +
                (I + 1 < Args.size() ? ", not the option " + NamesOption(Args[I + 1], Program)->Name
                                     : "") +
                "; allowed: " + Row->AllowedFor(Program);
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
        Given.push_back({Row, Value});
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
    Text += "\n";
    Text += FormatRulesHelp();
    Text +=
        "\n"
        "Exit status: 0 written; 1 the output could not be written (no partial file is left), or\n"
        "--list-places found nothing; 2 bad arguments (nothing is written).\n";
    return Text;
}
