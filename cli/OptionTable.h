// SPDX-License-Identifier: GPL-3.0-or-later
// The options of helivar-chart and of the window, one row each: the name, the value's name, what
// is allowed, the help lines, which program takes it and how its value is applied. The parser,
// the usage lines, both help texts and the messages all read these rows. No Qt here.
//
// A new option is one row in OptionTable.cpp: its names and texts, its section of the help, its
// place in the usage line and in the list of options (ranks, in steps of ten so that a row can go
// between two), and an Apply that parses the value into TChartOptions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ChartArguments.h"

// Where the help lists an option: the chart's own, the site chart's, or both charts'.
enum class TOptionSection { Chart, Site, Both };

struct TOptionParse {
    TChartOptions& Out;
    TOptionProgram Program;
    bool FormatGiven = false;
    bool PageSizeGiven = false;
    std::string FirstPhotoOption;  // the first option given that is only for --photo
};

enum class TApplied {
    Taken,             // the value counts
    TakenWithoutSite,  // the value counts and needs no site, although the option usually does
    Bad                // the value is refused
};

struct TOptionRow {
    std::string Name;            // "--latitude"; all but "-o" may be written --name=value
    std::string ValueName;       // in the help: "DEG"; empty for an option without a value
    std::string UsageValue;      // in the usage line when other than ValueName: "civil|standard"
    std::string Refusal;         // how a bad value is named: "bad latitude", "unknown format"
    std::string Allowed;         // what a message says is allowed
    std::string AllowedWhenBad;  // after a bad value, when other than Allowed
    std::string WindowAllowed;   // the window's, when other than Allowed
    std::string Help;            // the help's description, lines separated by '\n'
    std::string WindowHelp;      // the window's, when other than Help
    TOptionSection Section = TOptionSection::Chart;
    bool ChartOnly = false;  // helivar-chart's alone: the window writes no files
    bool NeedsSite = false;  // only with --place or --longitude
    bool IsAction = false;   // --list-places, --help, --version: do something else than draw
    int UsageRank = 0;       // its place in the usage line; 0: not there
    int ListRank = 0;        // its place in the list of the options allowed
    TApplied (*Apply)(std::string_view Value, TOptionParse& Parse) = nullptr;

    bool TakesValue() const { return !ValueName.empty(); }
    bool TakenBy(TOptionProgram Program) const {
        return Program == TOptionProgram::Chart || !ChartOnly;
    }
    const std::string& AllowedFor(TOptionProgram Program) const {
        return Program == TOptionProgram::Window && !WindowAllowed.empty() ? WindowAllowed
                                                                           : Allowed;
    }
};

const std::vector<TOptionRow>& OptionTable();

// The row Arg names, as the option itself or as --name=value (then Inline is the value).
const TOptionRow* FindOption(std::string_view Arg, std::string_view& Inline, bool& HasInline);

// "usage: helivar-chart [--latitude DEG] [--format png|svg|...] ...": the options Program takes,
// in usage order, without a line end.
const std::string& UsageLine(TOptionProgram Program);
// "--latitude, --longitude, ...": the options Program takes, in list order.
std::string OptionList(TOptionProgram Program);
// The help lines of Section's options that Program takes, each line ending in '\n'.
std::string OptionHelp(TOptionSection Section, TOptionProgram Program);
// "--zone, --year, --clock and --dates need --place or --longitude."
std::string NeedsSiteNote();

// The format of a name (any case): "png" is Png.
std::optional<TChartFormat> ChartFormatByName(std::string_view Name);
