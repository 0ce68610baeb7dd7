// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of helivar-chart, parsed without running anything.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/ChartArguments.h"

namespace {

using TArgs = std::vector<std::string>;

// One rejected command line and the substrings that its error message must all contain. Each case
// also checks that the message is a single line, even when Pieces holds nothing.
struct TBadCase {
    TArgs Args;
    std::vector<std::string> Pieces;  // each must appear in the message
};

// Each argument is printed in brackets, so empty strings, leading blanks and newlines stay visible
// in test names and failure reports. For example, {"--latitude", " 51"} prints " [--latitude] [
// 51]".
void PrintArgs(const TArgs& Args, std::ostream* Os) {
    for (const std::string& A : Args) *Os << " [" << A << "]";
}

// GoogleTest finds this overload by argument-dependent lookup, because it sits in the same
// namespace as TBadCase. Failure reports therefore show the bracketed arguments instead of a byte
// dump of the struct.
void PrintTo(const TBadCase& C, std::ostream* Os) {
    PrintArgs(C.Args, Os);
}

// Runs once for each TBadCase given to INSTANTIATE_TEST_SUITE_P below, with the case read through
// GetParam().
class ChartArgumentsRejects : public testing::TestWithParam<TBadCase> {};

// The parse must fail with a non-empty error that has no newline in it and that contains every
// expected piece. Together with the escaping cases, this keeps a hostile value from splitting the
// message over several lines.
TEST_P(ChartArgumentsRejects, WithOneLineNamingValueAndAllowed) {
    const TParsedArguments Parsed = ParseChartArguments(GetParam().Args);
    // ASSERT rather than EXPECT: if the arguments were accepted, the newline and piece checks
    // would only add noise.
    ASSERT_FALSE(Parsed.Error.empty());
    EXPECT_EQ(Parsed.Error.find('\n'), std::string::npos) << Parsed.Error;
    for (const std::string& Piece : GetParam().Pieces)
        EXPECT_NE(Parsed.Error.find(Piece), std::string::npos)
            << "missing \"" << Piece << "\" in: " << Parsed.Error;
}

// The range wording shared by every latitude case, so a change to that part of the parser's
// message is mirrored here once.
const std::string Lat = "from -90 to 90";
// The wording that --paper errors share, whatever went wrong with the width or height.
const std::string Paper = "two whole numbers";

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    BadInput, ChartArgumentsRejects,
    testing::Values(
        // latitudes: not a number, not finite, out of range, not the whole word
        TBadCase{{"--latitude", "abc"}, {"latitude", "\"abc\"", Lat}},
        TBadCase{{"--latitude", "nan"}, {"\"nan\"", Lat}},
        TBadCase{{"--latitude", "inf"}, {"\"inf\"", Lat}},
        TBadCase{{"--latitude", "-infinity"}, {"\"-infinity\"", Lat}},
        TBadCase{{"--latitude", "90.5"}, {"\"90.5\"", Lat}},
        TBadCase{{"--latitude", "-91"}, {"\"-91\"", Lat}},
        TBadCase{{"--latitude", "1e400"}, {"\"1e400\"", Lat}},
        TBadCase{{"--latitude", "51x"}, {"\"51x\"", Lat}},
        TBadCase{{"--latitude", "0x10"}, {"\"0x10\"", Lat}},
        TBadCase{{"--latitude", " 51"}, {"\" 51\"", Lat}},
        TBadCase{{"--latitude", "+-5"}, {"\"+-5\"", Lat}},
        TBadCase{{"--latitude="}, {"\"\"", Lat}},
        TBadCase{{"--latitude", "51,5"}, {"\"51,5\"", Lat}},
        // a value that would break the line or run on is shown escaped and cut
        TBadCase{{"--latitude", "5\n1\""}, {"\"5\\x0a1\\\"\""}},
        TBadCase{{"--latitude", std::string(500, '7')}, {std::string(60, '7') + "...\""}},
        // options
        TBadCase{{"--bogus"}, {"\"--bogus\"", "--latitude", "--page-size", "-o"}},
        TBadCase{{"-x"}, {"\"-x\""}},
        TBadCase{{"-o=x.png"}, {"\"-o=x.png\""}},
        TBadCase{{"--Latitude", "5"}, {"\"--Latitude\""}},
        TBadCase{{"--help=yes"}, {"--help", "\"yes\""}},
        TBadCase{{"--help", "--bogus"}, {"\"--bogus\""}},
        TBadCase{{"stray"}, {"\"stray\""}},
        TBadCase{{"-o", "a.png", "b.png"}, {"\"b.png\""}},
        // formats
        TBadCase{{"--format", "gif"}, {"\"gif\"", "png, svg, pdf, csv, ops"}},
        TBadCase{{"--format", "png", "--format", "jpeg"}, {"\"jpeg\""}},
        TBadCase{{"-o", "chart.txt"}, {"\"chart.txt\"", ".png", ".ops", "--format"}},
        TBadCase{{"-o", "chart"}, {"\"chart\"", "--format"}},
        TBadCase{{"-o", "dir.png/chart"}, {"\"dir.png/chart\""}},
        // missing values, also when the option is last after good ones
        TBadCase{{"--latitude"}, {"--latitude", Lat}},
        TBadCase{{"--format"}, {"--format", "png, svg"}},
        TBadCase{{"--paper"}, {"--paper", Paper}},
        TBadCase{{"--page-size"}, {"--page-size", "A4", "Letter"}},
        TBadCase{{"--latitude", "10", "-o"}, {"-o", "file name"}},
        TBadCase{{"-o", ""}, {"\"\"", "file name"}},
        // paper areas
        TBadCase{{"--paper", "0x5"}, {"\"0x5\"", Paper}},
        TBadCase{{"--paper", "7000x"}, {"\"7000x\"", Paper}},
        TBadCase{{"--paper", "x5"}, {"\"x5\""}},
        TBadCase{{"--paper", "7e3x5000"}, {"\"7e3x5000\"", Paper}},
        TBadCase{{"--paper", "-5x5"}, {"\"-5x5\""}},
        TBadCase{{"--paper", "+5x5"}, {"\"+5x5\""}},
        TBadCase{{"--paper", "5x5x5"}, {"\"5x5x5\""}},
        TBadCase{{"--paper", "5 x5"}, {"\"5 x5\""}},
        TBadCase{{"--paper", "7000.5x4950"}, {"\"7000.5x4950\""}},
        TBadCase{{"--paper", "1000001x5"}, {"\"1000001x5\"", "1000000"}},
        TBadCase{{"--paper", "99999999999x5"}, {"\"99999999999x5\""}},
        TBadCase{{"--paper", "7000*4950"}, {"\"7000*4950\""}},
        // page sizes, and options that belong to another format
        TBadCase{{"--page-size", "A9", "-o", "c.pdf"}, {"\"A9\"", "A3, A4", "Letter", "Legal"}},
        TBadCase{{"--paper", "7000x4950", "-o", "c.png"}, {"--paper", "png"}},
        TBadCase{{"--paper", "7000x4950", "--format", "csv"}, {"--paper", "csv"}},
        TBadCase{{"--page-size", "A3"}, {"--page-size", "ops"}},
        TBadCase{{"--page-size", "A3", "-o", "c.svg"}, {"--page-size", "svg"}},
        // projections: the four names, exactly
        TBadCase{{"--projection", "polar"}, {"projection", "\"polar\"", "equidistant, stereographic, equisolid, orthographic"}},
        TBadCase{{"--projection", "Stereographic"}, {"\"Stereographic\"", "stereographic"}},
        TBadCase{{"--projection"}, {"--projection needs a value", "orthographic"}},
        // layouts, and the projection that only the polar one has
        TBadCase{{"--layout", "Rectangular"}, {"unknown layout \"Rectangular\"", "polar, rectangular"}},
        TBadCase{{"--layout", "stereographic"}, {"\"stereographic\"", "polar, rectangular"}},
        TBadCase{{"--layout"}, {"--layout needs a value", "polar, rectangular"}},
        TBadCase{{"--layout", "rectangular", "--projection", "equidistant"}, {"--projection needs the polar layout"}},
        TBadCase{{"--projection=equisolid", "--layout=rectangular", "-o", "c.png"}, {"--projection needs the polar layout"}}));
