// The control chart zyl stats writes beside the capability figures, on the
// samples of e2e/ControlSamples.h with a planted shift and a planted trend: limits and the points breaking each test as
// R's textbook computation gives them (its indices from 0 here from 1), and --rules.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "e2e/ControlSamples.h"
#include "e2e/PlotFixture.h"

namespace zyl {
namespace {

using nlohmann::json;
using test::runZyl;
using test::shiftCsv;
using test::TempDir;
using test::trendCsv;
using test::writeText;

struct ChartCase {
    const char* name;
    const char* csv;
    std::vector<std::string> options;
    const char* chart;
    double location[3], spread[3];
    json violations;
};

TEST(ControlChartBatch, LimitsAndViolationsAgreeWithR)
{
    const ChartCase cases[] = {
        {"I-MR, a shift",
         shiftCsv,
         {},
         "I-MR",
         {11.04375, 8.55661890871654, 13.53088109128346},
         {0.935161290322581, 0, 3.055171935483871},
         json::parse(R"([{"rule":2,"chart":"location","indices":[29,30,31,32]},
             {"rule":5,"chart":"location","indices":[11,12,14,16,26,27,28,29,30,31,32]},
             {"rule":6,"chart":"location","indices":[5,14,15,16,18,27,28,29,30,31,32]},
             {"rule":8,"chart":"location","indices":[31,32]}])")},
        {"I-MR, tests 2 and 8 only",
         shiftCsv,
         {"--rules", "8,2"},
         "I-MR",
         {11.04375, 8.55661890871654, 13.53088109128346},
         {0.935161290322581, 0, 3.055171935483871},
         json::parse(R"([{"rule":2,"chart":"location","indices":[29,30,31,32]},
             {"rule":8,"chart":"location","indices":[31,32]}])")},
        {"Xbar-R, a trend",
         trendCsv,
         {"--subgroup", "5"},
         "Xbar-R",
         {53.5854, 51.103146, 56.067654},
         {4.302, 0, 9.094428},
         json::parse(R"([{"rule":1,"chart":"location","indices":[3,4,5,6,18,20]},
             {"rule":5,"chart":"location","indices":[3,4,5,6,18,19,20]},
             {"rule":6,"chart":"location","indices":[5,6,7,8,15,16,17,18,19,20]},
             {"rule":8,"chart":"location","indices":[20]}])")},
    };
    for (const ChartCase& c : cases) {
        TempDir dir;
        writeText(dir.path / "s.csv", c.csv);
        std::vector<std::string> args = {"stats", "s.csv", "--json"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const auto r = runZyl(dir.path, args);
        ASSERT_EQ(r.status, 0) << c.name << ": " << r.err;
        const json control = json::parse(r.out)["datasets"][0]["control"];
        EXPECT_EQ(control["chart"], c.chart) << c.name;
        const char* keys[] = {"centre", "lcl", "ucl"};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(control["location"][keys[k]].get<double>(), c.location[k], 1e-9) << c.name << " " << keys[k];
            EXPECT_NEAR(control["spread"][keys[k]].get<double>(), c.spread[k], 1e-9) << c.name << " " << keys[k];
        }
        EXPECT_EQ(control["violations"], c.violations) << c.name;
    }
}

TEST(ControlChartBatch, RulesOutsideOneToEightAreRefused)
{
    TempDir dir;
    writeText(dir.path / "s.csv", shiftCsv);
    for (const char* rules : {"9", "1,,2", "", "1;2", "12"}) {
        const auto r = runZyl(dir.path, {"stats", "s.csv", "--rules", rules});
        EXPECT_EQ(r.status, 2) << rules;
        EXPECT_NE(r.err.find("--rules takes tests 1 to 8"), std::string::npos) << rules << ": " << r.err;
        EXPECT_TRUE(r.out.empty()) << rules;
    }
}

}  // namespace
}  // namespace zyl
