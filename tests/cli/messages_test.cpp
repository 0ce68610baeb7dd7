// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the command line shows a user, byte for byte: the usage lines, helivar-chart's help
// and the message of each kind of fault, for both programs. The rules between options are built
// from the option rows, so a change to a row shows here as a changed word.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/ChartArguments.h"
#include "cli/OptionTable.h"
#include "testsupport/GoldenText.h"

namespace {

using TArgs = std::vector<std::string>;

// One run of the parser per line, each fault once: missing and bad values, values where none
// goes, options in the wrong company, and what each program refuses.
const std::vector<TArgs> Cases = {
    {"--bogus"},
    {"stray"},
    {"--help=yes"},
    {"--version=1"},
    {"--photo-info=1", "--photo", "p.jpg"},
    {"--latitude"},
    {"--latitude", "91"},
    {"--format"},
    {"--format", "gif"},
    {"-o"},
    {"-o", ""},
    {"--paper"},
    {"--paper", "5"},
    {"--page-size"},
    {"--page-size", "A9"},
    {"--place"},
    {"--place", ""},
    {"--longitude"},
    {"--longitude", "181"},
    {"--zone", ""},
    {"--year", "1899"},
    {"--clock", "solar"},
    {"--dates", "13-01"},
    {"--tilt", "91"},
    {"--facing", "361"},
    {"--albedo", "2"},
    {"--weather", ""},
    {"--list-places"},
    {"--list-places", ""},
    {"--horizon", ""},
    {"--projection", "polar"},
    {"--layout", "disc"},
    {"--photo", ""},
    {"--lens", "wide"},
    {"--photo-circle", "1,2"},
    {"--photo-horizon-row", "-1"},
    {"--photo-azimuth", "400"},
    // what needs a site chart
    {"--zone", "UTC"},
    {"--year", "2027"},
    {"--clock", "standard"},
    {"--dates", "06-21"},
    {"--tilt", "30"},
    {"--facing", "180"},
    {"--albedo", "0.3"},
    {"--weather", "w.epw"},
    {"--format", "access"},
    {"--format", "report"},
    {"--longitude", "13"},
    // what goes with one layout, format or photo only
    {"--layout", "rectangular", "--projection", "equisolid"},
    {"-o", "chart.txt"},
    {"-o", "chart"},
    {"-o", "table.csv", "--place", "Berlin", "--tilt", "30"},
    {"--place", "Berlin", "--facing", "90", "--format", "png"},
    {"--place", "Berlin", "--albedo", "0.5", "--format", "hours"},
    {"--place", "Berlin", "--weather", "w.epw", "-o", "c.pdf"},
    {"--dates", "all", "-o", "c.png"},
    {"--dates", "all", "--format", "csv", "--place", "Berlin"},
    {"--paper", "10x10", "-o", "c.png"},
    {"--paper", "10x10", "--format", "access", "--place", "Berlin"},
    {"--page-size", "A3"},
    {"--page-size", "A3", "--format", "hours"},
    {"--lens", "panorama"},
    {"--photo-circle", "1,2,3"},
    {"--photo-horizon-row", "5"},
    {"--photo-azimuth", "30"},
    {"--photo-info"},
    {"--format", "horizon"},
    {"--photo", "p.jpg", "--lens", "panorama", "--photo-circle", "1,2,3"},
    {"--photo", "p.jpg", "--photo-horizon-row", "5"},
    {"--list-places", "ber", "--latitude", "5"},
    {"--list-places", "ber", "--photo", "p.jpg"},
};

std::string Transcript() {
    std::string Out;
    const auto Show = [&Out](const char* Title, const std::string& Text) {
        Out += "== " + std::string(Title) + "\n" + Text + "\n";
    };
    Show("helivar-chart usage", ChartUsage);
    Show("helivar usage", UsageLine(TOptionProgram::Window));
    Show("helivar-chart --help", ChartHelpText());
    Show("helivar-chart --version", ChartVersionText());
    for (const TOptionProgram Program : {TOptionProgram::Chart, TOptionProgram::Window}) {
        Out += Program == TOptionProgram::Chart ? "== helivar-chart\n" : "== helivar\n";
        for (const TArgs& Args : Cases) {
            for (const std::string& Arg : Args) Out += " [" + Arg + "]";
            Out += "\n  " + ParseChartArguments(Args, Program).Error + "\n";
        }
    }
    return Out;
}

// The transcript was written by the program before its option rules were built from the option
// rows.
TEST(CommandLineTexts, AreTheOnesUsersKnow) {
    ExpectGoldenText(std::string(HELIVAR_CLI_GOLDEN_DIR) + "/messages.txt", Transcript());
}

}  // namespace