// clang-format on

struct TGoodCase {
    // The command line as ParseChartArguments receives it; an empty list stands for no options at
    // all, which yields the defaults 51, Ops and "-".
    TArgs Args;
    // Compared with exact double equality, so "-90.000" must parse to exactly -90 and "+45.25" to
    // 45.25.
    double Latitude;
    // The expected format, whether it comes from the output's extension or from --format; with
    // neither, the cases expect Ops.
    TChartFormat Format;
    // The output as parsed: "-" whenever no -o is given or the last -o is "-".
    std::string Output;
    // Left empty by most cases; when a case sets it, the width and height are compared one by one.
    std::optional<TPaperArea> Paper = std::nullopt;
    // Defaults to A4, the page size the parser must report when --page-size is not given.
    TPageSizeName PageSize = TPageSizeName::A4;
};

// Same printer as for the bad cases, so both suites show their parameters alike.
void PrintTo(const TGoodCase& C, std::ostream* Os) {
    PrintArgs(C.Args, Os);
}

// Runs once for each TGoodCase in the GoodInput instantiation.
class ChartArgumentsAccepts : public testing::TestWithParam<TGoodCase> {};

// Every accepted case must parse to a Draw action and to exactly the latitude, format, output,
// paper and page size the case lists.
TEST_P(ChartArgumentsAccepts, AsTheyStand) {
    const TGoodCase& Want = GetParam();
    const TParsedArguments Parsed = ParseChartArguments(Want.Args);
    // Stops here on a parse error, since the options would not be meaningful to compare.
    ASSERT_EQ(Parsed.Error, "");
    const TChartOptions& Got = Parsed.Options;
    EXPECT_EQ(Got.Action, TChartAction::Draw);
    // Exact equality is intended: the parser must not round or rescale the value it reads.
    EXPECT_EQ(Got.Latitude, Want.Latitude);
    // -0 == 0 is true, so EXPECT_EQ alone cannot tell whether "-0" or "-0.0" came back as negative
    // zero; signbit catches that case.
    EXPECT_FALSE(std::signbit(Got.Latitude) && Got.Latitude == 0) << "negative zero";
    EXPECT_EQ(Got.Format, Want.Format);
    EXPECT_EQ(Got.Output, Want.Output);
    // Checked as an ASSERT because the branch below dereferences Got.Paper.
    ASSERT_EQ(Got.Paper.has_value(), Want.Paper.has_value());
    if (Want.Paper) {
        EXPECT_EQ(Got.Paper->Width, Want.Paper->Width);
        EXPECT_EQ(Got.Paper->Height, Want.Paper->Height);
    }
    EXPECT_EQ(Got.PageSize, Want.PageSize);
}

