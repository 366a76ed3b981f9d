// Shewhart's I-MR, X-bar-R and X-bar-S charts from the printed factors,
// with limits of each subgroup's own where the sizes differ.
#include "stats/ControlChart.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "stats/ControlChartFactors.h"

namespace zyl {

namespace {

// The sum starts from 0.0, so it is kept in double. An empty span would give 0 / 0, hence NaN; the
// callers pass at least two values or subgroups of at least two.
double meanOf(std::span<const double> values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// Divides by n - 1, so it needs two values or more, which controlChart ensures by refusing smaller
// subgroups. For 2, 4, 6 the mean is 4, the squares sum to 8 and the result is sqrt(8 / 2) = 2.
double sampleSd(std::span<const double> values)
{
    const double mean = meanOf(values);
    double squares = 0;
    for (const double v : values)
        squares += (v - mean) * (v - mean);
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

// A third of the distance from the centre to the upper limit: the sigma of
// the plotted statistic that the zones of the tests count in.
double zoneSigma(const ControlLimits& l) { return (l.ucl - l.centre) / 3; }

std::vector<double> zoneSigmas(const std::vector<ControlLimits>& limits)
{
    std::vector<double> sigmas;
    for (const ControlLimits& l : limits)
        sigmas.push_back(zoneSigma(l));
    return sigmas;
}

// The rule list for spread charts: test 1 alone, whatever rules the caller asked for on the
// location chart.
const int beyondLimits[] = {1};

double movingRange(std::span<const double> values, std::size_t k) { return std::abs(values[k + 1] - values[k]); }

// Test 1 on the moving ranges, worked out a block at a time: it looks at
// one point alone, and the ranges of millions of values are never all kept.
// The k-th moving range ends at value k + 1, the index it is reported by.
std::vector<RuleViolation> movingRangeViolations(std::span<const double> values, const ControlLimits& limits)
{
    constexpr std::size_t block = 1 << 16;
    const double sigma[] = {zoneSigma(limits)};
    std::vector<double> ranges;
    RuleViolation beyond{1, {}};
    // Blocks can be tested apart because test 1 carries nothing from one point to the next; a test
    // that counts runs would lose them at each seam. No range is lost there, since the last range
    // of a block reads the first value of the next.
    for (std::size_t first = 0; first + 1 < values.size(); first += block) {
        ranges.clear();
        for (std::size_t k = first; k < std::min(first + block, values.size() - 1); ++k)
            ranges.push_back(movingRange(values, k));
        // Indices come back relative to the block. With first = 65536, i = 0 is the range between
        // values 65536 and 65537, reported as 65537.
        for (const RuleViolation& v : controlRuleViolations(ranges, limits.centre, sigma, beyondLimits))
            for (const std::size_t i : v.indices)
                beyond.indices.push_back(first + i + 1);
    }
    // An unbroken test gets no entry at all, as in controlRuleViolations, rather than an entry
    // with no indices.
    if (beyond.indices.empty())
        return {};
    return {beyond};
}

std::optional<ControlChart> individualsChart(std::span<const double> values, std::span<const int> rules)
{
    if (values.size() < 2)
        return std::nullopt;
    ControlChart chart;
    chart.kind = ControlChartKind::IndividualsMovingRange;
    double ranges = 0;
    for (std::size_t k = 0; k + 1 < values.size(); ++k)
        ranges += movingRange(values, k);
    // A moving range spans two neighbouring values, so the factors are those for n = 2. Values 10,
    // 12, 11 have ranges 2 and 1, average 1.5; sigma is 1.5 / 1.128 = 1.33 and the limits are 11
    // +- 3.99.
    const ControlChartFactors f = *controlChartFactors(2);
    const double mean = meanOf(values), movingRangeBar = ranges / static_cast<double>(values.size() - 1);
    const double sigma = movingRangeBar / f.d2;
    chart.locationLimits = {mean, mean - 3 * sigma, mean + 3 * sigma};
    chart.spreadLimits = {movingRangeBar, f.d3 * movingRangeBar, f.d4 * movingRangeBar};
    // A single sigma in the list applies to every point in controlRuleViolations. If all ranges
    // are 0 this sigma is 0 too, and the tests that count in sigmas report nothing.
    const double zone[] = {zoneSigma(chart.locationLimits)};
    chart.locationViolations = controlRuleViolations(values, mean, zone, rules);
    chart.spreadViolations = movingRangeViolations(values, chart.spreadLimits);
    return chart;
}

// The size most subgroups have; of equal counts, the larger.
std::size_t commonSize(std::span<const std::size_t> sizes)
{
    std::map<std::size_t, std::size_t> counts;
    for (const std::size_t s : sizes)
        ++counts[s];
    std::size_t best = 0, bestCount = 0;
    // The map walks sizes in ascending order, so >= lets a later, larger size take a tie: sizes 4,
    // 4, 5, 5 give 5.
    for (const auto& [size, count] : counts)
        if (count >= bestCount)
            best = size, bestCount = count;
    return best;
}

std::optional<ControlChart> subgroupChart(std::span<const double> values, std::span<const std::size_t> sizes,
                                          std::span<const int> rules)
{
    if (sizes.size() < 2)
        return std::nullopt;
    ControlChart chart;
    const std::size_t largest = *std::max_element(sizes.begin(), sizes.end());
    // The largest subgroup decides for the whole chart, so that every plotted spread is the same
    // statistic: sizes 5 and 9 both plot standard deviations. It also keeps the range factors,
    // which are 0 past 25, from being used for large subgroups.
    const bool ranges = largest <= 8;
    chart.kind = ranges ? ControlChartKind::XbarR : ControlChartKind::XbarS;
    // Made to size: a vector that doubles as it grows stands twice in memory.
    chart.subgroupMeans.reserve(sizes.size());
    chart.subgroupSpreads.reserve(sizes.size());
    std::size_t start = 0;
    for (const std::size_t size : sizes) {
        // A view into values, not a copy. It stays in bounds because controlChart has checked that
        // the sizes add up to the number of values.
        const std::span<const double> subgroup = values.subspan(start, size);
        start += size;
        chart.subgroupMeans.push_back(meanOf(subgroup));
        const auto [low, high] = std::minmax_element(subgroup.begin(), subgroup.end());
        chart.subgroupSpreads.push_back(ranges ? *high - *low : sampleSd(subgroup));
    }
    // Taken over the values, not over the subgroup means, so larger subgroups weigh more: means 2
    // (two values) and 5 (four values) give 24 / 6 = 4, not 3.5.
    const double grandMean = meanOf(values);
    const bool equal = std::all_of(sizes.begin(), sizes.end(), [&](std::size_t s) { return s == sizes[0]; });

    // Equal sizes: the textbook limits from the average range or standard
    // deviation. Unequal: sigma as the average of R_i / d2(n_i) or S_i / c4(n_i).
    double sigma = 0;
    // Each subgroup counts once in this average, whatever its size. With equal sizes sigma stays 0
    // and limitsFor does not read it.
    if (!equal) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const ControlChartFactors f = *controlChartFactors(static_cast<int>(sizes[i]));
            sigma += chart.subgroupSpreads[i] / (ranges ? f.d2 : f.c4);
        }
        sigma /= static_cast<double>(sizes.size());
    }
    const double averageSpread = meanOf(chart.subgroupSpreads);
    const auto limitsFor = [&](std::size_t size) {
        const ControlChartFactors f = *controlChartFactors(static_cast<int>(size));
        if (equal) {
            const double half = (ranges ? f.a2 : f.a3) * averageSpread;
            return std::pair{ControlLimits{grandMean, grandMean - half, grandMean + half},
                             ranges ? ControlLimits{averageSpread, f.d3 * averageSpread, f.d4 * averageSpread}
                                    : ControlLimits{averageSpread, f.b3 * averageSpread, f.b4 * averageSpread}};
        }
        // Smaller subgroups get wider limits: with sigma 2, size 4 gives +- 3 and size 9 gives +-
        // 2.
        const double half = 3 * sigma / std::sqrt(static_cast<double>(size));
        // The range or standard deviation to be expected at this size, so the centre of the spread
        // chart shifts with the size as well.
        const double centre = (ranges ? f.d2 : f.c4) * sigma;
        return std::pair{ControlLimits{grandMean, grandMean - half, grandMean + half},
                         ranges ? ControlLimits{centre, f.d3 * centre, f.d4 * centre}
                                : ControlLimits{centre, f.b3 * centre, f.b4 * centre}};
    };
    std::tie(chart.locationLimits, chart.spreadLimits) = limitsFor(commonSize(sizes));
    // The per-point limit lists stay empty here, which tells controlChartPoints to repeat the
    // summary limits.
    if (equal) {
        const double zone[] = {zoneSigma(chart.locationLimits)}, spreadZone[] = {zoneSigma(chart.spreadLimits)};
        chart.locationViolations = controlRuleViolations(chart.subgroupMeans, grandMean, zone, rules);
        chart.spreadViolations =
            controlRuleViolations(chart.subgroupSpreads, chart.spreadLimits.centre, spreadZone, beyondLimits);
        return chart;
    }
    // Filled in the order of sizes, so index i names the same subgroup in the means, the spreads
    // and both limit lists.
    for (const std::size_t size : sizes) {
        const auto [location, spread] = limitsFor(size);
        chart.locationPointLimits.push_back(location);
        chart.spreadPointLimits.push_back(spread);
    }
    chart.locationViolations =
        controlRuleViolations(chart.subgroupMeans, grandMean, zoneSigmas(chart.locationPointLimits), rules);
    // Unequal sizes put the spread chart's centre at each size's own.
    std::vector<std::size_t> beyond;
    // Compared directly because controlRuleViolations takes one centre for all points. A spread
    // exactly on a limit is not beyond it.
    for (std::size_t i = 0; i < chart.subgroupSpreads.size(); ++i)
        if (chart.subgroupSpreads[i] > chart.spreadPointLimits[i].ucl ||
            chart.subgroupSpreads[i] < chart.spreadPointLimits[i].lcl)
            beyond.push_back(i);
    if (!beyond.empty())
        chart.spreadViolations.push_back({1, beyond});
    return chart;
}

}  // namespace

std::optional<ControlChart> controlChart(std::span<const double> values, std::span<const std::size_t> subgroupSizes,
                                         std::span<const int> rules)
{
    if (!std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); }))
        return std::nullopt;
    if (subgroupSizes.empty())
        return individualsChart(values, rules);
    // Guards the subspan calls in subgroupChart, which would otherwise run past the end of values.
    if (std::accumulate(subgroupSizes.begin(), subgroupSizes.end(), std::size_t{0}) != values.size())
        return std::nullopt;
    const bool ones = std::all_of(subgroupSizes.begin(), subgroupSizes.end(), [](std::size_t s) { return s == 1; });
    if (ones)
        return individualsChart(values, rules);
    // Reached only when some size is not 1, so this refuses empty subgroups and mixtures with 1.
    // What passes has sizes of at least 2, which sampleSd, the minimum and maximum, and the
    // dereferenced factors all rely on.
    if (std::any_of(subgroupSizes.begin(), subgroupSizes.end(), [](std::size_t s) { return s < 2; }))
        return std::nullopt;
    return subgroupChart(values, subgroupSizes, rules);
}

