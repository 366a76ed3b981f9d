/*
 * Checks the formulas on single values first, then on a whole datafile. The single-value cases
 * come from a table in which an empty result stands for a number that does not exist or does not
 * fit a float. The datafile cases fill datasets in place, transform them, and compare the values,
 * the returned flag and the statistics left behind.
 */
#include "datafile/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace zyl {
namespace {

struct TransformCase {
    int transformation;
    double m, b;
    float x;
    std::optional<float> y;
};

class TransformValueTest : public testing::TestWithParam<TransformCase> {};

TEST_P(TransformValueTest, ResultOrNoFiniteSinglePrecisionNumber)
{
    const TransformCase& c = GetParam();
    EXPECT_EQ(transformValue(c.transformation, c.x, c.m, c.b), c.y)
        << "transformation " << c.transformation << " of " << c.x;
}

// Transformation 1 gives m * x + b and 2 raises x to the power m. 1e30 * 1e30 fits a double but
// not a float, so it has no result, while exp(-200) merely sinks to 0 and counts as one.
INSTANTIATE_TEST_SUITE_P(
    Formulas, TransformValueTest,
    testing::Values(TransformCase{1, 2, 1, 1, 3.0f}, TransformCase{1, 2, 1, 3, 7.0f}, TransformCase{1, 0, 0, 5, 0.0f},
                    TransformCase{1, 1e30, 0, 1e30f, std::nullopt}, TransformCase{2, 0.5, 0, 9, 3.0f},
                    TransformCase{2, 0.5, 0, -4, std::nullopt}, TransformCase{2, 2, 0, -3, 9.0f},
                    TransformCase{2, -1, 0, 0, std::nullopt}, TransformCase{3, 0, 0, 0, std::nullopt},
                    TransformCase{3, 0, 0, -1, std::nullopt}, TransformCase{3, 0, 0, 1, 0.0f},
                    TransformCase{4, 0, 0, 1000, 3.0f}, TransformCase{4, 0, 0, 0, std::nullopt},
                    TransformCase{5, 0, 0, 0, 1.0f}, TransformCase{5, 0, 0, 1, static_cast<float>(std::exp(1.0))},
                    TransformCase{5, 0, 0, 100, std::nullopt}, TransformCase{5, 0, 0, -200, 0.0f}));

std::vector<float> valuesOf(const Dataset& d)
{
    // Slot 0 is skipped, as the values lie in slots 1 to count.
    return std::vector<float>(d.values.begin() + 1, d.values.begin() + 1 + d.count);
}

void fill(Dataset& d, const std::vector<float>& values)
{
    d.count = static_cast<int>(values.size());
    for (int i = 1; i <= d.count; ++i)
        d.value(i) = values[i - 1];
}

TEST(TransformDatafile, FrequenciesStayAndStatisticsAreCleared)
{
    auto datafile = std::make_unique<Datafile>();
    // This legend makes dataset 2 a frequency dataset of value and count pairs: 10 and 20 are
    // doubled, the counts 2 and 3 stay.
    datafile->text(line::legend1 + 1) = "%CLASSES";
    fill(datafile->dataset(1), {1, 2, 3});
    fill(datafile->dataset(2), {10, 2, 20, 3});
    datafile->dataset(1).sum = 6;
    datafile->dataset(1).minimum = 1;
    EXPECT_TRUE(transformDatafile(*datafile, 1, 2, 0));
    EXPECT_EQ(valuesOf(datafile->dataset(1)), (std::vector<float>{2, 4, 6}));
    EXPECT_EQ(valuesOf(datafile->dataset(2)), (std::vector<float>{20, 2, 40, 3}));
    EXPECT_EQ(datafile->dataset(1).sum, 0);
    EXPECT_EQ(datafile->dataset(1).minimum, 1e35f);
    EXPECT_EQ(datafile->dataset(1).maximum, -1e35f);
}

TEST(TransformDatafile, AFailedValueStaysAndTheRestIsStillTransformed)
{
    auto datafile = std::make_unique<Datafile>();
    fill(datafile->dataset(1), {4, -4, 9});
    fill(datafile->dataset(3), {16});
    // The power 0.5 has no real result for -4, which makes the return value false without stopping
    // the later values or datasets.
    EXPECT_FALSE(transformDatafile(*datafile, 2, 0.5, 0));
    EXPECT_EQ(valuesOf(datafile->dataset(1)), (std::vector<float>{2, -4, 3}));
    EXPECT_EQ(valuesOf(datafile->dataset(3)), (std::vector<float>{4}));
}

}  // namespace
}  // namespace zyl