using F = TChartFormat;

// The last value of a repeated option wins. For example, "--latitude 10 --latitude 20" gives 20,
// and "-o a.png -o -" falls back to Ops because "-" has no extension. "1000000x0700" shows that a
// leading zero is read as decimal and that 1000000 is still allowed, while the bad cases reject
// 1000001.
INSTANTIATE_TEST_SUITE_P(
    GoodInput, ChartArgumentsAccepts,
    testing::Values(TGoodCase{{}, 51, F::Ops, "-"},
                    TGoodCase{{"--latitude", "-30"}, -30, F::Ops, "-"},
                    TGoodCase{{"--latitude=-30"}, -30, F::Ops, "-"},
                    TGoodCase{{"--latitude", "+45.25"}, 45.25, F::Ops, "-"},
                    TGoodCase{{"--latitude", "90"}, 90, F::Ops, "-"},
                    TGoodCase{{"--latitude", "-90.000"}, -90, F::Ops, "-"},
                    TGoodCase{{"--latitude", ".5"}, 0.5, F::Ops, "-"},
                    TGoodCase{{"--latitude", "-0"}, 0, F::Ops, "-"},
                    TGoodCase{{"--latitude", "-0.0"}, 0, F::Ops, "-"},
                    TGoodCase{{"--latitude", "10", "--latitude", "20"}, 20, F::Ops, "-"},
                    // the format from the extension, any case; an explicit format wins over it
                    TGoodCase{{"-o", "a.png"}, 51, F::Png, "a.png"},
                    TGoodCase{{"-o", "out.v2/Chart.PDF"}, 51, F::Pdf, "out.v2/Chart.PDF"},
                    TGoodCase{{"-o", "a.Svg"}, 51, F::Svg, "a.Svg"},
                    TGoodCase{{"-o", "a.csv"}, 51, F::Csv, "a.csv"},
                    TGoodCase{{"-o", "a.ops"}, 51, F::Ops, "a.ops"},
                    TGoodCase{{"-o", "a.svg", "--format", "csv"}, 51, F::Csv, "a.svg"},
                    TGoodCase{{"-o", "chart", "--format=PNG"}, 51, F::Png, "chart"},
                    TGoodCase{{"--format", "png"}, 51, F::Png, "-"},
                    TGoodCase{{"-o", "a.png", "-o", "-"}, 51, F::Ops, "-"},
                    TGoodCase{{"-o", "-", "--format", "pdf"}, 51, F::Pdf, "-"},
                    // the printed chart's ops, the pdf's paper
                    TGoodCase{{"--paper", "7000x4950"}, 51, F::Ops, "-", TPaperArea{7000, 4950}},
                    TGoodCase{
                        {"--paper=1X1", "-o", "p.ops"}, 51, F::Ops, "p.ops", TPaperArea{1, 1}},
                    TGoodCase{{"--paper", "5x5", "--paper", "1000000x0700"},
                              51,
                              F::Ops,
                              "-",
                              TPaperArea{1000000, 700}},
                    TGoodCase{{"--format", "png", "--format", "ops", "--paper", "9x9"},
                              51,
                              F::Ops,
                              "-",
                              TPaperArea{9, 9}},
                    TGoodCase{{"-o", "c.pdf", "--page-size", "letter"},
                              51,
                              F::Pdf,
                              "c.pdf",
                              std::nullopt,
                              TPageSizeName::Letter},
                    TGoodCase{{"--format=pdf", "--page-size=A3", "--page-size=tabloid"},
                              51,
                              F::Pdf,
                              "-",
                              std::nullopt,
                              TPageSizeName::Tabloid}));

