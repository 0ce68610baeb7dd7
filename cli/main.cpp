// SPDX-License-Identifier: GPL-3.0-or-later
// helivar-chart: the sun chart for one latitude or one site as a file, without a window.
#include <unistd.h>

#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chart/ChartPlan.h"
#include "cli/ChartArguments.h"
#include "cli/Headless.h"
#include "cli/PhotoHorizon.h"
#include "cli/SiteOptions.h"
#include "cli/StandardDescriptors.h"
#include "horizon/HorizonFile.h"
#include "irradiance/WeatherFile.h"
#include "output/ErrorText.h"
#include "output/OutputFile.h"
#include "output/OutputTarget.h"
#include "output/PendingRemovals.h"
#include "output/QuotedText.h"
#include "qt/ChartFileBytes.h"
#include "qt/PlatformStartup.h"
#include "report/SiteSolarAccess.h"
#include "solar/M_Sonne.h"

namespace {

// The formats drawn through Qt: their bytes, with Qt's application made for them. Returns the
// error, or an empty text with Bytes filled.
std::string RenderWithQt(const TChartFile& File, const TChartView& View, char* Program,
                         std::string& Bytes, std::string& Note) {
    THeadlessEnvironment Environment;
    // Qt's own command-line options are not this program's: Qt sees only the name.
    static int QtArgc = 1;
    static char* QtArgv[] = {Program, nullptr};
    TPlatformStartup Startup("helivar-chart", RemovePendingNow);
    QGuiApplication App(QtArgc, QtArgv);
    Startup.Started();
    return ChartFileBytes(File, View, Bytes, &Note);
}

// The message for a target that cannot be written, or an empty text. Checked before anything
// is drawn, so that no work is done for nothing.
std::string CheckTarget(const std::string& Output, const TOutputTarget& Target,
                        const TStandardDescriptors& Found) {
    if (Target.Kind == TTargetKind::OwnDescriptor && Target.Descriptor < 3 &&
        Found.Closed[Target.Descriptor]) {
        if (Target.Descriptor == STDOUT_FILENO) return "standard output is closed";
        return "cannot write " + Quoted(Output) + ": " + ErrorText(EBADF);
    }
    if (Target.Kind == TTargetKind::Unwritable)
        return "cannot write " + Quoted(Output) + ": " + ErrorText(Target.Error);
    return {};
}

std::string WriteFailure(const std::string& Output, int Error) {
    if (Output == "-") return "cannot write to standard output: " + ErrorText(Error);
    return "cannot write " + Quoted(Output) + ": " + ErrorText(Error);
}

// The bytes the options ask for, of View (with its site and horizon) at the options' latitude.
// Returns the error, or an empty text with Bytes filled.
// The surface of the options, at View's site when there is one.
TSurface SurfaceOf(const TChartOptions& Options, const TChartView& View) {
    TSurface Surface;
    Surface.Tilt = Options.Tilt.value_or(0);
    Surface.Albedo = Options.Albedo.value_or(Surface.Albedo);
    const double Latitude = View.Site ? View.Site->Settings().Site.Latitude : Options.Latitude;
    Surface.Facing = Options.Facing.value_or(EquatorFacing(Latitude));
    return Surface;
}

std::string Produce(const TChartOptions& Options, TChartView View, const std::string& TracedFrom,
                    char* Program, std::string& Bytes) {
    if (Options.Action == TChartAction::Help) {
        Bytes = ChartHelpText();
        return {};
    }
    if (Options.Action == TChartAction::Version) {
        Bytes = ChartVersionText() + "\n";
        return {};
    }
    SunPos.Init();
    ChartLatitude = Options.Latitude;
    View.Projection = Options.Projection;
    View.Layout = Options.Layout;
    TChartFile File(Options.Format, Options.AllDates);
    File.Paper = Options.Paper;
    File.PageSize = Options.PageSize;
    File.Surface = SurfaceOf(Options, View);
    File.TracedFrom = TracedFrom;
    const bool DrawnByQt = File.Format == TChartFormat::Png || File.Format == TChartFormat::Svg ||
                           File.Format == TChartFormat::Pdf || File.Format == TChartFormat::Report;
    std::string Note;
    const std::string Error = DrawnByQt ? RenderWithQt(File, View, Program, Bytes, Note)
                                        : ChartFileBytes(File, View, Bytes, &Note);
    if (Error.empty() && !Note.empty()) std::fprintf(stderr, "helivar-chart: %s\n", Note.c_str());
    return Error;
}

// Writes Bytes once Qt is gone, so that nothing else runs while the file is made. Standard
// output is closed here too: a late failure (a full disk over NFS) shows only there.
std::string Write(const std::string& Output, const TOutputTarget& Target, std::string_view Bytes) {
    if (const int Error = WriteOutput(Target, Bytes); Error != 0)
        return WriteFailure(Output, Error);
    if (Target.Kind == TTargetKind::OwnDescriptor && Target.Descriptor == STDOUT_FILENO &&
        ::close(STDOUT_FILENO) != 0)
        return WriteFailure(Output, errno);
    return {};
}

// --photo-info's lines, written as a chart would be. Returns the exit status.
int WriteInfo(const std::string& Output, const TOutputTarget& Target,
              const TStandardDescriptors& Found, const std::string& Text) {
    std::string Error = CheckTarget(Output, Target, Found);
    if (Error.empty()) Error = Write(Output, Target, Text);
    if (Error.empty()) return 0;
    std::fprintf(stderr, "helivar-chart: %s\n", Error.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const TStandardDescriptors Found = ClaimStandardDescriptors();
    RemovePendingOnSignals();

    const TParsedArguments Parsed = ParseChartArguments({argv + 1, argv + argc});
    if (!Parsed.Error.empty()) {
        std::fprintf(stderr, "helivar-chart: %s\n%s\n", Parsed.Error.c_str(), ChartUsage);
        return 2;
    }
    const TChartOptions& Options = Parsed.Options;
    const std::string Output = Options.Action == TChartAction::Draw ? Options.Output : "-";
    const TOutputTarget Target = ResolveOutputTarget(Output);

    TChartView View;
    std::string TracedFrom;
    if (Options.Action == TChartAction::Draw && Options.Horizon) {
        THorizonRead Read = ReadHorizonFile(*Options.Horizon);
        if (!Read.Error.empty()) {
            std::fprintf(stderr, "helivar-chart: %s\n%s\n", Read.Error.c_str(), ChartUsage);
            return 2;
        }
        if (!Read.Profile.IsEmpty())
            View.Horizon = std::make_shared<const THorizonProfile>(std::move(Read.Profile));
    }

    if (Options.Action == TChartAction::Draw && Options.Weather) {
        TWeatherRead Read = ReadWeatherFile(*Options.Weather);
        if (!Read.Weather) {
            std::fprintf(stderr, "helivar-chart: %s\n%s\n", Read.Error.c_str(), ChartUsage);
            return 2;
        }
        if (!Read.Warning.empty())
            std::fprintf(stderr, "helivar-chart: %s\n", Read.Warning.c_str());
        View.Weather = std::make_shared<const TWeatherYear>(std::move(*Read.Weather));
    }

    if (Options.Action == TChartAction::Draw && Options.Photo) {
        TPhotoHorizon Photo = PhotoHorizon(Options);
        if (!Photo.Error.empty()) {
            std::fprintf(stderr, "helivar-chart: %s\n", Photo.Error.c_str());
            return 2;
        }
        if (Options.PhotoInfo) return WriteInfo(Output, Target, Found, Photo.InfoText);
        if (!Photo.TraceNote.empty())
            std::fprintf(stderr, "helivar-chart: %s\n", Photo.TraceNote.c_str());
        TracedFrom = Photo.PhotoName;
        View.Picture = std::move(Photo.Picture);
        // A profile given by hand is the user's correction of the photo's.
        if (!Options.Horizon && !Photo.Profile.IsEmpty())
            View.Horizon = std::make_shared<const THorizonProfile>(std::move(Photo.Profile));
    }

    TGazetteer Places;
    if (Options.Action != TChartAction::Help && Options.Action != TChartAction::Version &&
        NeedsGazetteer(Options)) {
        std::string LoadError;
        if (!LoadGazetteerFor(Options, Places, LoadError)) {
            std::fprintf(stderr, "helivar-chart: %s\n", LoadError.c_str());
            return 1;
        }
    }
    if (Options.Action == TChartAction::Draw && Options.IsSiteChart()) {
        const TSiteResolution Resolved = ResolveSiteChart(Options, Places, CurrentUtcYear());
        for (const std::string& Note : Resolved.Notes)
            std::fprintf(stderr, "helivar-chart: %s\n", Note.c_str());
        if (!Resolved.Settings && Resolved.DataUnreadable) {
            std::fprintf(stderr, "helivar-chart: %s\n", Resolved.Error.c_str());
            return 1;
        }
        if (!Resolved.Settings) {
            std::fprintf(stderr, "helivar-chart: %s\n%s\n", Resolved.Error.c_str(), ChartUsage);
            return 2;
        }
        View.Site = std::make_shared<const TSiteChart>(*Resolved.Settings);
        if (View.Weather) {
            const std::string Far = WeatherPlaceWarning(*View.Weather, Resolved.Settings->Site);
            if (!Far.empty()) std::fprintf(stderr, "helivar-chart: %s\n", Far.c_str());
        }
    }

    std::string Bytes;
    std::string Error = CheckTarget(Output, Target, Found);
    if (Error.empty() && Options.Action == TChartAction::ListPlaces) {
        Bytes = PlaceListText(Places, *Options.ListPlaces);
        if (Bytes.empty()) return 1;
    } else if (Error.empty()) {
        Error = Produce(Options, View, TracedFrom, argv[0], Bytes);
    }
    if (Error.empty()) Error = Write(Output, Target, Bytes);
    if (!Error.empty()) {
        std::fprintf(stderr, "helivar-chart: %s\n", Error.c_str());
        return 1;
    }
    return 0;
}
