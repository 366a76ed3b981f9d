// The figures of a plot as data: the plot's own passes give the rows'
// figures, the peers' figures follow from them, and the JSON and CSV
// documents carry them, read back here with a JSON parser. Expected values
// are computed independently in the test (sums in double, the textbook
// formulas) or taken from R 4.2 where noted.
#include "plotmodel/PlotStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>

#include "datafile/ConfigurationFile.h"
#include "plotmodel/ScaleChecks.h"
#include "plotmodel/StatisticsDocument.h"
#include "support/FilledDataset.h"

namespace zyl {
namespace {

using nlohmann::json;

const std::vector<float> first = {9.7f, 10.1f, 10.4f, 9.9f, 10.0f, 10.2f, 9.8f, 10.3f, 10.6f, 9.5f};
const std::vector<float> second = {11.2f, 10.8f, 11.5f, 11.0f, 10.9f, 11.3f};

struct Moments {
    double mean, sd;
};
Moments momentsOf(const std::vector<float>& values)
{
    double sum = 0;
    for (const float v : values)
        sum += v;
    const double mean = sum / static_cast<double>(values.size());
    double squares = 0;
    for (const float v : values)
        squares += (v - mean) * (v - mean);
    return {mean, std::sqrt(squares / static_cast<double>(values.size() - 1))};
}

class PlotStatisticsTest : public ::testing::Test {
protected:
    PlotStatisticsTest()
    {
        configuration = defaultConfiguration();
        datafile.text(line::title) = "BORE";
        datafile.text(line::lsl) = "9";
        datafile.text(line::usl) = "12";
        datafile.text(line::scaleMin) = "8";
        datafile.text(line::scaleMax) = "13";
        datafile.text(line::scaleDecimals) = "1";
        datafile.text(line::scaleType) = "LIN";
        datafile.text(line::legend1) = "LINE A";
        datafile.text(line::legend1 + 1) = "LINE, B";
        test::fillRawDataset(datafile.dataset(1), first);
        test::fillRawDataset(datafile.dataset(2), second);
    }

    PlotStatistics collect(std::optional<double> target = std::nullopt)
    {
        const PlotSettingsCheck check = checkPlotSettings(datafile);
        EXPECT_FALSE(check.refusal);
        datafile.description = check.description;
        scale = check.settings;
        PlotInput input = readPlotInput(datafile, name, configuration, false, scale);
        input.header.target = target;
        figures = std::make_unique<PlotFigures>(input, records);
        return collectPlotStatistics(*figures);
    }

    json document(const PlotStatistics& statistics)
    {
        const StatisticsHeader header{name, figures->input.header, figures->limits, 3, false};
        return json::parse(statisticsJson(header, statistics));
    }

