// The capability analysis against R computing the textbook formulas
// (tests/stats/reference/capability.R, whose sample of 20 values is held
// here to the four decimals R rounded it to), and the guards of each figure.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "stats/ControlChartFactors.h"
#include "stats/ProcessCapability.h"

namespace zyl {
namespace {

// The tests below need these values in this order: the moving ranges are taken between neighbours,
// and subgroups are cut from the front, so sorting the list would change every within-subgroup
// sigma but leave the mean of 10.2202 and the overall sd as they are.
const std::vector<double> sample = {10.1592, 10.1878, 10.5032, 10.1525, 9.5530,  10.3496, 9.9734,
                                    10.4336, 10.4264, 9.8701,  10.2502, 10.1912, 10.7628, 10.2734,
                                    10.4106, 10.1955, 10.1570, 10.2962, 10.2367, 10.0216};

// Agreement to nine significant digits, nothing where R has NA.
void expectFigure(std::optional<double> figure, double reference, const char* name)
{
    // A NaN reference has to be settled here and return early, because EXPECT_NEAR fails on NaN
    // whatever the figure is.
    if (std::isnan(reference)) {
        EXPECT_FALSE(figure) << name;
        return;
    }
    // A fatal assertion leaves only this helper, so the empty optional is never dereferenced and
    // the caller still goes on to its remaining figures.
    ASSERT_TRUE(figure) << name;
    // The tolerance scales with the reference, and fabs keeps it positive for negative indices
    // such as a cpk of -0.0249. A reference of exactly 0 would demand an exact match.
    EXPECT_NEAR(*figure, reference, 1e-9 * std::fabs(reference)) << name;
}

// An absent interval is passed on as two empty bounds, so a table row of {na, na} asks for no
// interval at all, while a row with numbers fails on both bounds if the interval is missing.
void expectInterval(std::optional<Interval> interval, double low, double high, const char* name)
{
    expectFigure(interval ? std::optional(interval->low) : std::nullopt, low, name);
    expectFigure(interval ? std::optional(interval->high) : std::nullopt, high, name);
}

TEST(SigmaWithin, EachMethodAgreesWithR)
{
    struct Case {
        WithinMethod method;
        Subgrouping subgroups;
        double sigma;
    };
    // The 20 values split into five subgroups of 4, four of 5, or the listed sizes 3 + 5 + 4 + 2 +
    // 6 = 20. By hand for the first two rows: the 19 moving ranges sum to 5.7954, their mean
    // 0.305021 over d2(2) = 1.128379 gives 0.270318, and their median 0.3154 over 0.954 gives
    // 0.330608.
    const Case cases[] = {
        {WithinMethod::movingRange, {}, 0.270317869672},
        {WithinMethod::medianMovingRange, {}, 0.330607966457},
        {WithinMethod::pooled, {4, {}}, 0.257992031122},
        {WithinMethod::rBar, {4, {}}, 0.255446173375},
        {WithinMethod::sBar, {4, {}}, 0.254830765875},
        {WithinMethod::pooled, {5, {}}, 0.256061155823},
        {WithinMethod::rBar, {5, {}}, 0.253651342484},
        {WithinMethod::sBar, {5, {}}, 0.251570547733},
        {WithinMethod::pooled, {1, {3, 5, 4, 2, 6}}, 0.253451274024},
        {WithinMethod::rBar, {1, {3, 5, 4, 2, 6}}, 0.262303418644},
        {WithinMethod::sBar, {1, {3, 5, 4, 2, 6}}, 0.252398603706},
    };
    for (const Case& c : cases) {
        // No limits are given: the within sigma must come out without them.
        const CapabilityAnalysis a = capabilityAnalysis(sample, 0, {{}, c.subgroups, c.method, 95});
        expectFigure(a.sigmaWithin.value, c.sigma, withinMethodName(c.method).data());
        EXPECT_EQ(a.sigmaWithin.method, c.method);
    }
}

TEST(SigmaWithin, DefaultsSizesAndGuards)
{
    // An empty method in the request leaves the choice to withinMethodFor, which goes by the
    // subgroups alone: single values get the moving range, and larger subgroups the pooled sd.
    const auto method = [](Subgrouping s) { return withinMethodFor({{}, std::move(s), std::nullopt, 95}); };
    EXPECT_EQ(method({}), WithinMethod::movingRange);
    // A list of sizes that are all 1 counts as individual values, just like no subgrouping.
    EXPECT_EQ(method({1, {1, 1, 1}}), WithinMethod::movingRange);
    EXPECT_EQ(method({5, {}}), WithinMethod::pooled);
    EXPECT_EQ(method({1, {3, 5}}), WithinMethod::pooled);
    EXPECT_EQ(capabilityAnalysis(sample, 0, {{}, {5, {}}, {}, 95}).sigmaWithin.subgroupSize, 5u);
    // Subgroups of 3 and 17 have no common size to report, so the field stays empty, whereas equal
    // subgroups of 5 report 5.
    EXPECT_FALSE(capabilityAnalysis(sample, 0, {{}, {1, {3, 17}}, {}, 95}).sigmaWithin.subgroupSize);

    // 7 values in subgroups of 3: the last subgroup of one adds nothing to
    // the pooled sd, which is that of the first six in two subgroups.
    const std::vector<double> seven = {1, 2, 3, 5, 7, 9, 100};
    const std::vector<std::size_t> threes = {3, 3, 1};
    // Squared deviations are 2 for {1, 2, 3} and 8 for {5, 7, 9}, over 2 + 2 = 4 degrees of
    // freedom: sqrt(2.5) = 1.5811. The c4 divisor is taken at the degrees of freedom plus one,
    // hence 5, which gives about 1.6821.
    EXPECT_NEAR(*pooledSigma(seven, threes), std::sqrt((2 + 8) / 4.0) / c4Constant(5), 1e-15);
    // The ranges are 2 and 4. The lone 100 has no range and must be left out of the average too:
    // counting it as 0 would turn the mean of 3 into 2.
    EXPECT_NEAR(*rBarSigma(seven, threes), (2 + 4) / 2.0 / d2Constant(3), 1e-15);

    const std::vector<double> one = {4};
    const std::vector<std::size_t> ones = {1};
    // A single value has no neighbour, no range and no deviation to estimate from, so each of the
    // five methods returns nothing instead of a sigma of 0.
    EXPECT_FALSE(movingRangeSigma(one));
    EXPECT_FALSE(medianMovingRangeSigma(one));
    EXPECT_FALSE(pooledSigma(one, ones));
    EXPECT_FALSE(rBarSigma(one, ones));
    EXPECT_FALSE(sBarSigma(one, ones));
    // One value more than the d2 table covers, so the range method has to give up while the c4
    // route still works. The equal values make that sigma 0, and the last check asks only that a
    // result is present.
    const std::vector<double> wide(maxRangeSubgroup + 1, 1.0);
    const std::vector<std::size_t> all = {wide.size()};
    EXPECT_FALSE(rBarSigma(wide, all));  // no d2 tabled for it
    EXPECT_TRUE(sBarSigma(wide, all));
}

TEST(ControlChartConstants, AgreeWithTheIntegrals)
{
    struct Case {
        int n;
        double d2, d3, c4;
    };
    const Case cases[] = {
        {2, 1.1283791671, 0.85250246643, 0.797884560803},
        {5, 2.32592894728, 0.864081941176, 0.939985602987},
        {25, 3.93062921951, 0.708440591185, 0.989640375586},
        {50, 4.49814725878, 0.65214181898, 0.99491130467},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(d2Constant(c.n), c.d2, 1e-10) << c.n;
        EXPECT_NEAR(d3Constant(c.n), c.d3, 1e-9) << c.n;
        EXPECT_NEAR(c4Constant(c.n), c.c4, 1e-12) << c.n;
    }
    // Past the gamma functions' range, where R's lgamma difference keeps only
    // nine digits: the series 1 - 1/(4n) - 7/(32n^2) - 19/(128n^3).
    EXPECT_NEAR(c4Constant(1e6), 0.99999974999978125, 1e-16);
    // Outside its range a constant is 0, not an error, so code that divides by one has to test for
    // 0 first.
    EXPECT_EQ(d2Constant(1), 0);
    EXPECT_EQ(d2Constant(maxRangeSubgroup + 1), 0);
    EXPECT_EQ(c4Constant(1), 0);
}

// The printed tables (ASTM E2587, Montgomery appendix VI) give d2 to three
// decimals for subgroups of 2 to 25, and d3 and c4 as below.
TEST(ControlChartConstants, RoundToThePrintedTables)
{
    // The tolerances here are half a unit of the last printed decimal, which is what correct
    // rounding allows: 5e-4 for three decimals and 5e-5 for four.
    for (int n = 2; n <= 25; ++n)
        EXPECT_NEAR(d2Constant(n), controlChartFactors(n)->d2, 5e-4) << n;
    // Both arrays start at subgroup size 2, hence the index n - 2 below.
    const double d3[] = {0.853, 0.888, 0.880, 0.864, 0.848, 0.833, 0.820, 0.808, 0.797};
    const double c4[] = {0.7979, 0.8862, 0.9213, 0.9400, 0.9515, 0.9594, 0.9650, 0.9693, 0.9727};
    for (int n = 2; n <= 10; ++n) {
        EXPECT_NEAR(d3Constant(n), d3[n - 2], 5e-4) << n;
        EXPECT_NEAR(c4Constant(n), c4[n - 2], 5e-5) << n;
    }
}

TEST(SampleMoments, KeepTheDigitsOfALargeMean)
{
    // Nine consecutive whole numbers deviate from their mean by -4 to 4, so the squares sum to 60
    // and the sd is sqrt(60 / 8) = 2.7386. Squaring the raw values first would lose these digits
    // against sums near 2e15.
    std::vector<double> values;
    for (double x = 16000001; x <= 16000009; ++x)
        values.push_back(x);
    const SampleMoments m = sampleMoments(values);
    EXPECT_DOUBLE_EQ(m.mean, 16000005);
    EXPECT_NEAR(*m.sd, 2.73861278753, 1e-10);
    const std::vector<double> triple = {16777214, 16777215, 16777215};
    EXPECT_NEAR(*sampleMoments(triple).sd, std::sqrt(1 / 3.0), 1e-12);
    // One value has a mean but no sd, and an empty sample has a mean of 0. capabilityAnalysis
    // differs on the latter: it leaves the mean of an empty sample unset.
    EXPECT_FALSE(sampleMoments(std::vector<double>{3}).sd);
    EXPECT_EQ(sampleMoments({}).mean, 0);
}

TEST(CapabilityAnalysis, EveryFigureAgreesWithR)
{
    // Marks a figure that must be absent; expectFigure turns it into a check for an empty
    // optional.
    const double na = NAN;
    // The rows below are filled by position, so a new or moved member shifts every number after it
    // without a compile error where the types still match.
    struct Case {
        const char* label;
        CapabilityRequest request;
        double cp, cpl, cpu, cpk, pp, ppl, ppu, ppk, cpm, stability, zWithin, zOverall;
        double ppmWithinBelow, ppmWithinAbove, ppmOverallBelow, ppmOverallAbove;
        Interval cpI, cpkI, ppI, ppkI, cpmI;
        double cpkLower, ppkLower;
    };
    // First row by hand: cp = 1.6 / (6 * 0.270318) = 0.9865, cpl = 0.8202 / (3 * 0.270318) =
    // 1.0114, and cpk is the smaller side, 0.9616. Stability is the overall sd over the within
    // sigma, 0.252171 / 0.270318 = 0.9329. The cpm takes the target's distance to the nearer
    // limit, 0.7, over three times the root of the squared deviations from the target divided by n
    // - 1: 0.7 / (3 * 0.28071) = 0.8312.
    const Case cases[] = {
        {"two limits, mr, 95 %",
         {{9.4, 11.0, 10.1}, {}, {}, 95},
         0.986492927716,
         1.01140187414,
         0.961583981291,
         0.961583981291,
         1.05748341517,
         1.08418487141,
         1.03078195894,
         1.03078195894,
         0.83122252303,
         0.93286846258,
         2.7302348728,
         2.95471901336,
         1205.84996249,
         1958.61089763,
         571.863071275,
         992.9066127,
         {0.675415640918, 1.29717999737},
         {0.622740921004, 1.30042704158},
         {0.724020232231, 1.39052829997},
         {0.671961940663, 1.38960197722},
         {0.579945618973, 1.08213383777},
         0.677217920957,
         0.729650706967},
        {"subgroups of 5, pooled, 90 %",
         {{9.4, 11.0, 10.2}, {5, {}}, {}, 90},
         1.04141788242,
         1.06771368395,
         1.01512208089,
         1.01512208089,
         1.05748341517,
         1.08418487141,
         1.03078195894,
         1.03078195894,
         1.05393005614,
         0.984807768591,
         2.90407959453,
         2.95471901336,
         679.686914762,
         1161.98561822,
         571.863071275,
         992.9066127,
         {0.759931392946, 1.31173245785},
         {0.717802505823, 1.31244165595},
         {0.771654547398, 1.3319680243},
         {0.729650706967, 1.33191321091},
         {0.776302647311, 1.32078469173},
         0.78347206617,
         0.796162159903},
        {"lower limit only, 99 %",
         {{9.4, std::nullopt, 10.1}, {}, {}, 99},
         na,
         1.01140187414,
         na,
         1.01140187414,
         na,
         1.08418487141,
         na,
         1.08418487141,
         0.83122252303,
         0.93286846258,
         3.03420562242,
         3.25255461422,
         1205.84996249,
         na,
         571.863071275,
         na,
         {na, na},
         {0.54721724489, 1.47558650339},
         {na, na},
         {0.592150026809, 1.576219716},
         {0.512038455376, 1.16947883943},
         0.592175753865,
         0.639805962794},
        {"upper limit at the mean: negative, unclamped",
         {{std::nullopt, 10.2, 10.0}, {}, {}, 95},
         na,
         na,
         -0.0249089464248,
         -0.0249089464248,
         na,
         na,
         -0.0267014562331,
         -0.0267014562331,
         0.196906066347,
         0.93286846258,
         -0.0747268392745,
         -0.0801043686993,
         na,
         529783.973641,
         na,
         531922.875902,
         {na, na},
         {-0.171210554018, 0.121392661169},
         {na, na},
         {-0.173035022213, 0.119632109747},
         {0.142216350323, 0.25150056848},
         -0.147689125947,
         -0.149508456079},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The 2 missing values are only reported: n must stay 20 and no figure may change because
        // of them.
        const CapabilityAnalysis a = capabilityAnalysis(sample, 2, c.request);
        EXPECT_EQ(a.n, 20u);
        EXPECT_EQ(a.missing, 2u);
        // Mean and overall sd depend on neither limits nor subgroups, so one reference serves
        // every row.
        expectFigure(a.mean, 10.2202, "mean");
        expectFigure(a.sdOverall, 0.252171015489, "sd");
        expectFigure(a.cp, c.cp, "cp");
        expectFigure(a.cpl, c.cpl, "cpl");
        expectFigure(a.cpu, c.cpu, "cpu");
        expectFigure(a.cpk, c.cpk, "cpk");
        expectFigure(a.pp, c.pp, "pp");
        expectFigure(a.ppl, c.ppl, "ppl");
        expectFigure(a.ppu, c.ppu, "ppu");
        expectFigure(a.ppk, c.ppk, "ppk");
        expectFigure(a.cpm, c.cpm, "cpm");
        expectFigure(a.stability, c.stability, "stability");
        expectFigure(a.zBenchWithin, c.zWithin, "z_bench_within");
        expectFigure(a.zBenchOverall, c.zOverall, "z_bench_overall");
        expectFigure(a.ppmWithin.below, c.ppmWithinBelow, "ppm_within.below");
        expectFigure(a.ppmWithin.above, c.ppmWithinAbove, "ppm_within.above");
        expectFigure(a.ppmOverall.below, c.ppmOverallBelow, "ppm_overall.below");
        expectFigure(a.ppmOverall.above, c.ppmOverallAbove, "ppm_overall.above");
        // With one limit the other tail is NaN and a plain sum would be NaN too, so the total is
        // the tail that exists. With two limits they add up: 1205.85 + 1958.61 = 3164.46 in the
        // first row.
        expectFigure(a.ppmWithin.total,
                     std::isnan(c.ppmWithinBelow)   ? c.ppmWithinAbove
                     : std::isnan(c.ppmWithinAbove) ? c.ppmWithinBelow
                                                    : c.ppmWithinBelow + c.ppmWithinAbove,
                     "ppm_within.total");
        EXPECT_EQ(a.intervals.level, c.request.confidence);
        expectInterval(a.intervals.cp, c.cpI.low, c.cpI.high, "cp interval");
        expectInterval(a.intervals.cpk, c.cpkI.low, c.cpkI.high, "cpk interval");
        expectInterval(a.intervals.pp, c.ppI.low, c.ppI.high, "pp interval");
        expectInterval(a.intervals.ppk, c.ppkI.low, c.ppkI.high, "ppk interval");
        expectInterval(a.intervals.cpm, c.cpmI.low, c.cpmI.high, "cpm interval");
        // These are one-sided bounds, so they lie above the low end of the two-sided interval at
        // the same confidence: 0.6772 against 0.6227 in the first row.
        expectFigure(a.cpkLower, c.cpkLower, "cpk_lower");
        expectFigure(a.ppkLower, c.ppkLower, "ppk_lower");
    }
}

TEST(CapabilityAnalysis, ObservedPartsAndWhatIsLeftEmpty)
{
    // 2 of the 20 values below 9.9, 1 above 10.7.
    const CapabilityAnalysis a = capabilityAnalysis(sample, 0, {{9.9, 10.7, {}}, {}, {}, 95});
    // Observed parts are plain counts: 9.5530 and 9.8701 fall below 9.9, and 2 / 20 * 1e6 =
    // 100000; only 10.7628 exceeds 10.7, which gives 50000.
    EXPECT_DOUBLE_EQ(*a.ppmObserved.below, 100000);
    EXPECT_DOUBLE_EQ(*a.ppmObserved.above, 50000);
    EXPECT_DOUBLE_EQ(*a.ppmObserved.total, 150000);
    EXPECT_FALSE(a.cpm);  // no target
    EXPECT_FALSE(a.intervals.cpm);

    const CapabilityAnalysis none = capabilityAnalysis(sample, 0, {});
    EXPECT_FALSE(none.cpk || none.ppk || none.cpm || none.zBenchWithin || none.ppmObserved.total ||
                 none.ppmWithin.total || none.cpkLower);
    // Stability compares the two sigmas and needs no limits, so it remains when every index is
    // empty.
    EXPECT_TRUE(none.stability);

    // A constant sample: no sigma to divide by, so no index at all.
    const std::vector<double> flat(30, 5.0);
    const CapabilityAnalysis f = capabilityAnalysis(flat, 0, {{4, 6, 5}, {}, {}, 95});
    EXPECT_FALSE(f.cp || f.cpk || f.pp || f.ppk || f.stability || f.zBenchOverall || f.cpm || f.intervals.cpk);
    // Counting needs no sigma, so the observed share is still a real 0 where the indices are
    // empty.
    EXPECT_DOUBLE_EQ(*f.ppmObserved.total, 0);

    // With no values there is nothing to take a share of, so even the observed parts are unset.
    const CapabilityAnalysis empty = capabilityAnalysis({}, 3, {{4, 6, 5}, {}, {}, 95});
    EXPECT_EQ(empty.n, 0u);
    EXPECT_FALSE(empty.mean || empty.sdOverall || empty.ppmObserved.total);
}

TEST(CapabilityFigures, GuardsOfTheSingleRoutines)
{
    // Far inside the limits the tails underflow: Z.bench is the nearer z.
    EXPECT_DOUBLE_EQ(*zBench(0, 1, {-50, 40, {}}), 40);
    EXPECT_FALSE(zBench(0, 1, {5, -5, {}}));  // crossed limits leave nothing within
    // With a sigma of 0 there is no z to compute, even though the mean lies within the limits.
    EXPECT_FALSE(zBench(0, 0, {-1, 1, {}}));
    EXPECT_FALSE(cpkLowerBound(1, 1, 95));
    EXPECT_FALSE(cpmInterval(1, 1, 0, 1, 0, 95));
    EXPECT_FALSE(cpmInterval(1, 10, 0, 0, 0, 95));
    // An unknown name gives nothing, and every method's name must lead back to that same method.
    EXPECT_FALSE(withinMethodNamed("range"));
    for (const WithinMethod m : {WithinMethod::movingRange, WithinMethod::medianMovingRange, WithinMethod::pooled,
                                 WithinMethod::rBar, WithinMethod::sBar})
        EXPECT_EQ(withinMethodNamed(withinMethodName(m)), m);
}

}  // namespace
}  // namespace zyl
