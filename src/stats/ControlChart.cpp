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

double meanOf(std::span<const double> values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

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
std::vector<double> zoneSigmas(const std::vector<ControlLimits>& limits)
{
    std::vector<double> sigmas;
    for (const ControlLimits& l : limits)
        sigmas.push_back((l.ucl - l.centre) / 3);
    return sigmas;
}

const int beyondLimits[] = {1};

std::vector<RuleViolation> spreadViolationsOf(const ControlChart& chart)
{
    return controlRuleViolations(chart.spread, chart.spreadLimits.centre, zoneSigmas(chart.spreadPointLimits),
                                 beyondLimits);
}

std::optional<ControlChart> individualsChart(std::span<const double> values, std::span<const int> rules)
{
    if (values.size() < 2)
        return std::nullopt;
    ControlChart chart;
    chart.kind = ControlChartKind::IndividualsMovingRange;
    chart.location.assign(values.begin(), values.end());
    for (std::size_t k = 1; k < values.size(); ++k)
        chart.spread.push_back(std::abs(values[k] - values[k - 1]));
    const ControlChartFactors f = *controlChartFactors(2);
    const double mean = meanOf(values), movingRange = meanOf(chart.spread);
    const double sigma = movingRange / f.d2;
    chart.locationLimits = {mean, mean - 3 * sigma, mean + 3 * sigma};
    chart.spreadLimits = {movingRange, f.d3 * movingRange, f.d4 * movingRange};
    chart.locationPointLimits.assign(chart.location.size(), chart.locationLimits);
    chart.spreadPointLimits.assign(chart.spread.size(), chart.spreadLimits);
    chart.locationViolations =
        controlRuleViolations(chart.location, mean, zoneSigmas(chart.locationPointLimits), rules);
    // The k-th moving range ends at value k + 1.
    chart.spreadViolations = spreadViolationsOf(chart);
    for (RuleViolation& v : chart.spreadViolations)
        for (std::size_t& i : v.indices)
            ++i;
    return chart;
}

// The size most subgroups have; of equal counts, the larger.
std::size_t commonSize(std::span<const std::size_t> sizes)
{
    std::map<std::size_t, std::size_t> counts;
    for (const std::size_t s : sizes)
        ++counts[s];
    std::size_t best = 0, bestCount = 0;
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
    const bool ranges = largest <= 8;
    chart.kind = ranges ? ControlChartKind::XbarR : ControlChartKind::XbarS;
    std::size_t start = 0;
    for (const std::size_t size : sizes) {
        const std::span<const double> subgroup = values.subspan(start, size);
        start += size;
        chart.location.push_back(meanOf(subgroup));
        const auto [low, high] = std::minmax_element(subgroup.begin(), subgroup.end());
        chart.spread.push_back(ranges ? *high - *low : sampleSd(subgroup));
    }
    const double grandMean = meanOf(values);
    const bool equal = std::all_of(sizes.begin(), sizes.end(), [&](std::size_t s) { return s == sizes[0]; });

    // Equal sizes: the textbook limits from the average range or standard
    // deviation. Unequal: sigma as the average of R_i / d2(n_i) or S_i / c4(n_i).
    double sigma = 0;
    if (!equal) {
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            const ControlChartFactors f = *controlChartFactors(static_cast<int>(sizes[i]));
            sigma += chart.spread[i] / (ranges ? f.d2 : f.c4);
        }
        sigma /= static_cast<double>(sizes.size());
    }
    const double averageSpread = meanOf(chart.spread);
    const auto limitsFor = [&](std::size_t size) {
        const ControlChartFactors f = *controlChartFactors(static_cast<int>(size));
        if (equal) {
            const double half = (ranges ? f.a2 : f.a3) * averageSpread;
            return std::pair{ControlLimits{grandMean, grandMean - half, grandMean + half},
                             ranges ? ControlLimits{averageSpread, f.d3 * averageSpread, f.d4 * averageSpread}
                                    : ControlLimits{averageSpread, f.b3 * averageSpread, f.b4 * averageSpread}};
        }
        const double half = 3 * sigma / std::sqrt(static_cast<double>(size));
        const double centre = (ranges ? f.d2 : f.c4) * sigma;
        return std::pair{ControlLimits{grandMean, grandMean - half, grandMean + half},
                         ranges ? ControlLimits{centre, f.d3 * centre, f.d4 * centre}
                                : ControlLimits{centre, f.b3 * centre, f.b4 * centre}};
    };
    for (const std::size_t size : sizes) {
        const auto [location, spread] = limitsFor(size);
        chart.locationPointLimits.push_back(location);
        chart.spreadPointLimits.push_back(spread);
    }
    std::tie(chart.locationLimits, chart.spreadLimits) = limitsFor(commonSize(sizes));
    chart.locationViolations =
        controlRuleViolations(chart.location, grandMean, zoneSigmas(chart.locationPointLimits), rules);
    // Unequal sizes put the spread chart's centre at each size's own.
    if (equal) {
        chart.spreadViolations = spreadViolationsOf(chart);
    } else {
        std::vector<std::size_t> beyond;
        for (std::size_t i = 0; i < chart.spread.size(); ++i)
            if (chart.spread[i] > chart.spreadPointLimits[i].ucl || chart.spread[i] < chart.spreadPointLimits[i].lcl)
                beyond.push_back(i);
        if (!beyond.empty())
            chart.spreadViolations.push_back({1, beyond});
    }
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
    if (std::accumulate(subgroupSizes.begin(), subgroupSizes.end(), std::size_t{0}) != values.size())
        return std::nullopt;
    const bool ones = std::all_of(subgroupSizes.begin(), subgroupSizes.end(), [](std::size_t s) { return s == 1; });
    if (ones)
        return individualsChart(values, rules);
    if (std::any_of(subgroupSizes.begin(), subgroupSizes.end(), [](std::size_t s) { return s < 2; }))
        return std::nullopt;
    return subgroupChart(values, subgroupSizes, rules);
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
