// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/ChartFileBytes.h"

#include <array>
#include <utility>

#include "chart/ChartOps.h"
#include "chart/ChartPlan.h"
#include "chart/SiteChart.h"
#include "chart/SiteChartCsv.h"
#include "chart/SunPathCsv.h"
#include "horizon/HorizonProfile.h"
#include "horizon/HorizonText.h"
#include "qt/ImageOutput.h"
#include "qt/PdfOutput.h"
#include "report/SiteSolarAccess.h"
#include "report/SunHoursTable.h"

namespace {

using TFile = const TChartFile&;
using TView = const TChartView&;

std::string Bytes(const QByteArray& Data) {
    return {Data.constData(), size_t(Data.size())};
}

std::string FromPdf(TPdfPrint Pdf, std::string& Out) {
    if (!Pdf.Error.isEmpty()) return Pdf.Error.toStdString();
    Out = std::move(Pdf.Bytes);
    return {};
}

// The solar access of File's surface at View's site from File's weather; Note, when given, is set
// to the best orientation found.
std::string Access(TFile File, TView View, std::string& Out, std::string* Note, bool Report) {
    if (!View.Site) return "the solar access needs a site";
    TSiteAccess Access = SiteAccessOf(View, File.Surface, File.Weather);
    if (Note) *Note = Access.Best;
    if (Report) return FromPdf(AccessReportPdf(File.PageSize, Access.Report, View), Out);
    Out = std::move(Access.Csv);
    return {};
}

// The routine that makes a format's bytes: the error, or an empty text with Out filled.
using TMakeBytes = std::string (*)(TFile File, TView View, std::string& Out, std::string* Note);

// One routine per row of FormatRows(), in its order.
constexpr std::array<std::pair<TChartFormat, TMakeBytes>, ChartFormatCount> Routines{{
    {TChartFormat::Png,
     [](TFile, TView View, std::string& Out, std::string*) {
         Out = Bytes(ScreenChartPng(View));
         return std::string();
     }},
    {TChartFormat::Svg,
     [](TFile, TView View, std::string& Out, std::string*) {
         Out = Bytes(ScreenChartSvg(View));
         return std::string();
     }},
    {TChartFormat::Pdf,
     [](TFile File, TView View, std::string& Out, std::string*) {
         return FromPdf(PrintedChartPdf(File.PageSize, View), Out);
     }},
    {TChartFormat::Csv,
     [](TFile, TView View, std::string& Out, std::string*) {
         Out = View.Site ? SiteChartCsv(*View.Site) : SunPathCsv(View.Latitude);
         return std::string();
     }},
    {TChartFormat::Ops,
     [](TFile File, TView View, std::string& Out, std::string*) {
         Out = File.Paper ? PrintedChartOps(File.Paper->Width, File.Paper->Height, View)
                          : ScreenChartOps(View);
         return std::string();
     }},
    {TChartFormat::Hours,
     [](TFile File, TView View, std::string& Out, std::string*) {
         const THorizonProfile Open;
         const THorizonProfile& Profile = View.Horizon ? *View.Horizon : Open;
         Out = View.Site ? SiteSunHoursCsv(*View.Site, Profile, File.AllDays)
                         : ClassicSunHoursCsv(View.Latitude, Profile, File.AllDays);
         return std::string();
     }},
    {TChartFormat::Access, [](TFile File, TView View, std::string& Out,
                              std::string* Note) { return Access(File, View, Out, Note, false); }},
    {TChartFormat::Report, [](TFile File, TView View, std::string& Out,
                              std::string* Note) { return Access(File, View, Out, Note, true); }},
    {TChartFormat::Horizon,
     [](TFile, TView View, std::string& Out, std::string*) {
         if (!View.Horizon) return std::string("no horizon to write");
         Out = WriteHorizonText(*View.Horizon);
         return std::string();
     }},
}};

// A routine left out leaves one of Png's place at the end.
constexpr bool InRowOrder() {
    for (size_t I = 0; I < Routines.size(); ++I)
        if (size_t(Routines[I].first) != I) return false;
    return true;
}
static_assert(InRowOrder(), "one routine per format, in the order of TChartFormat");

}  // namespace

std::string ChartFileBytes(const TChartFile& File, const TChartView& View, std::string& Out,
                           std::string* Note) {
    if (size_t(File.Format) >= Routines.size()) return "unknown format";
    return Routines[size_t(File.Format)].second(File, View, Out, Note);
}
