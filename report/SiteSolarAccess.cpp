// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/SiteSolarAccess.h"

#include "horizon/HorizonProfile.h"
#include "irradiance/AccessCsv.h"
#include "irradiance/SolarAccess.h"
#include "report/ChartSite.h"

namespace {

TReportPeriod ReportPeriodOf(const TPeriodAccess& Period) {
    // The period's figures are copied over, along with its access percent.
    return {Period.Days,
            Period.DayLength,
            Period.SunHours,
            Period.Insolation.Unshaded,
            Period.Insolation.Shaded,
            SolarAccessPercent(Period)};
}

std::string FileNameOf(const std::string& Path) {
    // Only '/' is taken as a separator: "/data/berlin.epw" gives "berlin.epw".
    const size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

TAccessReport ReportOf(const TChartSite& Site, const TChartView& View, const TSurface& Surface,
                       const TSolarAccess& Access) {
    TAccessReport Report;
    Report.Place = Site.Place;
    Report.Coordinates = Site.Coordinates;
    Report.Zone = Site.Zone;
    Report.Year = Site.Year;
    Report.Tilt = Surface.Tilt;
    Report.Facing = Surface.Facing;
    Report.Albedo = Surface.Albedo;
    Report.Source = AccessSourceText(View);
    // One period per month of the report, then the year as the total.
    for (size_t M = 0; M < Report.Months.size(); ++M)
        Report.Months[M] = ReportPeriodOf(Access.Months[M]);
    Report.Total = ReportPeriodOf(Access.Year);
    Report.Tof = TofPercent(Access);
    Report.Tsrf = TsrfPercent(Access);
    Report.BestTilt = Access.Best.Tilt;
    Report.BestFacing = Access.Best.Facing;
    return Report;
}

}  // namespace

double EquatorFacing(double Latitude) {
    // The equator itself (latitude 0) faces 180.
    return Latitude < 0 ? 0 : 180;
}

TSiteAccess SiteAccessOf(const TChartView& View, const TSurface& Surface) {
    // View.Site is dereferenced, so it must be set.
    const TChartSite Site = ChartSiteOf(*View.Site);
    TSolarAccessCache Cache;
    // The cache is prepared with the site, its clock and the weather before it gets the profile
    // and is evaluated. A view without a horizon gets a default profile.
    Cache.Prepare(Site.Site, Site.Clock, View.Weather);
    Cache.SetProfile(View.Horizon ? *View.Horizon : THorizonProfile());
    const TSolarAccess Access = Cache.Evaluate(Surface);
    return {AccessCsv(Access), ReportOf(Site, View, Surface, Access),
            "best surface: tilt " + std::to_string(Access.Best.Tilt) + ", facing " +
                std::to_string(Access.Best.Facing)};
}

std::string AccessSourceText(const TChartView& View) {
    // Without weather the access comes from the clear-sky model.
    if (!View.Weather) return "clear sky (ASHRAE)";
    const std::string File = FileNameOf(View.Weather->Name);
    const std::string& City = View.Weather->Location.City;
    // If the weather file has no city, only its file name is given.
    return City.empty() ? File : City + " (" + File + ")";
}
