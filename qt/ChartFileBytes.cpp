// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/ChartFileBytes.h"

#include "chart/ChartOps.h"
#include "chart/ChartPlan.h"
#include "chart/SiteChart.h"
#include "chart/SiteChartCsv.h"
#include "chart/SunPathCsv.h"
#include "horizon/HorizonProfile.h"
#include "horizon/HorizonText.h"
#include "photo/HorizonTrace.h"
#include "qt/ImageOutput.h"
#include "qt/PdfOutput.h"
#include "report/SiteSolarAccess.h"
#include "report/SunHoursTable.h"

namespace {

std::string Bytes(const QByteArray& Data) {
    return {Data.constData(), size_t(Data.size())};
}

}  // namespace

std::string ChartFileBytes(const TChartFile& File, const TChartView& View, std::string& Out,
                           std::string* Note) {
    const TSiteChart* Site = View.Site.get();
    if (File.Format == TChartFormat::Access || File.Format == TChartFormat::Report) {
        if (!Site) return "the solar access needs a site";
        TSiteAccess Access = SiteAccessOf(View, File.Surface);
        if (Note) *Note = Access.Best;
        if (File.Format == TChartFormat::Access) {
            Out = std::move(Access.Csv);
            return {};
        }
        TPdfPrint Pdf = AccessReportPdf(File.PageSize, Access.Report, View);
        if (!Pdf.Error.isEmpty()) return Pdf.Error.toStdString();
        Out = std::move(Pdf.Bytes);
        return {};
    }
    switch (File.Format) {
        case TChartFormat::Png:
            Out = Bytes(ScreenChartPng(View));
            return {};
        case TChartFormat::Svg:
            Out = Bytes(ScreenChartSvg(View));
            return {};
        case TChartFormat::Pdf: {
            TPdfPrint Pdf = PrintedChartPdf(File.PageSize, View);
            if (!Pdf.Error.isEmpty()) return Pdf.Error.toStdString();
            Out = std::move(Pdf.Bytes);
            return {};
        }
        case TChartFormat::Csv:
            Out = Site ? SiteChartCsv(*Site) : SunPathCsv(ChartLatitude);
            return {};
        case TChartFormat::Ops:
            Out = File.Paper ? PrintedChartOps(File.Paper->Width, File.Paper->Height, View)
                             : ScreenChartOps(View);
            return {};
        case TChartFormat::Hours: {
            const THorizonProfile Open;
            const THorizonProfile& Profile = View.Horizon ? *View.Horizon : Open;
            Out = Site ? SiteSunHoursCsv(*Site, Profile, File.AllDays)
                       : ClassicSunHoursCsv(ChartLatitude, Profile, File.AllDays);
            return {};
        }
        case TChartFormat::Access:
        case TChartFormat::Report:
            break;  // above
        case TChartFormat::Horizon: {
            if (!View.Horizon) return "no horizon to write";
            Out = File.TracedFrom.empty() ? WriteHorizonText(*View.Horizon)
                                          : TracedHorizonText(*View.Horizon, File.TracedFrom);
            return {};
        }
    }
    return "unknown format";
}
