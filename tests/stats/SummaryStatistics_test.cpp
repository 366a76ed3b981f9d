/*
 * Exercises dataset statistics in the order they must be built: start, accumulate raw values or
 * value and frequency pairs, finish, and then derive standard deviations for a whole Datafile.
 * Finishing yields the average and a variance divided by n, while withStandardDeviations divides
 * by n - 1 and can also correct by c4. The rest covers the Failure codes for zero and oversized
 * frequencies, the rounding of counts, and the c4 table.
 */
#include "datafile/DatasetSums.h"
#include "stats/SummaryStatistics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Failure.h"

namespace zyl {
namespace {

// Follows the required order: the count is set before finishing, and values are stored from index
// 1, not 0. The false passed at the end marks the dataset as raw.
Dataset rawDataset(std::initializer_list<float> values)
{
    Dataset d;
    startDatasetStatistics(d);
    d.count = static_cast<int>(values.size());
    int i = 0;
    for (float v : values) {
        d.value(++i) = v;
        accumulateValue(d, v);
    }
    finishDatasetStatistics(d, false);
    return d;
}

TEST(SummaryStatistics, RawDatasetOneToFive)
{
    Datafile file;
    file.dataset(1) = rawDataset({1, 2, 3, 4, 5});
    // The checks read d after file has been reassigned, so they rely on the assignment keeping
    // dataset 1 in place.
    const Dataset& d = file.dataset(1);
    EXPECT_DOUBLE_EQ(d.average, 3);
    EXPECT_DOUBLE_EQ(d.variance, 2);
    EXPECT_EQ(d.minimum, 1);
    EXPECT_EQ(d.maximum, 5);
    EXPECT_EQ(d.totalFrequency, 0);

    file = withStandardDeviations(file, false);
    // The squared deviations sum to 10: the variance above is 10 / 5 = 2, but this is sqrt(10 / 4)
    // = 1.5811. With the correction it is divided by c4(5) = 0.9399856, giving 1.682088.
    EXPECT_NEAR(d.standardDeviation, 1.5811388, 1e-7);
    file = withStandardDeviations(file, true);
    EXPECT_NEAR(d.standardDeviation, 1.682088, 1e-6);
}

TEST(SummaryStatistics, NumbersSharingTheirLeadingDigitsKeepTheirSpread)
{
    // Sum of squares / n - average^2 gives 0.6124 for these; the variance is
    // 2/9 and the standard deviation sqrt(1/3).
    Datafile file;
    file.dataset(1) = rawDataset({16777214, 16777215, 16777215});
    file = withStandardDeviations(file, false);
    EXPECT_NEAR(file.dataset(1).standardDeviation, std::sqrt(1 / 3.0), 1e-12);

    Dataset classes;
    startDatasetStatistics(classes);
    // The count is of stored numbers, not classes: two pairs make 4, although the frequencies
    // total 3.
    classes.count = 4;
    accumulatePair(classes, 16777214, 1);
    accumulatePair(classes, 16777215, 2);
    finishDatasetStatistics(classes, true);
    EXPECT_NEAR(classes.variance, 2 / 9.0, 1e-12);
}

TEST(SummaryStatistics, FrequencyDatasetUsesTheTotalFrequency)
{
    Dataset d;
    startDatasetStatistics(d);
    d.count = 4;
    accumulatePair(d, 10, 2);
    accumulatePair(d, 20, 2);
    finishDatasetStatistics(d, true);
    EXPECT_EQ(d.totalFrequency, 4);
    EXPECT_DOUBLE_EQ(d.average, 15);
    EXPECT_DOUBLE_EQ(d.variance, 25);
    EXPECT_EQ(d.minimum, 10);
    EXPECT_EQ(d.maximum, 20);
}

TEST(SummaryStatistics, SmallAndEmptyDatasets)
{
    Datafile file;
    file.dataset(1) = rawDataset({});
    file.dataset(2) = rawDataset({7.5f});
    EXPECT_EQ(file.dataset(1).average, 0);
    // With nothing accumulated the starting extremes remain, so the minimum is above the maximum.
    EXPECT_EQ(file.dataset(1).minimum, 1e35f);
    EXPECT_EQ(file.dataset(1).maximum, -1e35f);
    EXPECT_EQ(file.dataset(2).average, 7.5);
    EXPECT_EQ(file.dataset(2).variance, 0);

    // A frequency dataset of one number has no complete pair.
    Dataset single;
    startDatasetStatistics(single);
    single.count = 1;
    // Nothing was accumulated, yet this must not raise the division by zero that two numbers with
    // a frequency of 0 do.
    finishDatasetStatistics(single, true);
    EXPECT_EQ(single.average, 0);

    file.dataset(1).standardDeviation = -1;
    file = withStandardDeviations(file, true);
    EXPECT_EQ(file.dataset(1).standardDeviation, -1);  // untouched: count 0
}

TEST(SummaryStatistics, EqualValuesNeverGiveANegativeVariance)
{
    Datafile file;
    file.dataset(1) = rawDataset({0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
    // 0.1f has no exact binary value, so rounding could push the variance just below 0, and its
    // square root would then be NaN.
    EXPECT_GE(file.dataset(1).variance, 0);
    file = withStandardDeviations(file, true);
    EXPECT_FALSE(std::isnan(file.dataset(1).standardDeviation));
}

TEST(SummaryStatistics, FrequenciesSummingToZeroAreADivisionByZero)
{
    Dataset d;
    startDatasetStatistics(d);
    d.count = 2;
    accumulatePair(d, 10, 0);
    try {
        finishDatasetStatistics(d, true);
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.code(), FailureCode::DivisionByZero);
    }
}

TEST(SummaryStatistics, ATotalFrequencyBeyondSinglePrecisionIsAnOverflow)
{
    Dataset d;
    startDatasetStatistics(d);
    // One frequency of 3e38 still fits a float, whose limit is about 3.4e38; the second makes 6e38
    // and must throw while accumulating, before any finish.
    accumulatePair(d, 1, 3e38f);
    try {
        accumulatePair(d, 2, 3e38f);
        FAIL();
    } catch (const Failure& f) {
        EXPECT_EQ(f.code(), FailureCode::Overflow);
    }
}

// Counts as whole numbers: halves to even, and what no int holds is an
// overflow, never an undefined conversion.
TEST(SummaryStatistics, RoundedCountsStayWithinTheIntegers)
{
    EXPECT_EQ(roundedCount(2.5), 2);
    EXPECT_EQ(roundedCount(3.5), 4);
    EXPECT_EQ(roundedCount(-2.5), -2);
    EXPECT_EQ(roundedCount(2147483647.0), 2147483647);
    // The first two lie one step outside the int range at either end; NaN must be refused as well.
    for (const double beyond : {2147483648.0, -2147483649.0, 3e9, -5e9, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        try {
            roundedCount(beyond);
            // Does not return, so the remaining values are still tried.
            ADD_FAILURE() << beyond;
        } catch (const Failure& f) {
            EXPECT_EQ(f.code(), FailureCode::Overflow) << beyond;
        }
    }
}

struct C4Case {
    int n;
    float c4;
};

class C4FactorTest : public testing::TestWithParam<C4Case> {};

TEST_P(C4FactorTest, MatchesTheTable)
{
    // Near 1 a float steps by about 6e-8, so this allows two or so steps.
    EXPECT_NEAR(c4Factor(GetParam().n), GetParam().c4, 1.5e-7f) << "n = " << GetParam().n;
}

// Sizes below 2 give 0 and sizes above 5000 give 1. The pairs of neighbours sit where the values
// could jump, and 750 lies on the straight line between its neighbours here: (0.9994991 +
// 0.9997498) / 2 = 0.99962445.
INSTANTIATE_TEST_SUITE_P(Cases, C4FactorTest,
                         testing::Values(C4Case{-3, 0}, C4Case{0, 0}, C4Case{1, 0}, C4Case{2, 0.7978846f},
                                         C4Case{3, 0.8862270f}, C4Case{4, 0.9213178f}, C4Case{5, 0.9399856f},
                                         C4Case{6, 0.9515328f}, C4Case{499, 0.9994981f}, C4Case{500, 0.9994991f},
                                         C4Case{750, 0.99962445f}, C4Case{1000, 0.9997498f}, C4Case{1001, 0.99975f},
                                         C4Case{2000, 0.9998749f}, C4Case{2001, 0.9998749f}, C4Case{5000, 0.99995f},
                                         C4Case{5001, 1}, C4Case{32767, 1}));

TEST(C4Factor, IsStoredAtSinglePrecisionAndRisesTowardsOne)
{
    EXPECT_EQ(c4Factor(2), static_cast<float>(std::sqrt(2 / 3.141592654)));
    float previous = 0;
    for (int n = 2; n <= 5001; ++n) {
        const float c4 = c4Factor(n);
        // Equality is allowed because neighbouring sizes can round to the same float.
        EXPECT_GE(c4, previous) << n;
        EXPECT_LE(c4, 1.0f) << n;
        previous = c4;
    }
}

}  // namespace
}  // namespace zyl
