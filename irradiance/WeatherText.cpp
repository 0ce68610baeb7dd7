// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the text of an EPW weather file: the LOCATION line, then every hour, each checked
// against the hour before it.
#include <cmath>
#include <string>
#include <vector>

#include "clock/ChartClock.h"
#include "horizon/NumberText.h"
#include "irradiance/Extraterrestrial.h"
#include "irradiance/LocalYear.h"
#include "irradiance/WeatherFile.h"
#include "output/QuotedText.h"

namespace {

constexpr int HeaderLines = 8;
constexpr int DataFields = 16;  // up to the diffuse horizontal irradiation
constexpr double Missing = 9999;
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char C) {
    return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

// The 366 dates of a leap year, in order: the order a file's days must come in (29 February may
// be left out).
const std::vector<TCivilDate>& LeapYearDates() {
    static const std::vector<TCivilDate> Dates = [] {
        const TChartClock Utc(*LookUpZone("UTC").Zone, 2000, TClockKind::Standard);
        const TLocalYear Year(Utc);
        std::vector<TCivilDate> Out;
        for (const TLocalDay& Day : Year.Days()) Out.push_back(Day.Date);
        return Out;
    }();
    return Dates;
}

// The index of Month and Day in LeapYearDates, or -1 for no such date.
int DateIndex(int Month, int Day) {
    const std::vector<TCivilDate>& Dates = LeapYearDates();
    for (size_t I = 0; I < Dates.size(); ++I)
        if (Dates[I].Month == Month && Dates[I].Day == Day) return int(I);
    return -1;
}

std::vector<std::string_view> SplitFields(std::string_view Line) {
    std::vector<std::string_view> Fields;
    size_t From = 0;
    while (true) {
        const size_t Comma = Line.find(',', From);
        std::string_view Field = Line.substr(
            From, Comma == std::string_view::npos ? std::string_view::npos : Comma - From);
        while (!Field.empty() && (Field.front() == ' ' || Field.front() == '\t'))
            Field.remove_prefix(1);
        while (!Field.empty() && (Field.back() == ' ' || Field.back() == '\t'))
            Field.remove_suffix(1);
        Fields.push_back(Field);
        if (Comma == std::string_view::npos) break;
        From = Comma + 1;
    }
    return Fields;
}

std::string TwoDigits(int Value) {
    return std::string(Value < 10 ? 1 : 0, '0') + std::to_string(Value);
}

std::string HourName(int Month, int Day, int Hour) {
    return TwoDigits(Month) + "-" + TwoDigits(Day) + " hour " + std::to_string(Hour);
}

struct TReader {
    std::string Name;  // as messages show it
    int LineNumber = 0;
    std::string Error;

    bool Fail(const std::string& What) {
        if (Error.empty()) Error = Name + ":" + std::to_string(LineNumber) + ": " + What;
        return false;
    }

    bool Number(std::string_view Field, const char* What, double& Out) {
        const std::optional<double> Value = ReadNumber(Field);
        if (!Value || !std::isfinite(*Value))
            return Fail(std::string(What) + " is not a number: " + Quoted(Field));
        Out = *Value;
        return true;
    }

    bool Whole(std::string_view Field, const char* What, int& Out) {
        double Value = 0;
        if (!Number(Field, What, Value)) return false;
        if (Value != std::floor(Value) || std::fabs(Value) > 1e6)
            return Fail(std::string(What) + " is not a whole number: " + ShownName(Field));
        Out = int(Value);
        return true;
    }

    // An irradiation field: a number from 0 to what reaches the top of the atmosphere on the
    // row's day (DayOfYear), or missing (9999 or blank). Anything more cannot be sunlight: it
    // is a broken file or another field's missing mark (99999), and would end in inf and nan.
    bool Irradiation(std::string_view Field, const char* What, int DayOfYear, double& Out,
                     bool& Absent) {
        if (Field.empty()) {
            Absent = true;
            Out = 0;
            return true;
        }
        if (!Number(Field, What, Out)) return false;
        if (Out == Missing) {
            Absent = true;
            Out = 0;
            return true;
        }
        if (Out < 0)
            return Fail(std::string("negative irradiance: ") + What + " " + ShownName(Field));
        if (const double Top = ExtraterrestrialIrradiance(DayOfYear); Out > Top)
            return Fail(std::string("impossible irradiance: ") + What + " " + ShownName(Field) +
                        ", more than the " + std::to_string(int(std::floor(Top))) +
                        " Wh/m^2 above the atmosphere (9999 marks a missing value)");
        return true;
    }

    bool Location(std::string_view Line, TWeatherLocation& L) {
        const std::vector<std::string_view> F = SplitFields(Line);
        if (F.empty() || F[0] != "LOCATION")
            return Fail("not a weather file: the first line is not LOCATION,...");
        if (F.size() < 10)
            return Fail("too few fields in LOCATION (" + std::to_string(F.size()) + ", needs 10)");
        L.City = F[1];
        L.Region = F[2];
        L.Country = F[3];
        L.Source = F[4];
        L.Wmo = F[5];
        if (!Number(F[6], "the latitude", L.Latitude) ||
            !Number(F[7], "the longitude", L.Longitude) ||
            !Number(F[8], "the time zone", L.TimeZoneHours) ||
            !Number(F[9], "the elevation", L.Elevation))
            return false;
        if (std::fabs(L.Latitude) > 90) return Fail("latitude out of range: " + ShownName(F[6]));
        if (std::fabs(L.Longitude) > 180) return Fail("longitude out of range: " + ShownName(F[7]));
        if (std::fabs(L.TimeZoneHours) > 14)
            return Fail("time zone out of range (-14 to 14 hours): " + ShownName(F[8]));
        return true;
    }
};

}  // namespace