    Datafile datafile;
    const std::string name = "BORE";
    Configuration configuration;
    ScaleSettings scale;
    PlotRecords records;
    std::unique_ptr<PlotFigures> figures;
};

TEST_F(PlotStatisticsTest, FiguresOfTheRowsAtFullPrecision)
{
    const json doc = document(collect());
    EXPECT_EQ(doc["title"], "BORE");
    EXPECT_EQ(doc["lsl"], 9.0);
    EXPECT_EQ(doc["usl"], 12.0);
    ASSERT_EQ(doc["datasets"].size(), 2u);
    const json& a = doc["datasets"][0];
    EXPECT_EQ(a["legend"], "LINE A");
    EXPECT_EQ(a["n"], 10.0);
    const Moments m = momentsOf(first);
    EXPECT_NEAR(a["average"].get<double>(), m.mean, 1e-12);
    EXPECT_NEAR(a["sd"].get<double>(), m.sd, 1e-12);
    // Singles read back as written: 9.5, not 9.5000000001 or 9.49999...
    EXPECT_EQ(a["min"], 9.5);
    EXPECT_EQ(a["max"], 10.6);
    EXPECT_NEAR(a["cp"].get<double>(), 3 / (6 * m.sd), 1e-6);
    EXPECT_NEAR(a["cpk"].get<double>(), std::min(m.mean - 9, 12 - m.mean) / (3 * m.sd), 1e-6);
    // The plot's own probability: %UNDER of 9 is about 0.1 % here.
    EXPECT_GT(a["under_percent"].get<double>(), 0.0);
    EXPECT_LT(a["under_percent"].get<double>(), 1.0);
    EXPECT_EQ(doc["datasets"][1]["legend"], "LINE, B");
}

TEST_F(PlotStatisticsTest, OneLimitLeavesCpNull)
{
    datafile.text(line::usl) = "NONE";
    const json doc = document(collect());
    const json& a = doc["datasets"][0];
    EXPECT_TRUE(doc["usl"].is_null());
    EXPECT_TRUE(a["cp"].is_null());
    EXPECT_TRUE(a["over_percent"].is_null());
    EXPECT_TRUE(a["cpk"].is_number());
    EXPECT_TRUE(a["cp_interval"].is_null());
    EXPECT_TRUE(a["cpk_interval"].is_array());
    EXPECT_TRUE(a["ppm"]["expected_over"].is_null());
    EXPECT_TRUE(a["ppm"]["expected_under"].is_number());
}

TEST_F(PlotStatisticsTest, PeerFiguresFollowFromThePlotsFigures)
{
    const PlotStatistics statistics = collect(10.0);
    const DatasetStatistics& a = statistics.datasets.at(0);
    const Moments m = momentsOf(first);
    // R: shapiro.test(c(9.7, 10.1, 10.4, 9.9, 10, 10.2, 9.8, 10.3, 10.6, 9.5)):
    // W = 0.99401; nortest::ad.test: A = 0.08623.
    ASSERT_TRUE(a.shapiroWilk && a.andersonDarling);
    EXPECT_NEAR(a.shapiroWilk->statistic, 0.99401, 5e-5);
    EXPECT_NEAR(a.andersonDarling->statistic, 0.08623, 5e-5);
    // Cpm against target 10.
    EXPECT_NEAR(*a.cpm, 3 / (6 * std::sqrt(m.sd * m.sd + (m.mean - 10) * (m.mean - 10))), 1e-9);
    // Observed: nothing below 9 or above 12; expected from the exact tail.
    EXPECT_EQ(*a.ppm.observedUnder, 0);
    EXPECT_NEAR(*a.ppm.expectedUnder, 1e6 * 0.5 * std::erfc((m.mean - 9) / m.sd / std::sqrt(2.0)), 1e-3);
    // The Cp interval from the row's own (single) Cp.
    const double df = 9;
    EXPECT_NEAR(a.cpInterval->low, *a.cp * std::sqrt(2.70038949 / df), 1e-6);  // qchisq(0.025, 9)
    EXPECT_FALSE(statistics.intervals);                                        // the intervals option is off
}

TEST_F(PlotStatisticsTest, IntervalsStartFromTheFiguresBeforeTheClamp)
{
    // Dataset 2 lies about its upper limit 11.1 (mean 11.1167), so its Cpk
    // is below 0 and the row shows 0; the interval is about the true one.
    datafile.text(line::lsl) = "10.5";
    datafile.text(line::usl) = "11.1";
    datafile.text(line::scaleMin) = "9";
    const PlotStatistics statistics = collect();
    const DatasetStatistics& b = statistics.datasets.at(1);
    const Moments m = momentsOf(second);
    const double cpk = (11.1 - m.mean) / (3 * m.sd);
    ASSERT_LT(cpk, 0);
    EXPECT_EQ(*b.cpk, 0);
    ASSERT_TRUE(b.cpkInterval);
    EXPECT_NEAR((b.cpkInterval->low + b.cpkInterval->high) / 2, cpk, 1e-6);
}

TEST_F(PlotStatisticsTest, FrequencyDatasetsAreTestedOnTheirClassesExpanded)
{
    datafile.text(line::legend1 + 1) = "%CLASSES";
    test::fillFrequencyDataset(datafile.dataset(2), {{9.5f, 1}, {10, 4}, {10.5f, 3}, {11, 2}, {13, 0}});
    const PlotStatistics statistics = collect();
    const DatasetStatistics& b = statistics.datasets.at(1);
    EXPECT_EQ(b.legend, "CLASSES");
    EXPECT_EQ(b.n, 10);
    // R: shapiro.test(rep(c(9.5, 10, 10.5, 11), c(1, 4, 3, 2))): W = 0.90444.
    ASSERT_TRUE(b.shapiroWilk);
    EXPECT_NEAR(b.shapiroWilk->statistic, 0.90444, 5e-5);
    EXPECT_EQ(*b.ppm.observedOver, 0);  // the class at 13 holds nothing
}

TEST_F(PlotStatisticsTest, IntervalsAndComparisonWhereConfigured)
{
    configuration[cfg::comparison] = "Y";
    const json doc = document(collect());
    EXPECT_FALSE(doc.contains("intervals"));
    const json& comparison = doc["comparison"];
    ASSERT_TRUE(comparison.is_object());
    EXPECT_EQ(comparison["variances"]["test"], "F");
    // F = s1^2 / s2^2 on 9 and 5 degrees; t with its degrees of freedom.
    const Moments a = momentsOf(first), b = momentsOf(second);
    EXPECT_NEAR(comparison["variances"]["f"].get<double>(), a.sd * a.sd / (b.sd * b.sd), 1e-9);
    EXPECT_EQ(comparison["variances"]["df"], json::array({9, 5}));
    EXPECT_LT(comparison["averages"]["t"].get<double>(), 0.0);  // #1 lies below #2
    EXPECT_TRUE(comparison["averages"]["differ_at_95"].get<bool>());
    EXPECT_NE(comparison["averages"]["statement"].get<std::string>().find("AVERAGE #1"), std::string::npos);

    configuration[cfg::comparison] = "N";
    configuration[cfg::confidenceIntervals] = "90";
    const json withIntervals = document(collect());
    EXPECT_EQ(withIntervals["confidence"], 90);
    const json& intervals = withIntervals["intervals"];
    ASSERT_TRUE(intervals.is_object());
    EXPECT_LT(intervals["average"][0].get<double>(), intervals["average"][1].get<double>());
    EXPECT_TRUE(intervals["cp"].is_array());
    // With intervals, dataset #2 gives its row to the interval rows.
    EXPECT_EQ(withIntervals["datasets"].size(), 1u);
}

TEST_F(PlotStatisticsTest, CsvRowsCarryTheSameFigures)
{
    const PlotStatistics statistics = collect();
    std::istringstream rows(statisticsCsv(statistics));
    std::string header, row;
    std::getline(rows, header);
    std::getline(rows, row);
    EXPECT_EQ(header.rfind("number,legend,frequency,n,average,sd,min,max,under_percent,over_percent,cp,cpk,", 0), 0u);
    EXPECT_NE(header.find(",anderson_darling_a2,anderson_darling_p,"), std::string::npos);
    EXPECT_NE(header.find(",cp_low,cp_high,"), std::string::npos);
    EXPECT_EQ(row.rfind("1,LINE A,false,10,", 0), 0u) << row;
    std::getline(rows, row);
    EXPECT_EQ(row.rfind("2,\"LINE, B\",", 0), 0u);
    // One field per column in every row.
    const auto fields = [](const std::string& line) {
        int count = 1;
        bool quoted = false;
        for (const char c : line) {
            quoted = c == '"' ? !quoted : quoted;
            count += c == ',' && !quoted;
        }
        return count;
    };
    EXPECT_EQ(fields(row), fields(header));
}

}  // namespace
}  // namespace zyl
