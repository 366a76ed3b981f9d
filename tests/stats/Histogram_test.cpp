// Histogram cells: their number, the counting of raw and frequency datasets
// in stored order, and the bars in plot coordinates. Expected counts by hand
// from the cell edges in data units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <utility>

#include "stats/Histogram.h"

namespace zyl {
namespace {

Dataset rawDataset(std::initializer_list<float> values)
{
    Dataset d;
    for (float v : values) {
        d.value(++d.count) = v;
        d.minimum = std::min(d.minimum, v);
        d.maximum = std::max(d.maximum, v);
    }
    return d;
}

Dataset frequencyDataset(std::initializer_list<std::pair<float, float>> classes)
{
    Dataset d;
    for (auto [mid, frequency] : classes) {
        d.value(++d.count) = mid;
        d.value(++d.count) = frequency;
        d.minimum = std::min(d.minimum, mid);
        d.maximum = std::max(d.maximum, mid);
        d.totalFrequency += frequency;
    }
    return d;
}

ValueAxis linearAxis(float scaleMin, float scaleMax)
{
    return {420 / (scaleMax - scaleMin), scaleMin, ScaleType::linear};
}

float sumOfCounts(const HistogramCells& h) { return std::accumulate(h.counts.begin() + 1, h.counts.end(), 0.0f); }

TEST(HistogramCellCount, ByCount)
{
    struct Case {
        int count, cells;
    };
    const Case cases[] = {{0, 0},    {1, 0},    {3, 0},    {4, 2},    {8, 2},    {9, 4},    {15, 4},   {16, 5},
                          {24, 5},   {25, 6},   {35, 6},   {36, 8},   {48, 8},   {49, 10},  {63, 10},  {64, 11},
                          {80, 11},  {81, 12},  {99, 12},  {100, 14}, {120, 14}, {121, 16}, {143, 16}, {144, 17},
                          {168, 17}, {169, 18}, {195, 18}, {196, 20}, {2000, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(histogramCellCount(c.count), c.cells);
    }
}

TEST(CountHistogram, NineRawValuesWithTheMaximumInTheLastCell)
{
    const Dataset d = rawDataset({1, 2, 3, 4, 5, 6, 7, 8, 9});
    const HistogramCells h = countHistogram(d, false, linearAxis(0, 10));
    ASSERT_EQ(h.cells, 4);
    EXPECT_FLOAT_EQ(h.x0, 142);
    EXPECT_FLOAT_EQ(h.x1, 478);
    EXPECT_FLOAT_EQ(h.width, 84);
    // Cells [1, 3), [3, 5), [5, 7), [7, 9] - the maximum 9 on the upper edge.
    EXPECT_EQ(h.counts[1], 2);
    EXPECT_EQ(h.counts[2], 2);
    EXPECT_EQ(h.counts[3], 2);
    EXPECT_EQ(h.counts[4], 3);
    EXPECT_EQ(h.counts[5], 0);
    EXPECT_EQ(h.maxCount, 3);
}

TEST(CountHistogram, TwelveClassesWeighByFrequency)
{
    // count 24: 5 cells over mid-points 1 to 12 on a scale 0 to 13, each
    // 2.2 wide: edges 1, 3.2, 5.4, 7.6, 9.8, 12.
    const Dataset d = frequencyDataset(
        {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}});
    const HistogramCells h = countHistogram(d, true, linearAxis(0, 13));
    ASSERT_EQ(h.cells, 5);
    const float expected[] = {0, 6, 9, 13, 17, 33};
    for (int j = 1; j <= 5; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(h.counts[static_cast<std::size_t>(j)], expected[j]);
    }
    EXPECT_EQ(h.maxCount, 33);
}

TEST(CountHistogram, LogScaleCellsAreEqualOnThePlot)
{
    // Values 1 .. 1000 on a log scale 1 to 1000: cells of equal width in
    // logarithms, edges 1, 10^0.75, 10^1.5, 10^2.25, 1000.
    const Dataset d = rawDataset({1, 2, 5, 6, 20, 40, 100, 170, 200, 1000});
    const ValueAxis axis{static_cast<float>(420 / std::log(1000.0)), 0, ScaleType::logarithm};
    const HistogramCells h = countHistogram(d, false, axis);
    ASSERT_EQ(h.cells, 4);
    EXPECT_EQ(h.counts[1], 3);  // 1, 2, 5 below 5.62
    EXPECT_EQ(h.counts[2], 2);  // 6, 20 below 31.6
    EXPECT_EQ(h.counts[3], 3);  // 40, 100, 170 below 177.8
    EXPECT_EQ(h.counts[4], 2);  // 200 and the maximum 1000
}

TEST(CountHistogram, FewerThanFourNumbersGiveNoHistogram)
{
    const Dataset d = rawDataset({1, 2, 3});
    const HistogramCells h = countHistogram(d, false, linearAxis(0, 10));
    EXPECT_EQ(h.cells, 0);
    EXPECT_TRUE(histogramBars(h, 920).empty());
}

TEST(CountHistogram, CountingStopsAtTheLastCell)
{
    // Mid-points out of order: 9, the maximum, moves the count to the last
    // cell, where the smaller mid-points after it are counted too. Nothing
    // is lost and nothing lands past the last cell.
    const Dataset d = frequencyDataset({{1, 1}, {9, 2}, {2, 3}, {5, 4}, {3, 5}});
    const HistogramCells h = countHistogram(d, true, linearAxis(0, 10));
    ASSERT_EQ(h.cells, 4);  // count 10
    EXPECT_EQ(h.counts[1], 1);
    EXPECT_EQ(h.counts[2], 0);
    EXPECT_EQ(h.counts[3], 0);
    EXPECT_EQ(h.counts[4], 14);
    EXPECT_EQ(h.counts[5], 0);
    EXPECT_EQ(sumOfCounts(h), d.totalFrequency);

    // All values equal: zero width, everything in the last cell, no hang.
    const Dataset same = rawDataset({4, 4, 4, 4, 4});
    const HistogramCells s = countHistogram(same, false, linearAxis(0, 10));
    EXPECT_EQ(sumOfCounts(s), 5);
}

TEST(HistogramBars, TallestCellReachesThePeak)
{
    const Dataset d = rawDataset({1, 2, 3, 4, 5, 6, 7, 8, 9});
    const HistogramCells h = countHistogram(d, false, linearAxis(0, 10));
    const std::vector<HistogramBar> bars = histogramBars(h, 920);
    ASSERT_EQ(bars.size(), 4u);
    const float tops[] = {810 + 110 * 2 / 3.0f, 810 + 110 * 2 / 3.0f, 810 + 110 * 2 / 3.0f, 920};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_FLOAT_EQ(bars[i].left, 142 + 84 * static_cast<float>(i));
        EXPECT_FLOAT_EQ(bars[i].right, 226 + 84 * static_cast<float>(i));
        EXPECT_NEAR(bars[i].top, tops[i], 1e-3);
    }

