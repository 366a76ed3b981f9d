// Plotted points and the fitted normal line of raw and frequency datasets.
// Expected figures: python statistics.fmean/stdev on the single-precision
// values, and the least-squares slope evaluated by hand with the quantiles
// of the approximation.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>

#include "stats/NormalModel.h"

namespace zyl {
namespace {

// Each test fills datasets of one Datafile, turns them into points with plotPoints and hands those
// points to fitDataset, so the points must be taken after the last change to the dataset or its
// scale. Googletest builds a new fixture for each test, so datasets and the scale text do not
// carry over between tests, only between steps of one test.
class FitTest : public testing::Test {
protected:
    Datafile datafile;

    FitTest() { datafile.text(line::scaleType) = "LIN"; }
    ScaleType scaleType() const { return scaleTypeOf(datafile.text(line::scaleType)); }

    // Overwrites the values from position 1 and leaves line k + 7 alone, so a dataset that
    // setClasses has marked in the same test would keep its mark.
    void setRaw(int k, std::initializer_list<float> values)
    {
        Dataset& d = datafile.dataset(k);
        d.count = 0;
        for (float v : values)
            d.value(++d.count) = v;
    }
    void setClasses(int k, std::initializer_list<std::pair<float, float>> classes)
    {
        datafile.text(k + 7) = "%CLASSES";
        Dataset& d = datafile.dataset(k);
        // Both sums restart from zero because a test may refill the same dataset; otherwise the
        // new classes would be added to the old ones.
        d.count = 0;
        d.totalFrequency = 0;
        for (auto [mid, frequency] : classes) {
            // Mid-point and frequency alternate, so count is twice the number of classes: three
            // classes give 6.
            d.value(++d.count) = mid;
            d.value(++d.count) = frequency;
            d.totalFrequency += frequency;
        }
    }
};

TEST_F(FitTest, RawPointsAreTheSortedValuesWithBlomQuantiles)
{
    setRaw(1, {3, 1, 4, 2});
    const std::vector<PlotPoint> points = plotPoints(datafile, 1);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(datafile.dataset(1).value(1), 3);  // the dataset keeps its order
    const double z[] = {-1.0470589873, -0.2970434200, 0.2970434200, 1.0470589873};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(points[static_cast<std::size_t>(i - 1)].value, static_cast<float>(i));
        EXPECT_NEAR(points[static_cast<std::size_t>(i - 1)].z, z[i - 1], 1e-9);
    }
}

// Datasets plotted together share the quantiles: each gets those of its
// own size, whatever size came before it.
TEST_F(FitTest, SharedQuantilesFollowEachDatasetsSize)
{
    setRaw(1, {3, 1, 4, 2});
    setRaw(2, {8, 6, 7, 5});
    setRaw(3, {9, 10, 11});
    setRaw(4, {1, 2, 3, 4});
    BlomQuantiles quantiles;
    // The sizes run 4, 4, 3, 4, 3, which covers a repeated size as well as a change in both
    // directions.
    for (int k : {1, 2, 3, 4, 3}) {
        const std::vector<PlotPoint> shared = plotPoints(datafile, k, quantiles);
        const std::vector<PlotPoint> alone = plotPoints(datafile, k);
        ASSERT_EQ(shared.size(), alone.size()) << k;
        // Exact equality is intended: sharing may save work but must not alter a single bit of a
        // quantile.
        for (std::size_t i = 0; i < shared.size(); ++i)
            EXPECT_EQ(shared[i].z, alone[i].z) << k << " " << i;
    }
    EXPECT_TRUE(quantiles.of(0).empty());
}

TEST_F(FitTest, OneRawValueGivesOnePointAndNoLine)
{
    setRaw(1, {7});
    const std::vector<PlotPoint> points = plotPoints(datafile, 1);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_NEAR(points[0].z, normalQuantile(0.5), 1e-15);  // p = 0.625 / 1.25
    // A sample deviation divides by n - 1, which is 0 here, so the fit has to be declined and its
    // figures left at zero.
    const NormalFit fit = fitDataset(datafile, 1, points, scaleType(), false, 3).fit;
    EXPECT_FALSE(fit.fitted);
    EXPECT_EQ(fit.mean, 0);
    EXPECT_EQ(fit.sigma, 0);
    EXPECT_EQ(fit.lowEnd, 0);
}

TEST_F(FitTest, RawFitIsMeanAndSampleDeviation)
{
    setRaw(1, {4.1f, 5.3f, 4.8f, 5.0f, 4.6f});
    const std::vector<PlotPoint> points = plotPoints(datafile, 1);
    const NormalFit fit = fitDataset(datafile, 1, points, scaleType(), false, 3).fit;
    ASSERT_TRUE(fit.fitted);
    // The squared deviations add up to 0.812; divided by 4 that is 0.203, whose root is 0.45056.
    EXPECT_NEAR(fit.mean, 4.7600000381, 1e-9);
    EXPECT_NEAR(fit.sigma, 0.4505553178, 1e-9);
    EXPECT_NEAR(fit.lowEnd, 4.7600000381 - 3 * 0.4505553178, 1e-8);
    EXPECT_NEAR(fit.highEnd, 4.7600000381 + 3 * 0.4505553178, 1e-8);

    // The flag divides sigma by c4, giving about 0.4793, and the last argument sets how many
    // sigmas the line extends to either side of the mean.
    const NormalFit corrected = fitDataset(datafile, 1, points, scaleType(), true, 4).fit;
    EXPECT_NEAR(corrected.sigma, 0.4505553178 / 0.9399856, 1e-7);  // c4(5)
    EXPECT_NEAR(corrected.highEnd, corrected.mean + 4 * corrected.sigma, 1e-12);
}

TEST_F(FitTest, EqualRawValuesGiveSigmaZeroNotNaN)
{
    // 0.1 has no exact binary form, so rounding in the sums could leave a variance just below
    // zero, whose root would be NaN.
    setRaw(1, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
    const NormalFit fit = fitDataset(datafile, 1, plotPoints(datafile, 1), scaleType(), false, 3).fit;
    ASSERT_TRUE(fit.fitted);
    EXPECT_EQ(fit.sigma, 0);
    EXPECT_NEAR(fit.mean, 0.1f, 1e-9);
}

TEST_F(FitTest, FrequencyPositionsAreMiddlesOfCumulativeSteps)
{
    setClasses(2, {{10, 5}, {20, 10}, {30, 5}});
    const std::vector<PlotPoint> points = plotPoints(datafile, 2);
    ASSERT_EQ(points.size(), 3u);
    // With a total of 20, the middles are 2.5 / 20, (5 + 5) / 20 and (15 + 2.5) / 20.
    const double p[] = {0.125, 0.5, 0.875};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(points[i].value, 10.0f * static_cast<float>(i + 1));
        EXPECT_NEAR(points[i].z, normalQuantile(p[i]), 1e-12);
    }
}

TEST_F(FitTest, FrequencyFitReturnsThePlotEstimates)
{
    setClasses(2, {{10, 5}, {20, 10}, {30, 5}});
    const double average = datafile.dataset(2).average;
    const DatasetLine line = fitDataset(datafile, 2, plotPoints(datafile, 2), scaleType(), false, 3);
    const NormalFit& fit = line.fit;
    ASSERT_TRUE(fit.fitted);
    // The outer points lie 10 from the centre at z = -1.14855 and 1.14855, so sigma is 10 /
    // 1.14855. The mean is a hair above 20 because the quantile of 0.5 is slightly negative.
    EXPECT_NEAR(fit.sigma, 8.7066403, 1e-5);
    EXPECT_NEAR(fit.mean, 20.0000099, 1e-5);
    EXPECT_NEAR(fit.lowEnd, -6.1199111, 1e-4);
    EXPECT_NEAR(fit.highEnd, 46.1199310, 1e-4);
    ASSERT_TRUE(line.estimates);
    EXPECT_NEAR(line.estimates->variance, 75.8055862, 1e-3);
    EXPECT_NEAR(line.estimates->average, 20.0000099, 1e-5);
    EXPECT_EQ(datafile.dataset(2).average, average);  // the dataset as it was
}

TEST_F(FitTest, LeadingEmptyClassIsLeftOut)
{
    setClasses(2, {{5, 0}, {10, 5}, {20, 10}, {30, 5}, {40, 0}});
    const std::vector<PlotPoint> points = plotPoints(datafile, 2);
    ASSERT_EQ(points.size(), 3u);  // p = 0 and p = 1 give no point
    EXPECT_EQ(points.front().value, 10);
    EXPECT_EQ(points.back().value, 30);
    const NormalFit fit = fitDataset(datafile, 2, points, scaleType(), false, 3).fit;
    // Empty classes add nothing to the total of 20, so the remaining positions are still 0.125,
    // 0.5 and 0.875.
    EXPECT_NEAR(fit.sigma, 8.7066403, 1e-5);  // as without the empty classes
}

TEST_F(FitTest, FrequencyFitOnLogScale)
{
    datafile.text(line::scaleType) = "LOG";
    setClasses(3, {{10, 5}, {20, 10}, {30, 5}});
    const DatasetLine line = fitDataset(datafile, 3, plotPoints(datafile, 3), scaleType(), false, 3);
    const NormalFit& fit = line.fit;
    ASSERT_TRUE(fit.fitted);
    // This is the plain mean of ln 10, ln 20 and ln 30; weighting by frequency would give 2.9238.
    EXPECT_NEAR(fit.mean, 2.8998388, 1e-5);  // in logarithms
    // Sigma is the inverse slope of z over ln value: 0.61727 / 1.26181. Regressing ln value on z
    // instead would give 0.4783, a difference that the evenly spaced linear case cannot show.
    EXPECT_NEAR(fit.sigma, 0.4891928, 1e-6);
    EXPECT_NEAR(fit.lowEnd, 1.4322605, 1e-5);
    EXPECT_NEAR(fit.highEnd, 4.3674171, 1e-5);
    ASSERT_TRUE(line.estimates);
    EXPECT_NEAR(line.estimates->average, std::exp(fit.mean), 1e-9);  // data units
    EXPECT_NEAR(line.estimates->variance, 0.2393096, 1e-5);          // plot units
}

TEST_F(FitTest, FrequencyFitWithC4UsesTheRoundedTotal)
{
    setClasses(1, {{10, 2.5f}, {20, 5}, {30, 2.5f}});  // F = 10
    const NormalFit plain = fitDataset(datafile, 1, plotPoints(datafile, 1), scaleType(), false, 3).fit;
    const NormalFit corrected = fitDataset(datafile, 1, plotPoints(datafile, 1), scaleType(), true, 3).fit;
    EXPECT_NEAR(corrected.sigma, plain.sigma / 0.9726593, 1e-5);  // c4(10)
    EXPECT_NEAR(corrected.mean, plain.mean, 1e-12);               // the centre is taken from the slope
}

TEST_F(FitTest, FrequencyDatasetsWithoutASlopeAreNotFitted)
{
    struct Case {
        const char* what;
        std::initializer_list<std::pair<float, float>> classes;
    };
    // The first two cases leave a single point at p = 0.5, the third has points but no spread in
    // value, and the last has a total of 0 to divide by.
    const Case cases[] = {
        {"one counted class", {{5, 0}, {10, 4}, {20, 0}}},
        {"one class", {{10, 4}}},
        {"equal mid-points", {{0.1f, 3}, {0.1f, 4}, {0.1f, 2}}},
        {"no frequencies", {{1, 0}, {2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setClasses(4, c.classes);
        const DatasetLine line = fitDataset(datafile, 4, plotPoints(datafile, 4), scaleType(), true, 3);
        EXPECT_FALSE(line.fit.fitted);
        EXPECT_EQ(line.fit.sigma, 0);
        EXPECT_FALSE(line.estimates);
    }
}

TEST(LineOutsideScale, AndThePeakHeight)
{
    // The ends 2 and 8 are the mean 5 with three sigmas of 1 to either side.
    NormalFit fit{5, 1, 2, 8, true};
    EXPECT_FALSE(lineOutsideScale(fit, 0, 10));
    EXPECT_FALSE(lineOutsideScale(fit, 8, 10));  // touching counts as inside
    EXPECT_TRUE(lineOutsideScale(fit, 8.5, 10));
    EXPECT_TRUE(lineOutsideScale(fit, -3, 1.9));

    // The peak is a running maximum that each call may raise, so it has to start at 0.
    float peak = 0;
    updatePeakHeight(peak, fit, 0, 10);
    EXPECT_NEAR(peak, 1 / std::sqrt(6.2831853), 1e-7);
    updatePeakHeight(peak, NormalFit{5, 4, -7, 17, true}, 0, 10);  // lower peak: kept
    EXPECT_NEAR(peak, 1 / std::sqrt(6.2831853), 1e-7);
    // Its height of about 0.798 would beat 0.399, but the line ends at 5.75, below the scale's
    // start at 6.
    updatePeakHeight(peak, NormalFit{5, 0.25, 4.25, 5.75, true}, 6, 10);  // outside: ignored
    EXPECT_NEAR(peak, 1 / std::sqrt(6.2831853), 1e-7);
    // The height formula divides by the root of sigma, so sigma 0 would otherwise give an infinite
    // peak.
    updatePeakHeight(peak, NormalFit{5, 0, 5, 5, true}, 0, 10);  // no curve for sigma 0
    EXPECT_NEAR(peak, 1 / std::sqrt(6.2831853), 1e-7);
}

}  // namespace
}  // namespace zyl
