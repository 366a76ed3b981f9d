// Requirements as typed and the verdicts they give: the figures by their
// names in the capability object, and which verdict wins when several
// requirements disagree.
#include "plotmodel/CapabilityVerdict.h"

#include <gtest/gtest.h>

#include "plotmodel/CapabilityDocument.h"

namespace zyl {
namespace {

TEST(CapabilityRequirement, ParsedOrRefused)
{
    struct Case {
        const char* text;
        const char* figure;
        const char* comparison;
        double value;
    };
    // The accepted texts cover all four comparisons, blanks around the sign, a dotted name, an
    // exponent and a negative bound. In "cpk_lower>=1.33" the ">=" has to be taken whole: read as
    // ">" it would leave "=1.33" for the number.
    const Case accepted[] = {
        {"cpk_lower>=1.33", "cpk_lower", ">=", 1.33},
        {"ppk > 1.67", "ppk", ">", 1.67},
        {"ppm_overall.total<=100", "ppm_overall.total", "<=", 100},
        {"ppm_observed_below<1e3", "ppm_observed_below", "<", 1000},
        {"intervals_cpk_low>=-0.5", "intervals_cpk_low", ">=", -0.5},
        {"n>=30", "n", ">=", 30},
    };
    for (const Case& c : accepted) {
        const auto parsed = parseRequirement(c.text);
        // ASSERT leaves the test here on a refused text, because std::get on the other alternative
        // would throw.
        ASSERT_TRUE(std::holds_alternative<CapabilityRequirement>(parsed)) << c.text;
        const auto& r = std::get<CapabilityRequirement>(parsed);
        EXPECT_EQ(r.figure, c.figure);
        EXPECT_EQ(r.comparison, c.comparison);
        EXPECT_DOUBLE_EQ(r.value, c.value);
    }
    // Refused in turn: no comparison, a lone "=", no number, text after the number, no name, three
    // names that are not figures (one carries the prefix of the columns), and a number beyond the
    // range of a double.
    for (const char* text : {"cpk", "cpk=1.33", "cpk>=", "cpk>=1.3x", ">=1", "sigma_within_method>=1", "cpkk>=1",
                             "capability_cpk>=1", "cpk>=1e999"})
        EXPECT_TRUE(std::holds_alternative<std::string>(parseRequirement(text))) << text;
}

// For texts that are known to parse; a refused one throws std::bad_variant_access.
CapabilityRequirement requirement(const char* text) { return std::get<CapabilityRequirement>(parseRequirement(text)); }

TEST(CapabilityVerdict, FewValuesOrANullFigureAreInsufficientAndAFailureWins)
{
    // cpm stays unset and serves as the null figure in the cases below.
    CapabilityAnalysis a;
    a.n = 30;
    a.cpk = 1.2;
    a.ppk = 1.5;
    struct Case {
        std::vector<const char*> requirements;
        std::size_t minimum;
        Verdict verdict;
    };
    // The bounds are met exactly: 1.2 satisfies ">=1.2" but not ">1.2", and 30 values are enough
    // for a minimum of 30 but not of 31.
    const Case cases[] = {
        {{"cpk>=1.2", "ppk>1.4"}, 25, Verdict::pass},
        {{"cpk>1.2"}, 25, Verdict::fail},
        {{"cpm>=1", "cpk>=1"}, 25, Verdict::insufficient},
        {{"cpm>=1", "ppk>=1.6"}, 25, Verdict::fail},  // a figure that fails outweighs one that is missing
        {{"cpk>=1"}, 31, Verdict::insufficient},
        {{"cpk>=1"}, 30, Verdict::pass},
    };
    for (const Case& c : cases) {
        std::vector<CapabilityRequirement> requirements;
        for (const char* text : c.requirements)
            requirements.push_back(requirement(text));
        const Judgement j = judgeCapability(a, requirements, c.minimum);
        EXPECT_EQ(j.verdict, c.verdict) << c.requirements[0] << " " << j.reason;
        // A reason is given for each verdict except a pass.
        EXPECT_EQ(j.reason.empty(), j.verdict == Verdict::pass) << j.reason;
    }
}

TEST(CapabilityDocument, FiguresByNameAndColumns)
{
    CapabilityAnalysis a;
    a.ppmOverall.total = 12;
    a.intervals.cpk = Interval{0.8, 1.1};
    // The flag separates two empty results: cpm is a known name without a value,
    // sigma_within_method is not accepted as a figure at all.
    bool known = false;
    EXPECT_EQ(capabilityFigure(a, "ppm_overall.total", known), 12);
    EXPECT_TRUE(known);
    EXPECT_EQ(capabilityFigure(a, "intervals_cpk_high", known), 1.1);
    EXPECT_FALSE(capabilityFigure(a, "cpm", known));
    EXPECT_TRUE(known);
    EXPECT_FALSE(capabilityFigure(a, "sigma_within_method", known));
    EXPECT_FALSE(known);
    // The columns of no analysis have the same names, all empty.
    const auto full = capabilityColumns(capabilityObject(a));
    const auto empty = capabilityColumns(nullptr);
    ASSERT_EQ(full.size(), empty.size());
    // Names are compared position by position, so rows with and without an analysis line up under
    // the same headings.
    for (std::size_t i = 0; i < full.size(); ++i) {
        EXPECT_EQ(full[i].first, empty[i].first);
        EXPECT_TRUE(empty[i].second.is_null()) << empty[i].first;
    }
    EXPECT_EQ(full.front().first, "capability_n");
    EXPECT_EQ(full.back().first, "capability_transformed_target");
}

}  // namespace
}  // namespace zyl
