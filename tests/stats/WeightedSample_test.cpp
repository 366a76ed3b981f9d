// A dataset as weighted values: raw values weigh 1, a frequency dataset's
// mid-points their frequencies; expanded, each class is repeated its rounded
// frequency times.
#include <gtest/gtest.h>

#include "stats/WeightedSample.h"

namespace zyl {
namespace {

Datafile withDataset(const std::string& legend, const std::vector<float>& stored)
{
    Datafile datafile;
    datafile.text(line::legend1) = legend;
    Dataset& d = datafile.dataset(1);
    d.count = static_cast<int>(stored.size());
    for (std::size_t i = 0; i < stored.size(); ++i)
        d.values[i + 1] = stored[i];
    return datafile;
}

TEST(WeightedSample, RawAndFrequencyDatasets)
{
    const auto raw = weightedSample(withDataset("A", {3, 1, 2}), 1);
    ASSERT_EQ(raw.size(), 3u);
    EXPECT_EQ(raw[0].value, 3);
    EXPECT_EQ(raw[2].weight, 1);

    const auto classes = weightedSample(withDataset("%F", {10, 2, 20, 0, 30, 2.5f, 40, -1}), 1);
    ASSERT_EQ(classes.size(), 4u);
    EXPECT_EQ(classes[1].value, 20);
    EXPECT_EQ(classes[2].weight, 2.5);
    // 2.5 rounds to 2 (halves to even); empty and negative classes give nothing.
    EXPECT_EQ(*expandedSample(classes), (std::vector<double>{10, 10, 30, 30}));
}

TEST(WeightedSample, ExpansionRefusesMillionsOfValues)
{
    EXPECT_FALSE(expandedSample({{1, 6e5}, {2, 6e5}}));
    EXPECT_FALSE(expandedSample({{1, 1e30f}}));
    EXPECT_EQ(expandedSample({{1, 1e6}})->size(), 1000000u);
}

}  // namespace
}  // namespace zyl
