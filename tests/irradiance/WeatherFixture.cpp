// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/irradiance/WeatherFixture.h"

#include <stdlib.h>

#include <cmath>
#include <fstream>

namespace {

// A NaN is a blank field.
std::string Number(double Value) {
    // A NaN comes out as an empty field, so a test can leave an irradiance value blank in the
    // file.
    if (std::isnan(Value)) return "";
    // std::to_string always gives six decimals, and the zeros after the point are then cut: 52.5
    // gives "52.500000", then "52.5"; 1 gives "1.000000", then "1.", then "1".
    std::string Text = std::to_string(Value);
    Text.erase(Text.find_last_not_of('0') + 1);
    if (Text.back() == '.') Text.pop_back();
    return Text;
}

}  // namespace

// Builds month by month, day by day, with hours ending 1 to 24 and no 29 February, so 365 × 24 =
// 8760 entries, all zero.
std::vector<TPlainWeatherHour> QuietYear() {
    constexpr int MonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::vector<TPlainWeatherHour> Hours;
    for (int M = 1; M <= 12; ++M)
        for (int D = 1; D <= MonthDays[M - 1]; ++D)
            for (int H = 1; H <= 24; ++H) Hours.push_back({M, D, H, 0, 0, 0});
    return Hours;
}

std::string EpwText(const std::vector<TPlainWeatherHour>& Hours, double Latitude, double Longitude,
                    double ZoneHours) {
    // The LOCATION line carries the place, the zone and an elevation of 34.0. Every line ends in
    // CRLF.
    std::string Out = "LOCATION,Testville,BE,DEU,Test Data,103840," + Number(Latitude) + "," +
                      Number(Longitude) + "," + Number(ZoneHours) + ",34.0\r\n";
    for (const char* Line :
         {"DESIGN CONDITIONS,0", "TYPICAL/EXTREME PERIODS,0", "GROUND TEMPERATURES,0",
          "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0", "COMMENTS 1,synthetic", "COMMENTS 2,",
          "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31"})
        Out += std::string(Line) + "\r\n";
    for (const TPlainWeatherHour& H : Hours) {
        // Each hour gets the year field 2019 and minute 60, then the flags string copied as it
        // stands, then 7 fixed fields, so GHI, DNI and DHI are fields 14, 15 and 16. The 19 fixed
        // fields after them make 35.
        Out += "2019," + std::to_string(H.Month) + "," + std::to_string(H.Day) + "," +
               std::to_string(H.Hour) + ",60,A7A7A7A7*0?9?9?9?9?9?9?9A7A7A7A7A7A7*0E8*0*0," +
               "5.0,1.0,80,101000,0,0,300,";
        Out += Number(H.Ghi) + "," + Number(H.Dni) + "," + Number(H.Dhi);
        Out += ",0,0,0,0,180,3.0,5,5,20.0,77777,9,999999999,100,0.1,0,88,0.2,0.0,1.0\r\n";
    }
    return Out;
}

TTempFolder::TTempFolder() {
    std::string Template = (std::filesystem::temp_directory_path() / "irradiance-XXXXXX").string();
    // mkdtemp creates the folder and writes its unique name into the buffer in place, so it needs
    // a writable buffer.
    Path_ = mkdtemp(Template.data());
}

TTempFolder::~TTempFolder() {
    std::error_code Ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(Path_, Ignored);
}

std::string TTempFolder::Write(const std::string& Name, const std::string& Text) const {
    const std::string File = (Path_ / Name).string();
    // Binary mode writes the CRLF line endings unchanged. The temporary stream closes at the end
    // of this statement, so the file is complete before its path is returned.
    std::ofstream(File, std::ios::binary) << Text;
    return File;
}
