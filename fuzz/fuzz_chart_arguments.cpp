// SPDX-License-Identifier: GPL-3.0-or-later
// helivar-chart's argument parser over any list of words (the input split at NUL bytes): either a
// short one-line message, or options that can be drawn: a finite latitude within the poles, a
// paper only with the ops format, a file to write to. The same words always give the same answer.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/ChartArguments.h"

namespace {

void Require(bool Condition) {
    if (!Condition) std::abort();
}

// One line of printable text: Quoted() escapes what was typed and keeps it short.
void CheckMessage(const std::string& Error) {
    Require(!Error.empty());
    Require(Error.size() < 600);  // the longest: an unknown option, with every option listed
    for (const char Ch : Error) {
        const auto Byte = static_cast<unsigned char>(Ch);
        Require(Byte >= 0x20 && Byte != 0x7F);
    }
}

void CheckOptions(const TChartOptions& Options) {
    Require(std::isfinite(Options.Latitude));
    Require(Options.Latitude >= -90 && Options.Latitude <= 90);
    Require(!(Options.Latitude == 0 && std::signbit(Options.Latitude)));
    Require(!Options.Output.empty());
    if (Options.Action != TChartAction::Draw) return;
    Require(FormatName(Options.Format)[0] != '\0');
    Require(PageSizeText(Options.PageSize)[0] != '\0');
    if (Options.Paper) {
        Require(Options.Format == TChartFormat::Ops);
        Require(Options.Paper->Width >= 1 && Options.Paper->Width <= MaxPaperPixels);
        Require(Options.Paper->Height >= 1 && Options.Paper->Height <= MaxPaperPixels);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    std::vector<std::string> Args;
    std::string Word;
    for (size_t I = 0; I < Size; ++I) {
        if (Data[I] == 0) {
            Args.push_back(std::move(Word));
            Word.clear();
        } else {
            Word += static_cast<char>(Data[I]);
        }
    }
    if (Size > 0) Args.push_back(std::move(Word));

    const TParsedArguments Parsed = ParseChartArguments(Args);
    if (!Parsed.Error.empty()) {
        CheckMessage(Parsed.Error);
    } else {
        CheckOptions(Parsed.Options);
    }
    const TParsedArguments Again = ParseChartArguments(Args);
    Require(Again.Error == Parsed.Error);
    Require(Again.Options.Latitude == Parsed.Options.Latitude);
    Require(Again.Options.Output == Parsed.Options.Output);
    return 0;
}