TWeatherRead ReadWeatherText(std::string_view Text, const std::string& Name) {
    TReader R{ShownName(Name), 0, {}};
    TWeatherYear Weather;
    Weather.Name = Name;
    Weather.Hours.reserve(8784);
    int FirstMissingLine = 0;
    // The position of the last hour read: its date's index in LeapYearDates and its hour.
    int LastDate = -1, LastHour = 24;
    // The line each hour was read from (by date index * 24 + hour - 1), 0 for none yet.
    std::vector<int> LineOfHour(LeapYearDates().size() * 24, 0);
    const int LeapDay = DateIndex(2, 29);
    // Editors add these: a byte order mark before LOCATION, blank lines and blanks at the end.
    if (Text.starts_with(Utf8ByteOrderMark)) Text.remove_prefix(Utf8ByteOrderMark.size());
    while (!Text.empty() && IsBlank(Text.back())) Text.remove_suffix(1);
    size_t From = 0;
    while (From < Text.size()) {
        size_t End = Text.find('\n', From);
        if (End == std::string_view::npos) End = Text.size();
        std::string_view Line = Text.substr(From, End - From);
        From = End + 1;
        while (!Line.empty() && IsBlank(Line.back())) Line.remove_suffix(1);
        ++R.LineNumber;
        if (R.LineNumber == 1) {
            if (!R.Location(Line, Weather.Location)) break;
            continue;
        }
        if (R.LineNumber <= HeaderLines) continue;

        const std::vector<std::string_view> F = SplitFields(Line);
        if (F.size() < DataFields) {
            R.Fail("too few fields (" + std::to_string(F.size()) + ", needs " +
                   std::to_string(DataFields) + ")");
            break;
        }
        int Year = 0, Month = 0, Day = 0, Hour = 0;
        if (!R.Whole(F[0], "the year", Year) || !R.Whole(F[1], "the month", Month) ||
            !R.Whole(F[2], "the day", Day) || !R.Whole(F[3], "the hour", Hour))
            break;
        const int Date = DateIndex(Month, Day);
        if (Date < 0) {
            R.Fail("no such date: month " + std::to_string(Month) + ", day " + std::to_string(Day));
            break;
        }
        if (Hour < 1 || Hour > 24) {
            R.Fail("hour out of range (1 to 24): " + std::to_string(Hour));
            break;
        }

        // The hour must follow the last one; 29 February may be left out.
        int NextDate = LastDate, NextHour = LastHour + 1;
        if (LastHour == 24) NextDate = LastDate + 1, NextHour = 1;
        const bool SkipsLeapDay =
            NextHour == 1 && Month == 3 && Day == 1 && NextDate == LeapDay && !Weather.HasLeapDay;
        if (SkipsLeapDay) NextDate = Date;
        const long Got = long(Date) * 24 + Hour, Expected = long(NextDate) * 24 + NextHour;
        if (Got < Expected) {
            if (const int First = LineOfHour[size_t(Got - 1)]; First > 0)
                R.Fail("repeated hour: " + HourName(Month, Day, Hour) + ", first at line " +
                       std::to_string(First));
            else  // 29 February after 1 March
                R.Fail("hours out of order: " + HourName(Month, Day, Hour) + " after " +
                       HourName(LeapYearDates()[LastDate].Month, LeapYearDates()[LastDate].Day,
                                LastHour));
            break;
        }
        if (Got > Expected) {
            const TCivilDate& D = LeapYearDates()[NextDate];
            R.Fail("missing hour: " + HourName(D.Month, D.Day, NextHour));
            break;
        }
        if (Month == 2 && Day == 29) Weather.HasLeapDay = true;
        LastDate = Date, LastHour = Hour;
        LineOfHour[size_t(Got - 1)] = R.LineNumber;
        // The day of the year the row's date has in the file's own year.
        const int DayOfYear = Date + 1 - (Date > LeapDay && !Weather.HasLeapDay ? 1 : 0);

        TWeatherHour H;
        H.Month = Month;
        H.Day = Day;
        H.MiddleSecond = (Hour - 1) * 3600.0 + 1800;
        bool Absent = false;
        if (!R.Irradiation(F[13], "global horizontal", DayOfYear, H.Global, Absent) ||
            !R.Irradiation(F[14], "direct normal", DayOfYear, H.Direct, Absent) ||
            !R.Irradiation(F[15], "diffuse horizontal", DayOfYear, H.Diffuse, Absent))
            break;
        if (Absent) {
            if (Weather.MissingHours++ == 0) FirstMissingLine = R.LineNumber;
        }
        Weather.Hours.push_back(H);
    }
    if (!R.Error.empty()) return {std::nullopt, R.Error, {}};
    if (R.LineNumber == 0) return {std::nullopt, R.Name + ":1: empty, not a weather file", {}};
    if (R.LineNumber < HeaderLines) {
        R.Fail("the header ends early (8 lines come before the hours)");
        return {std::nullopt, R.Error, {}};
    }

    const int Count = int(Weather.Hours.size());
    if (Count < 8760)
        return {std::nullopt,
                R.Name + ":" + std::to_string(R.LineNumber) + ": fewer than 8760 hours (" +
                    std::to_string(Count) + ")",
                {}};
    if (!(LastDate == int(LeapYearDates().size()) - 1 && LastHour == 24)) {
        // The file ends early: from the hour after its last to 31 December's last.
        const TCivilDate& D = LeapYearDates()[size_t(LastHour == 24 ? LastDate + 1 : LastDate)];
        const std::string First = HourName(D.Month, D.Day, LastHour == 24 ? 1 : LastHour + 1);
        const std::string Last = HourName(12, 31, 24);
        return {std::nullopt,
                R.Name + ":" + std::to_string(R.LineNumber) +
                    (First == Last ? ": missing hour: " + Last
                                   : ": missing hours: " + First + " to " + Last),
                {}};
    }
    if (Weather.MissingHours * 100 > Count)
        return {std::nullopt,
                R.Name + ":" + std::to_string(FirstMissingLine) + ": missing values in " +
                    std::to_string(Weather.MissingHours) + " of " + std::to_string(Count) +
                    " hours (more than 1 %)",
                {}};
    TWeatherRead Read{std::move(Weather), {}, {}};
    if (Read.Weather->MissingHours > 0)
        Read.Warning = R.Name + ": " + std::to_string(Read.Weather->MissingHours) +
                       " hours with missing values, counted as 0 (first at line " +
                       std::to_string(FirstMissingLine) + ")";
    return Read;
}
