// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/HelivarOptions.h"

#include <memory>

#include "chart/ChartPlan.h"
#include "chart/Release.h"
#include "chart/SiteChart.h"
#include "cli/ChartArguments.h"
#include "cli/OptionTable.h"
#include "cli/SiteOptions.h"
#include "horizon/HorizonFile.h"
#include "places/Gazetteer.h"
#include "solar/U_Mathe.h"

const char* const HelivarUsage = UsageLine(TOptionProgram::Window).c_str();

namespace {

THelivarStart Failed(int Status, std::string Message, bool WithUsage) {
    THelivarStart Start;
    Start.ExitStatus = Status;
    Start.Errors =
        "helivar: " + Message + "\n" + (WithUsage ? std::string(HelivarUsage) + "\n" : "");
    return Start;
}

}  // namespace

THelivarStart HelivarStart(const std::vector<std::string>& Args) {
    const TParsedArguments Parsed = ParseChartArguments(Args, TOptionProgram::Window);
    if (!Parsed.Error.empty()) return Failed(2, Parsed.Error, true);
    const TChartOptions& Options = Parsed.Options;
    THelivarStart Start;
    if (Options.Action == TChartAction::Help) {
        Start.ExitStatus = 0;
        Start.Output = HelivarHelpText();
        return Start;
    }
    if (Options.Action == TChartAction::Version) {
        Start.ExitStatus = 0;
        Start.Output = "helivar " + FormatReal(ReleaseNumber, 4, 2) + "\n";
        return Start;
    }
    Start.Latitude = Options.Latitude;
    Start.View.Projection = Options.Projection;
    Start.View.Layout = Options.Layout;
    if (Options.Horizon) {
        THorizonRead Read = ReadHorizonRegularFile(*Options.Horizon);
        if (!Read.Error.empty()) return Failed(2, Read.Error, true);
        if (!Read.Profile.IsEmpty())
            Start.View.Horizon = std::make_shared<const THorizonProfile>(std::move(Read.Profile));
    }
    if (!Options.IsSiteChart()) return Start;

    TGazetteer Places;
    if (NeedsGazetteer(Options)) {
        std::string Error;
        if (!LoadGazetteerFor(Options, Places, Error)) return Failed(1, Error, false);
    }
    const TSiteResolution Resolved =
        ResolveSiteChart(Options, Places, CurrentUtcYear(), "helivar-chart --list-places");
    for (const std::string& Note : Resolved.Notes) Start.Errors += "helivar: " + Note + "\n";
    if (!Resolved.Settings) {
        THelivarStart Bad = Resolved.DataUnreadable ? Failed(1, Resolved.Error, false)
                                                    : Failed(2, Resolved.Error, true);
        Bad.Errors = Start.Errors + Bad.Errors;
        return Bad;
    }
    Start.View.Site = std::make_shared<const TSiteChart>(*Resolved.Settings);
    Start.Latitude = Resolved.Settings->Site.Latitude;
    return Start;
}

std::string HelivarHelpText() {
    constexpr TOptionProgram Window = TOptionProgram::Window;
    std::string Text = HelivarUsage;
    Text +=
        "\n       helivar --help | --version\n"
        "\n"
        "Shows the Helivar sun chart in a window. With no option it starts with the classic chart\n"
        "at 51 degrees north; the options choose another chart to start with, as helivar-chart's\n"
        "do. The chart's context menu (right click, the Menu key or Shift+F10) chooses the place\n"
        "and time, the projection and the horizon, and copies, saves and prints the chart.\n"
        "\n";
    Text += OptionHelp(TOptionSection::Chart, Window);
    Text +=
        "\n"
        "The site chart, for a real place on its clock and in its year:\n";
    Text += OptionHelp(TOptionSection::Site, Window);
    Text += NeedsSiteNote();
    Text +=
        "\n"
        "\n"
        "Both charts:\n";
    Text += OptionHelp(TOptionSection::Both, Window);
    Text +=
        "\n"
        "Exit status: 0 the window was closed; 1 the gazetteer could not be read; 2 bad\n"
        "arguments or a bad horizon file (no window is shown).\n";
    return Text;
}