// With no arguments the projection is Equidistant. Each of the four names is accepted through the
// "=" form together with a png output.
TEST(ChartArguments, ProjectionDefaultsToEquidistantAndTakesEachName) {
    EXPECT_EQ(ParseChartArguments({}).Options.Projection, TProjection::Equidistant);
    const std::vector<std::pair<std::string, TProjection>> Cases = {
        {"equidistant", TProjection::Equidistant},
        {"stereographic", TProjection::Stereographic},
        {"equisolid", TProjection::Equisolid},
        {"orthographic", TProjection::Orthographic},
    };
    for (const auto& [Name, Projection] : Cases) {
        // Pairing the projection with "-o a.png" shows that it is not bound to the default ops
        // output.
        const TParsedArguments Parsed =
            ParseChartArguments({"--projection=" + Name, "-o", "a.png"});
        // Streaming Name makes a failure say which projection broke.
        EXPECT_EQ(Parsed.Error, "") << Name;
        EXPECT_EQ(Parsed.Options.Projection, Projection) << Name;
    }
}

// Both programs named by TOptionProgram must accept --layout and report the parsed layout.
TEST(ChartArguments, LayoutDefaultsToPolarAndBothProgramsTakeIt) {
    EXPECT_EQ(ParseChartArguments({}).Options.Layout, TChartLayout::Polar);
    // ParseChartArguments takes the program as an optional second argument. The loop checks that
    // the Chart and Window variants handle layout the same way.
    for (const TOptionProgram Program : {TOptionProgram::Chart, TOptionProgram::Window}) {
        const TParsedArguments Rect = ParseChartArguments({"--layout", "rectangular"}, Program);
        EXPECT_EQ(Rect.Error, "");
        EXPECT_EQ(Rect.Options.Layout, TChartLayout::Rectangular);
        // The last one counts, and a projection is fine once the layout is polar again.
        const TParsedArguments Back = ParseChartArguments(
            {"--layout=rectangular", "--projection", "orthographic", "--layout=polar"}, Program);
        EXPECT_EQ(Back.Error, "");
        EXPECT_EQ(Back.Options.Layout, TChartLayout::Polar);
        EXPECT_EQ(Back.Options.Projection, TProjection::Orthographic);
    }
}