// For I-MR, values must be those the chart was made from, as the points are rebuilt from them; for
// the other kinds they are not read.
ControlChartPoints controlChartPoints(const ControlChart& chart, std::span<const double> values)
{
    ControlChartPoints points;
    if (chart.kind == ControlChartKind::IndividualsMovingRange) {
        points.location.assign(values.begin(), values.end());
        for (std::size_t k = 0; k + 1 < values.size(); ++k)
            points.spread.push_back(movingRange(values, k));
    } else {
        points.location = chart.subgroupMeans;
        points.spread = chart.subgroupSpreads;
    }
    points.locationLimits = chart.locationPointLimits;
    points.spreadLimits = chart.spreadPointLimits;
    // After this each point has its own limits, whichever way the chart stored them. The spread
    // list is sized separately below, since I-MR has one range fewer than values.
    if (points.locationLimits.empty())
        points.locationLimits.assign(points.location.size(), chart.locationLimits);
    if (points.spreadLimits.empty())
        points.spreadLimits.assign(points.spread.size(), chart.spreadLimits);
    return points;
}

const char* controlChartName(ControlChartKind kind)
{
    switch (kind) {
    case ControlChartKind::IndividualsMovingRange: return "I-MR";
    case ControlChartKind::XbarR: return "Xbar-R";
    case ControlChartKind::XbarS: return "Xbar-S";
    }
    return "";
}

}  // namespace zyl
