// The report's verdict lines and warnings: a stable, finely resolved sample
// of 30 warns of nothing; too few values, coarse values and a broken test
// each say so; a requirement reads as a reader writes it.
#include <gtest/gtest.h>

#include "plotmodel/ReportContent.h"

namespace zyl {
namespace {

// Values centred on 10 whose offsets repeat every 11 entries: -5, 2, -2, 5 and so on. Since 7 and
// 11 share no factor, any 11 consecutive entries hold each offset from -5 to 5 once.
std::vector<double> sample(int n, double step)
{
    std::vector<double> values;
    for (int i = 0; i < n; ++i)
        values.push_back(10 + step * ((i * 7) % 11 - 5));  // a pattern that breaks no test
    return values;
}

CapabilityRequest request(const CapabilityLimits& limits)
{
    CapabilityRequest r;
    r.limits = limits;
    return r;
}

TEST(ReportContent, WarningsSayWhatMakesTheFiguresDoubtful)
{
    // With a step of 0.5 only the offsets -2 to 2 lie inside 9 to 11, which gives 9, 9.5, 10, 10.5
    // and 11: the 5 distinct values of the coarse case, both limits counted. The 12 values of the
    // short case still hold 11 distinct ones, so only their number is warned of.
    const CapabilityLimits limits{9, 11, std::nullopt};
    const std::vector<double> shifted = [] {
        std::vector<double> v = sample(30, 0.01);
        // The last ten values move up by 1, a hundred times the step, so the chart's tests must
        // break while the count and the resolution still pass.
        for (std::size_t i = 20; i < v.size(); ++i)
            v[i] += 1;
        return v;
    }();
    const struct {
        const char* name;
        std::vector<double> values;
        std::vector<std::string> warnings;
    } cases[] = {
        {"stable and fine", sample(30, 0.013), {}},
        {"too few", sample(12, 0.013), {"n = 12 is below 25: the figures are uncertain."}},
        {"coarse",
         sample(30, 0.5),
         {"The data's resolution is coarse: 5 distinct values inside the limits (fewer than 10)."}},
        {"shifted", shifted, {"The process is not stable: capability figures describe no single process."}},
    };
    const int rules[] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (const auto& c : cases) {
        const CapabilityAnalysis analysis = capabilityAnalysis(c.values, 0, request(limits));
        const std::optional<ControlChart> chart = controlChart(c.values, {}, rules);
        const ReportDataset d{1, "", c.values, limits, analysis, chart, std::nullopt, {}};
        // The whole list is compared, so an extra warning fails a case just as a missing one does.
        EXPECT_EQ(reportWarnings(d), c.warnings) << c.name;
    }
}

TEST(ReportContent, AVerdictLineReadsAsTheRequirementIsMeant)
{
    const std::vector<double> values = sample(30, 0.013);
    const CapabilityLimits limits{9, 11, std::nullopt};
    const CapabilityAnalysis analysis = capabilityAnalysis(values, 0, request(limits));
    // Left empty: the verdict lines need the analysis and the requirements, but no control chart.
    const std::optional<ControlChart> chart;
    // The values stay within 0.065 of 10 while the limits are 1 away, so 1.33 is met with ease and
    // 100 is out of reach: both verdicts appear without borderline figures.
    const CapabilityRequirement requirements[] = {
        {"ppk_lower", ">=", 1.33, "ppk_lower>=1.33"},
        {"cpk", ">=", 100, "cpk>=100"},
        {"ppm_overall.total", "<=", 1, "ppm_overall.total<=1"},
    };
    const ReportDataset d{1, "", values, limits, analysis, chart, std::nullopt, requirements};
    const std::vector<std::string> lines = reportVerdictLines(d);
    ASSERT_EQ(lines.size(), 3u);
    // Only the start and the end of a line are compared, because the computed figure stands
    // between them.
    EXPECT_TRUE(lines[0].starts_with("Ppk lower 95 % bound ")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" \u2265 1.33: PASS")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("Cpk ") && lines[1].ends_with(" \u2265 100: FAIL")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("ppm_overall.total ") && lines[2].ends_with(" \u2264 1: PASS")) << lines[2];
}

}  // namespace
}  // namespace zyl
