// SPDX-License-Identifier: GPL-3.0-or-later
// The sun path data behind the chart, as CSV.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "chart/ChartPlan.h"
#include "chart/SunPathCsv.h"
#include "tests/chart/ChartRun.h"
#include "tests/chart/OpsText.h"
#include "tests/chart/TextLines.h"

namespace {

// Splits one RFC 4180 record; quotes hold commas.
std::vector<std::string> Fields(const std::string& Line) {
    std::vector<std::string> Result(1);
    bool Quoted = false;
    for (const char Ch : Line) {
        if (Ch == '"')
            Quoted = !Quoted;
        else if (Ch == ',' && !Quoted)
            Result.emplace_back();
        else
            Result.back() += Ch;
    }
    return Result;
}

TEST(SunPathCsvTest, HeaderAndFirstRowAtFiftyOneNorth) {
    const std::string Csv = SunPathCsv(51);
    ASSERT_FALSE(Csv.empty());
    EXPECT_EQ(Csv.back(), '\n');
    EXPECT_EQ(Csv.find('\r'), std::string::npos);
    const std::vector<std::string> Rows = Lines(Csv);
    ASSERT_GE(Rows.size(), 3u);
    EXPECT_EQ(Rows[0], "month,day,label,event,solar_time,elevation,azimuth");
    EXPECT_EQ(Rows[1], "6,172,jun,sunrise,3.8409,0.0000,-129.2208");
    EXPECT_EQ(Rows[2].rfind("6,172,jun,hour,4.0000,", 0), 0u) << Rows[2];
    EXPECT_NE(Csv.find("\n7,203,\"may, jul\",sunrise,"), std::string::npos);
    EXPECT_NE(Csv.find("\n12,355,dec,sunset,15.8407,"), std::string::npos);
}

TEST(SunPathCsvTest, BlocksFollowTheDotsOfTheChart) {
    for (const double Latitude : {51.0, 0.0, -30.0, 70.0, 90.0, -90.0}) {
        const std::vector<TOp> Ops = ParseOps(ScreenOps(Latitude));
        const std::vector<TCurveOps> Curves = SplitCurves(Ops);
        ASSERT_EQ(Curves.size(), 7u);
        const std::vector<std::string> Rows = Lines(SunPathCsv(Latitude));
        size_t Row = 1;
        for (int32_t Month = 6; Month <= 12; ++Month) {
            const size_t Dots = Curves[Month - 6].Dots().size();
            ASSERT_LE(Row + Dots + 2, Rows.size()) << Latitude;
            for (size_t I = 0; I < Dots + 2; ++I) {
                const std::vector<std::string> F = Fields(Rows[Row + I]);
                ASSERT_EQ(F.size(), 7u) << Rows[Row + I];
                EXPECT_EQ(F[0], std::to_string(Month));
                EXPECT_EQ(F[1], std::to_string(MonthDay(Month)));
                EXPECT_EQ(F[2], MonthLabelText(Month));
                const char* Event = I == 0 ? "sunrise" : I == Dots + 1 ? "sunset" : "hour";
                EXPECT_EQ(F[3], Event) << Latitude << " " << Rows[Row + I];
                for (size_t N = 4; N < 7; ++N) {
                    const auto Point = F[N].find('.');
                    ASSERT_NE(Point, std::string::npos) << F[N];
                    EXPECT_EQ(F[N].size() - Point - 1, 4u) << F[N];
                }
            }
            // Hour rows at whole hours, one after the other.
            for (size_t I = 2; I <= Dots; ++I)
                EXPECT_EQ(std::stod(Fields(Rows[Row + I])[4]),
                          std::stod(Fields(Rows[Row + I - 1])[4]) + 1);
            Row += Dots + 2;
        }
        EXPECT_EQ(Row, Rows.size()) << Latitude;
    }
}

TEST(SunPathCsvTest, LabelsWithACommaAreQuoted) {
    const std::string Csv = SunPathCsv(51);
    for (const char* Label : {"may, jul", "apr, aug", "mar, sep", "feb, oct", "jan, nov"}) {
        EXPECT_NE(Csv.find(std::string(",\"") + Label + "\","), std::string::npos) << Label;
    }
    EXPECT_EQ(Csv.find("\"jun\""), std::string::npos);
    EXPECT_EQ(Csv.find("\"dec\""), std::string::npos);
}

TEST(SunPathCsvTest, NoNegativeZeroAtAnyLatitude) {
    int32_t Zeros = 0;
    for (int32_t Quarter = -360; Quarter <= 360; ++Quarter) {
        const std::string Csv = SunPathCsv(Quarter / 4.0);
        EXPECT_EQ(Csv.find("-0.0000"), std::string::npos) << Quarter / 4.0;
        for (auto At = Csv.find(",0.0000"); At != std::string::npos;
             At = Csv.find(",0.0000", At + 1))
            ++Zeros;
    }
    EXPECT_GT(Zeros, 0);  // zeros do occur, and are written plain
}

}  // namespace