// The photo's numbers are read as every other number: a plus sign in front, and -0 as 0.
TEST(ChartArguments, PhotoNumbersAreReadAsTheOtherNumbers) {
    // "+300.5,-2e1,280" is split at commas into centre x, centre y and radius; -2e1 reads as -20,
    // so exponents are accepted here even though --paper refuses "7e3".
    const TParsedArguments Fisheye = ParseChartArguments(
        {"--photo", "sky.jpg", "--photo-circle", "+300.5,-2e1,280", "--photo-azimuth", "+30"});
    ASSERT_EQ(Fisheye.Error, "");
    ASSERT_TRUE(Fisheye.Options.PhotoCircle);
    EXPECT_EQ(Fisheye.Options.PhotoCircle->Cx, 300.5);
    EXPECT_EQ(Fisheye.Options.PhotoCircle->Cy, -20);
    EXPECT_EQ(Fisheye.Options.PhotoCircle->R, 280);
    // "+30" must give 30: a leading plus sign is allowed as in --latitude.
    EXPECT_EQ(Fisheye.Options.PhotoAzimuth, 30);

    // The panorama lens takes a horizon row in place of the circle; "+511.5" must be read with its
    // fraction kept.
    const TParsedArguments Panorama =
        ParseChartArguments({"--photo", "pano.jpg", "--lens", "panorama", "--photo-horizon-row",
                             "+511.5", "--photo-azimuth", "-0"});
    ASSERT_EQ(Panorama.Error, "");
    EXPECT_EQ(Panorama.Options.PhotoHorizonRow, 511.5);
    // The azimuth "-0" must become positive zero, which only signbit can show.
    EXPECT_FALSE(std::signbit(Panorama.Options.PhotoAzimuth));
}

// Here "-o notes.txt" goes with --help; on its own, a .txt output is rejected for having no
// format. The parse must still succeed.
TEST(ChartArguments, HelpAndVersionNeedNoDrawableRest) {
    // The output's extension says nothing here: no format has to be found.
    const TParsedArguments Help = ParseChartArguments({"-o", "notes.txt", "--help"});
    EXPECT_EQ(Help.Error, "");
    EXPECT_EQ(Help.Options.Action, TChartAction::Help);

    // With --help followed by --version, the action is Version and no error is reported.
    const TParsedArguments Version = ParseChartArguments({"--help", "--version"});
    EXPECT_EQ(Version.Error, "");
    EXPECT_EQ(Version.Options.Action, TChartAction::Version);
}

