#pragma once
// The Shewhart chart of values in time order, as a capability study puts it
// beside its figures: individuals and moving range for subgroups of one,
// X-bar and R for subgroups of 2 to 8, X-bar and S above 8 (Montgomery,
// Introduction to Statistical Quality Control, 6.2-6.4; AIAG, Statistical
// Process Control, 2nd ed., II):
//   I-MR    centre x-bar, limits x-bar +- 3 MR-bar / d2(2); MR chart 0 to D4(2) MR-bar
//   X-bar-R centre x-double-bar, limits +- A2 R-bar; R chart D3 R-bar to D4 R-bar
//   X-bar-S centre x-double-bar, limits +- A3 S-bar; S chart B3 S-bar to B4 S-bar
// with the factors of ControlChartFactors.h. Subgroups of unequal size get
// limits of their own from the average of R_i / d2(n_i) (or S_i / c4(n_i)),
// the "unbiased average" estimate; the chart's summary limits are then those
// of its most common size (of equal counts, the larger).
// The tests for special causes (ControlRules.h) run on the location chart
// with the sigma its limits imply (a third of their half-width); the spread
// chart is tested for points beyond its limits (test 1) alone.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "stats/ControlRules.h"

namespace zyl {

enum class ControlChartKind { IndividualsMovingRange, XbarR, XbarS };

struct ControlLimits {
    double centre = 0;
    double lcl = 0;
    double ucl = 0;
};

struct ControlChart {
    ControlChartKind kind = ControlChartKind::IndividualsMovingRange;
    // The subgroups' means and their ranges or standard deviations, in time
    // order. Empty for I-MR, whose points are the values themselves and
    // their moving ranges: a chart of millions of values copies none of
    // them (controlChartPoints lays them out where a page draws them).
    std::vector<double> subgroupMeans, subgroupSpreads;
    ControlLimits locationLimits, spreadLimits;
    // Each subgroup's own limits where the sizes differ; empty when the
    // summary limits hold for every point.
    std::vector<ControlLimits> locationPointLimits, spreadPointLimits;
    // Indices in time order of the values (I-MR) or of the subgroups, from 0.
    std::vector<RuleViolation> locationViolations, spreadViolations;
};

// The plotted points of a chart and each one's limits, in time order: the
// values (I-MR) or the subgroups' means; the moving ranges (one fewer than
// the values: the k-th belongs to value k + 1), or the subgroups' ranges or
// standard deviations.
struct ControlChartPoints {
    std::vector<double> location, spread;
    std::vector<ControlLimits> locationLimits, spreadLimits;
};

// The chart of `values` cut into consecutive subgroups of `subgroupSizes`
// (their sum the number of values; an empty list means subgroups of one),
// testing `rules`. Nothing when there are fewer than two points to chart,
// a subgroup of no value, sizes that mix 1 with larger ones, or a value
// that is not finite.
std::optional<ControlChart> controlChart(std::span<const double> values, std::span<const std::size_t> subgroupSizes,
                                         std::span<const int> rules);

// The points of `chart`, made of `values`: those it was made of.
ControlChartPoints controlChartPoints(const ControlChart& chart, std::span<const double> values);

// The name other packages give the chart: "I-MR", "Xbar-R" or "Xbar-S".
const char* controlChartName(ControlChartKind kind);

}  // namespace zyl