    // A lower curve scales all bars in proportion.
    const std::vector<HistogramBar> lower = histogramBars(h, 865);
    ASSERT_EQ(lower.size(), 4u);
    EXPECT_NEAR(lower[3].top, 865, 1e-3);
    EXPECT_NEAR(lower[0].top, 810 + 55 * 2 / 3.0, 1e-3);

    // No curve (sigma 0): peakY 0 puts every top below the base.
    EXPECT_TRUE(histogramBars(h, 0).empty());
}

TEST(HistogramBars, CellsLeftOfThePlotAreCountedButNotDrawn)
{
    // Scale 3 to 10: x = 100 + 60 (v - 3); the minimum 1 lies at x -20.
    const Dataset d = rawDataset({1, 2, 3, 4, 5, 6, 7, 8, 9});
    const HistogramCells h = countHistogram(d, false, linearAxis(3, 10));
    ASSERT_EQ(h.cells, 4);
    EXPECT_FLOAT_EQ(h.x0, -20);
    EXPECT_EQ(h.counts[1], 2);
    const std::vector<HistogramBar> bars = histogramBars(h, 920);
    ASSERT_EQ(bars.size(), 3u);  // cell 1 runs from x -20 to 100
    EXPECT_FLOAT_EQ(bars[0].left, 100);
    EXPECT_FLOAT_EQ(bars[1].left, 220);
    EXPECT_FLOAT_EQ(bars[2].left, 340);
    EXPECT_FLOAT_EQ(bars[2].right, 460);
}

}  // namespace
}  // namespace zyl
