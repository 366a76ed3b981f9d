// Shewhart charts and the tests for special causes against R computing the
// textbook formulas (d2 = 1.128, D4 = 3.267; A2, D3, D4; A3, B3, B4) and the
// eight tests written out on their own (tests/stats/reference/control_chart.R),
// on data with a planted shift, a trend and one shifted subgroup.
#include "stats/ControlChart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "stats/ControlChartFactors.h"

namespace zyl {
namespace {

using Violations = std::map<int, std::vector<std::size_t>>;

// Keys the indices by rule number so that one comparison covers a whole chart. A rule that is
// missing from the map is one that reported nothing. If the list held the same rule twice, the
// later entry would replace the earlier one.
Violations byRule(const std::vector<RuleViolation>& violations)
{
    Violations out;
    for (const RuleViolation& v : violations)
        out[v.rule] = v.indices;
    return out;
}

// The checks do not stop the test, so one wrong factor shows in all three figures at once. The
// tolerance is absolute, so a limit of 0 is compared as strictly as a large one.
void expectLimits(const ControlLimits& got, const ControlLimits& expected, const char* what)
{
    EXPECT_NEAR(got.centre, expected.centre, 1e-9) << what;
    EXPECT_NEAR(got.lcl, expected.lcl, 1e-9) << what;
    EXPECT_NEAR(got.ucl, expected.ucl, 1e-9) << what;
}

// Asking for all eight makes the expected maps complete: a rule that a case does not list has to
// stay unbroken.
const int allRules[] = {1, 2, 3, 4, 5, 6, 7, 8};

TEST(ControlChart, AgreesWithRsTextbookCharts)
{
    struct Case {
        const char* name;
        std::vector<double> values;
        std::size_t subgroup;
        ControlChartKind kind;
        ControlLimits location, spread;
        // From rule number to the zero-based points that complete a pattern: single values for
        // I-MR, subgroups otherwise.
        Violations locationRules;
    };
    // The limits can be redone from the centres. I-MR: 11.04375 - 3 * 0.935161 / 1.128 = 8.55662,
    // and the range limit is 3.267 * 0.935161 = 3.05517. Xbar-R with subgroups of 5: 53.5854 -
    // 0.577 * 4.302 = 51.103146.
    const Case cases[] = {
        {"I-MR, a shift",
         {{9.54,  10.68, 9.62,  9.2,   10.19, 11.05, 10.27, 11.22, 10.78, 9.2,   8.96,
           9.23,  11.63, 9.01,  10.03, 9.34,  10.65, 9.78,  10.27, 9.64,  12.43, 11.26,
           11.43, 13.43, 12.38, 13.5,  13.25, 12.8,  12.84, 13.52, 13.26, 13.01}},
         1,
         ControlChartKind::IndividualsMovingRange,
         {11.04375, 8.55661890871654, 13.53088109128346},
         {0.935161290322581, 0, 3.055171935483871},
         {{2, {28, 29, 30, 31}},
          {5, {10, 11, 13, 15, 25, 26, 27, 28, 29, 30, 31}},
          {6, {4, 13, 14, 15, 17, 26, 27, 28, 29, 30, 31}},
          {8, {30, 31}}}},
        {"Xbar-R, a trend",
         {{54.06, 56.29, 50.54, 54.07, 50.03, 50.7,  54.04, 49.82, 52.98, 50.73, 50.45, 49.65, 50.46, 47.6,  53.26,
           49.46, 50.1,  51.93, 52.14, 51.35, 52.52, 51.9,  51.64, 46.96, 49.36, 51.66, 51.13, 48.38, 49.92, 49.93,
           54.78, 51.86, 51.72, 50.56, 51.14, 54.07, 50.51, 49.87, 54.98, 52.27, 54.38, 54.89, 52.18, 54.26, 52.74,
           53.41, 53.43, 53.06, 54.5,  53.71, 55.87, 53.51, 55.3,  53.82, 58.79, 54.33, 53.73, 52.84, 54.74, 50.48,
           52.72, 52.74, 55.6,  57.1,  55.11, 52.66, 55.01, 52.72, 58.02, 57.64, 55.49, 52.89, 59.31, 54.02, 54.35,
           56.55, 53.44, 56.87, 52.47, 53.27, 54.63, 54.63, 57.4,  55.74, 57.18, 57.18, 56.67, 58.58, 56.79, 56.57,
           56.04, 57.45, 54.73, 54,    54.77, 57.73, 53.4,  58.12, 59.97, 54.19}},
         5,
         ControlChartKind::XbarR,
         {53.5854, 51.103146, 56.067654},
         {4.302, 0, 9.094428},
         {{1, {2, 3, 4, 5, 17, 19}},
          {5, {2, 3, 4, 5, 17, 18, 19}},
          {6, {4, 5, 6, 7, 14, 15, 16, 17, 18, 19}},
          {8, {19}}}},
        {"Xbar-S, one shifted subgroup",
         {{4.579, 5.661, 5.163, 5.013, 5.675, 5.671, 4.799, 4.289, 5.562, 5.01,  3.583, 5.79,  4.583, 5.857, 5.085,
           6.06,  4.694, 4.617, 4.364, 5.689, 4.531, 5.284, 4.941, 4.336, 5.171, 4.75,  4.531, 5.12,  4.123, 5.392,
           4.566, 4.342, 5.267, 5.445, 5.16,  5.114, 4.623, 5.571, 5.703, 4.758, 5.882, 5.22,  5.244, 5.183, 5.379,
           5.069, 4.972, 5.651, 4.27,  5.653, 4.369, 4.369, 4.028, 4.549, 4.386, 5.32,  4.396, 6.059, 5.944, 5.315,
           4.448, 5.341, 4.624, 4.847, 4.835, 5.046, 5.858, 4.125, 5.358, 4.842, 5.826, 4.709, 6.17,  4.394, 4.913,
           4.989, 5.076, 4.815, 5.425, 5.234, 4.897, 4.892, 5.146, 4.297, 4.788, 4.148, 5.165, 5.68,  4.084, 4.802,
           4.602, 5.057, 5.126, 4.529, 5.305, 5.204, 4.746, 4.808, 5.182, 4.68,  4.597, 5.369, 4.188, 4.185, 5.432,
           5.638, 4.497, 5.882, 5.286, 4.694, 6.257, 7.356, 7.34,  6.359, 5.799, 6.53,  6.857, 7.398, 6.642, 5.938}},
         10,
         ControlChartKind::XbarS,
         {5.133225, 4.61556384594989, 5.65088615405011},
         {0.53093451697447, 0.150785402820749, 0.91108363112819},
         {{1, {11}}, {6, {9}}}},
    };
    for (const Case& c : cases) {
        // The division must leave no remainder, or the sizes would not add up to the values: 100
        // values in fives give 20 subgroups, 120 in tens give 12.
        const std::vector<std::size_t> sizes(c.values.size() / c.subgroup, c.subgroup);
        // An empty size list, not a list of ones, is what asks for the individuals chart.
        const auto chart = controlChart(c.values, c.subgroup == 1 ? std::vector<std::size_t>{} : sizes, allRules);
        // Has to stop the test, since the lines below dereference the result. The cases after a
        // refused one are then not run.
        ASSERT_TRUE(chart) << c.name;
        EXPECT_EQ(chart->kind, c.kind) << c.name;
        expectLimits(chart->locationLimits, c.location, c.name);
        expectLimits(chart->spreadLimits, c.spread, c.name);
        // Equality of the maps works both ways: an extra rule or index fails just as a missing one
        // does.
        EXPECT_EQ(byRule(chart->locationViolations), c.locationRules) << c.name;
        EXPECT_TRUE(chart->spreadViolations.empty()) << c.name;
    }
}

// Each test on a series made to break it at one known point, and only that
// test of the ones its pattern could be taken for.
TEST(ControlRules, EachTestAtThePointThatCompletesIt)
{
    struct Case {
        int rule;
        std::vector<double> points;  // centre 0, sigma 1
        std::vector<std::size_t> broken;
    };
    // An index names the last point of a pattern. Rule 2: the 0 at index 8 ends a run of eight,
    // and the nine points from 9 to 17 complete the next. Rule 5: the windows ending at 3 and 4
    // hold 2.5 and -2.5, one on each side, so only 2 and 5 count. Rule 6: the window ending at 5
    // has just three points above 1 sigma.
    const Case cases[] = {
        {1, {0.5, -3.01, 3, 2.9}, {1}},  // 3 itself is no break
        {2,
         {0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5},
         {17}},                                                  // 0 breaks the run
        {3, {-1, -0.8, -0.6, -0.4, -0.2, 0.1, 0.1, 0.05}, {5}},  // a tie ends it
        {4, {0.1, -0.1, 0.1, -0.1, 0.1, -0.1, 0.1, -0.1, 0.1, -0.1, 0.1, -0.1, 0.1, -0.1, 0.1}, {13, 14}},
        {5, {2.5, 0, 2.5, -2.5, 0, -2.5}, {2, 5}},  // same side only
        {6, {1.5, 1.5, 0, 1.5, 1.5, -1.5}, {4}},
        {7, std::vector<double>(16, 0.5), {14, 15}},
        {8, {1.5, -1.5, 1.5, -1.5, 1.5, -1.5, 1.5, -1.5}, {7}},
    };
    // Sigma given for each point, or once for all of them.
    for (const Case& c : cases)
        for (const std::vector<double>& sigmas : {std::vector<double>(c.points.size(), 1.0), std::vector<double>{1}}) {
            // Only the rule of the case is asked for. Other rules that a series also breaks, as
            // sixteen points at 0.5 break rule 2, therefore add no second entry.
            const int rule[] = {c.rule};
            const auto violations = controlRuleViolations(c.points, 0, sigmas, rule);
            // Guards the access to the first entry below.
            ASSERT_EQ(violations.size(), 1u) << "rule " << c.rule;
            EXPECT_EQ(violations[0].indices, c.broken) << "rule " << c.rule;
        }
}

TEST(ControlChart, RefusesWhatCannotBeCharted)
{
    const std::vector<double> one{1}, three{1, 2, 3};
    EXPECT_FALSE(controlChart(one, {}, allRules));
    // In turn: sizes that add up to 4 for three values, a subgroup of one value, which has no
    // range, and one lone subgroup.
    const std::vector<std::size_t> wrongSum{2, 2}, mixed{1, 2}, single{3};
    EXPECT_FALSE(controlChart(three, wrongSum, allRules));
    EXPECT_FALSE(controlChart(three, mixed, allRules));
    EXPECT_FALSE(controlChart(three, single, allRules));
    const std::vector<double> infinite{1, 1.0 / 0.0, 2};
    EXPECT_FALSE(controlChart(infinite, {}, allRules));
    // A constant process: limits on the centre, nothing broken by sigma 0
    // but the run on no side.
    const std::vector<double> constant(10, 4.0);
    // The moving ranges are all 0, so sigma is 0 and the limits fall on the centre. Ten points are
    // also too few for the fifteen of test 7.
    const auto chart = controlChart(constant, {}, allRules);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->locationLimits.ucl, 4.0);
    EXPECT_TRUE(chart->locationViolations.empty());
}

// Unequal subgroups: each subgroup's limits from the average of R_i / d2(n_i).
TEST(ControlChart, UnequalSubgroupsHaveLimitsOfTheirOwn)
{
    const std::vector<double> values{1, 3, 2, 4, 6, 2, 3, 5, 5, 1, 4};
    const std::vector<std::size_t> sizes{2, 3, 3, 3};
    const auto chart = controlChart(values, sizes, allRules);
    ASSERT_TRUE(chart);
    EXPECT_EQ(chart->kind, ControlChartKind::XbarR);
    // The ranges are 2, 4, 3 and 4, each divided by the d2 of its own size before averaging, which
    // gives about 2.0676. The centre is the mean of all eleven values, 36 / 11 = 3.2727; the plain
    // mean of the subgroup means would be 3.1667.
    const double sigma = (2 / 1.128 + 4 / 1.693 + 3 / 1.693 + 4 / 1.693) / 4, mean = 36.0 / 11;
    EXPECT_NEAR(chart->locationPointLimits[0].ucl, mean + 3 * sigma / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(chart->locationPointLimits[1].ucl, mean + 3 * sigma / std::sqrt(3.0), 1e-12);
    // 1.693 * sigma is the range expected of three values, and 2.574 is D4 for that size: about
    // 9.010.
    EXPECT_NEAR(chart->spreadPointLimits[1].ucl, 2.574 * 1.693 * sigma, 1e-12);
    // Three of the four subgroups have size 3, so the summary limits equal those of any of them.
    expectLimits(chart->locationLimits, chart->locationPointLimits[1], "the common size");
}

// The chart keeps no copy of the values: its points are laid out from them
// when asked, with the summary limits for every point where sizes are equal.
TEST(ControlChart, PointsAreLaidOutFromTheValues)
{
    // Enough values that the moving ranges are tested in more than one block.
    std::vector<double> values(70010);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<double>(i % 2);
    // Replaces a 0 between two ones, so both moving ranges that touch it become 49 while the
    // others stay at 1.
    values[70000] = 50;
    const auto chart = controlChart(values, {}, allRules);
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->subgroupMeans.empty() && chart->locationPointLimits.empty());
    ASSERT_EQ(chart->spreadViolations.size(), 1u);
    // Violations of the ranges are numbered by the value that ends the range, not by position in
    // the spread series. The range at position 69999 below is thus reported as point 70000.
    EXPECT_EQ(chart->spreadViolations[0].indices, (std::vector<std::size_t>{70000, 70001}));
    const ControlChartPoints points = controlChartPoints(*chart, values);
    EXPECT_EQ(points.location, values);
    ASSERT_EQ(points.spread.size(), values.size() - 1);
    EXPECT_EQ(points.spread[69999], 49);
    EXPECT_EQ(points.spreadLimits.size(), points.spread.size());
    expectLimits(points.locationLimits.back(), chart->locationLimits, "I-MR");

    const std::vector<double> few{1, 3, 2, 4, 6, 2, 3, 5};
    const std::vector<std::size_t> equal{4, 4};
    const auto xbar = controlChart(few, equal, allRules);
    ASSERT_TRUE(xbar);
    EXPECT_TRUE(xbar->locationPointLimits.empty());
    const ControlChartPoints means = controlChartPoints(*xbar, few);
    // 1, 3, 2, 4 has mean 2.5 and range 3; 6, 2, 3, 5 has mean 4 and range 4.
    EXPECT_EQ(means.location, (std::vector<double>{2.5, 4}));
    EXPECT_EQ(means.spread, (std::vector<double>{3, 4}));
    expectLimits(means.spreadLimits[1], xbar->spreadLimits, "Xbar-R");
}

TEST(ControlChartFactors, TableAndTheExactC4BeyondIt)
{
    // A single value has no spread, so there are no factors for size 1.
    EXPECT_FALSE(controlChartFactors(1));
    EXPECT_DOUBLE_EQ(controlChartFactors(2)->d4, 3.267);
    EXPECT_DOUBLE_EQ(controlChartFactors(5)->a2, 0.577);
    EXPECT_NEAR(controlChartFactors(5)->c4, 0.939985603, 1e-9);
    // Past the table: R gives c4(30) = 0.9914180533.
    const auto f = controlChartFactors(30);
    EXPECT_NEAR(f->c4, 0.9914180533, 1e-7);
    // A3 and B4 are derived from c4, about 0.5525 and 1.3956 here, so an error in c4 carries into
    // both.
    EXPECT_NEAR(f->a3, 3 / (0.9914180533 * std::sqrt(30.0)), 1e-6);
    EXPECT_NEAR(f->b4, 1 + 3 * std::sqrt(1 - 0.9914180533 * 0.9914180533) / 0.9914180533, 1e-6);
}

}  // namespace
}  // namespace zyl