// The list of places is all that is written: an output, a format or a chart option with it would
// be dropped unseen, so the combination is refused, whichever comes first.
TEST(ChartArguments, ListPlacesTakesNoChartOptionOutputOrFormat) {
    // Each case pairs arguments with the exact, complete error expected; an empty Error means the
    // parse must succeed.
    const struct {
        TArgs Args;
        std::string Error;
    } Cases[] = {
        {{"--list-places", "ber", "-o", "x.png"},
         "--list-places is allowed on its own only, not with -o"},
        {{"--format=csv", "--list-places", "ber"},
         "--list-places is allowed on its own only, not with --format"},
        {{"--list-places", "ber", "--latitude", "10"},
         "--list-places is allowed on its own only, not with --latitude"},
        {{"--horizon", "h.txt", "--list-places", "ber", "--place", "Berlin"},
         "--list-places is allowed on its own only, not with --horizon"},
        {{"--list-places", "ber", "--projection", "equisolid"},
         "--list-places is allowed on its own only, not with --projection"},
        {{"--list-places", "ber", "--paper", "10x10"},
         "--list-places is allowed on its own only, not with --paper"},
        {{"--list-places", "ber", "--list-places", "par"}, ""},
        {{"--list-places", "ber", "--help"}, ""},
    };
    // The conflicting option is named whether it comes before or after --list-places. Repeating
    // --list-places and adding --help are both allowed.
    for (const auto& C : Cases) {
        // The expected message labels each failure; for the two accepted cases the trace is empty.
        SCOPED_TRACE(C.Error);
        // Compares the whole message, not substrings, so its wording is fixed by these cases.
        EXPECT_EQ(ParseChartArguments(C.Args).Error, C.Error);
    }
}

TEST(ChartArguments, SiteOptionsAsTheyStand) {
    // "03-15" and "01-02" each appear twice, the second time as "1-2", and are kept once each in
    // first-seen order, so month and day may drop their leading zero. "--longitude=-0" must give
    // positive zero.
    const TParsedArguments Parsed = ParseChartArguments(
        {"--place", "São Paulo", "--dates", "03-15,1-2,03-15,12-21,01-02", "--year", "2100",
         "--clock", "standard", "--zone", "UTC-03:00", "--longitude=-0"});
    ASSERT_EQ(Parsed.Error, "");
    const TChartOptions& O = Parsed.Options;
    // Any of these site options makes the options a site chart, even though --latitude is absent.
    EXPECT_TRUE(O.IsSiteChart());
    EXPECT_EQ(O.Place, "São Paulo");
    // in the order given, each date once, labelled as the chart writes it
    const std::tuple<int32_t, int32_t, std::string> Dates[] = {
        {3, 15, "mar 15"}, {1, 2, "jan 2"}, {12, 21, "dec 21"}};
    // Three dates from five entries: the two repeats were dropped.
    ASSERT_EQ(O.Dates.size(), std::size(Dates));
    // std::tie compares month, day and label of each date as one tuple against the expected row.
    for (size_t I = 0; I < O.Dates.size(); ++I)
        EXPECT_EQ(std::tie(O.Dates[I].Date.Month, O.Dates[I].Date.Day, O.Dates[I].Label), Dates[I]);
    EXPECT_EQ(O.Year, 2100);
    EXPECT_EQ(O.Clock, TClockKind::Standard);
    EXPECT_EQ(O.Zone, "UTC-03:00");
    ASSERT_TRUE(O.Longitude);
    EXPECT_FALSE(std::signbit(*O.Longitude));
    // LatitudeGiven records whether --latitude was on the command line, and it was not here.
    EXPECT_FALSE(O.LatitudeGiven);

    // Without them: the classic chart, with nothing of a site set.
    const TChartOptions Classic = ParseChartArguments({"--latitude", "52"}).Options;
    EXPECT_FALSE(Classic.IsSiteChart());
    EXPECT_TRUE(Classic.Dates.empty());
    EXPECT_EQ(Classic.Clock, TClockKind::Civil);
    // A lone --list-places sets the ListPlaces action.
    EXPECT_EQ(ParseChartArguments({"--list-places", "ber"}).Options.Action,
              TChartAction::ListPlaces);
}

}  // namespace
