// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/SiteSolarAccess.h"

#include "horizon/HorizonProfile.h"
#include "irradiance/AccessCsv.h"
#include "irradiance/SolarAccess.h"
#include "report/ChartSite.h"

namespace {

TReportPeriod ReportPeriodOf(const TPeriodAccess& Period) {
    return {Period.Days,
            Period.DayLength,
            Period.SunHours,
            Period.Insolation.Unshaded,
            Period.Insolation.Shaded,
            SolarAccessPercent(Period)};
}

std::string FileNameOf(const std::string& Path) {
    const size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

TAccessReport ReportOf(const TChartSite& Site, const TWeatherYear* Weather, const TSurface& Surface,
                       const TSolarAccess& Access) {
    TAccessReport Report;
    Report.Place = Site.Place;
    Report.Coordinates = Site.Coordinates;
    Report.Zone = Site.Zone;
    Report.Year = Site.Year;
    Report.Tilt = Surface.Tilt;
    Report.Facing = Surface.Facing;
    Report.Albedo = Surface.Albedo;
    Report.Source = AccessSourceText(Weather);
    for (size_t M = 0; M < Report.Months.size(); ++M)
        Report.Months[M] = ReportPeriodOf(Access.Months[M]);
    Report.Total = ReportPeriodOf(Access.Year);
    Report.Tof = TofPercent(Access);
    Report.Tsrf = TsrfPercent(Access);
    Report.Best = Access.Best ? OrientationText(Access.Best->Tilt, Access.Best->Facing)
                              : "none: " + NoSunlightText(Site, Weather);
    return Report;
}

}  // namespace

double EquatorFacing(double Latitude) {
    return Latitude < 0 ? 0 : 180;
}

TSiteAccess SiteAccessOf(const TChartView& View, const TSurface& Surface,
                         const std::shared_ptr<const TWeatherYear>& Weather) {
    const TChartSite Site = ChartSiteOf(*View.Site);
    TSolarAccessCache Cache;
    Cache.Prepare(Site.Site, Site.Clock, Weather);
    Cache.SetProfile(View.Horizon ? *View.Horizon : THorizonProfile());
    const TSolarAccess Access = Cache.Evaluate(Surface);
    return {AccessCsv(Access), ReportOf(Site, Weather.get(), Surface, Access),
            Access.Best ? "best surface: tilt " + std::to_string(Access.Best->Tilt) + ", facing " +
                              std::to_string(Access.Best->Facing)
                        : "no best surface, TOF or TSRF: " + NoSunlightText(Site, Weather.get())};
}

std::string AccessSourceText(const TWeatherYear* Weather) {
    if (!Weather) return "clear sky (ASHRAE)";
    const std::string File = FileNameOf(Weather->Name);
    const std::string& City = Weather->Location.City;
    return City.empty() ? File : City + " (" + File + ")";
}

std::string NoSunlightText(const TChartSite& Site, const TWeatherYear* Weather) {
    return (Weather ? FileNameOf(Weather->Name) : std::string("the clear sky")) +
           " gives no sunlight in " + std::to_string(Site.Year);
}
