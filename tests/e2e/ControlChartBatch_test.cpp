// The control chart zyl stats writes beside the capability figures, on the
// data of tests/stats/reference/control_chart.R with a planted shift and a
// planted trend: limits and the points breaking each test as R's textbook
// computation gives them (its indices from 0 here from 1), and --rules.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "e2e/PlotFixture.h"

namespace zyl {
namespace {

using nlohmann::json;
using test::runZyl;
using test::TempDir;
using test::writeText;

const char* const shiftCsv = "9.54\n10.68\n9.62\n9.2\n10.19\n11.05\n10.27\n11.22\n10.78\n9.2\n8.96\n9.23\n11.63\n9.01\n"
                             "10.03\n9.34\n10.65\n9.78\n10.27\n9.64\n12.43\n11.26\n11.43\n13.43\n12.38\n13.5\n13.25\n"
                             "12.8\n12.84\n13.52\n13.26\n13.01\n";
const char* const trendCsv =
    "54.06\n56.29\n50.54\n54.07\n50.03\n50.7\n54.04\n49.82\n52.98\n50.73\n50.45\n49.65\n50.46\n47.6\n53.26\n49.46\n"
    "50.1\n51.93\n52.14\n51.35\n52.52\n51.9\n51.64\n46.96\n49.36\n51.66\n51.13\n48.38\n49.92\n49.93\n54.78\n51.86\n"
    "51.72\n50.56\n51.14\n54.07\n50.51\n49.87\n54.98\n52.27\n54.38\n54.89\n52.18\n54.26\n52.74\n53.41\n53.43\n53.06\n"
    "54.5\n53.71\n55.87\n53.51\n55.3\n53.82\n58.79\n54.33\n53.73\n52.84\n54.74\n50.48\n52.72\n52.74\n55.6\n57.1\n"
    "55.11\n52.66\n55.01\n52.72\n58.02\n57.64\n55.49\n52.89\n59.31\n54.02\n54.35\n56.55\n53.44\n56.87\n52.47\n53.27\n"
    "54.63\n54.63\n57.4\n55.74\n57.18\n57.18\n56.67\n58.58\n56.79\n56.57\n56.04\n57.45\n54.73\n54\n54.77\n57.73\n"
    "53.4\n58.12\n59.97\n54.19\n";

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
