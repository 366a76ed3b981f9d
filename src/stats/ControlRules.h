#pragma once
// The eight tests for special causes on a Shewhart chart, as Nelson set
// them out ("The Shewhart control chart: tests for special causes", Journal
// of Quality Technology 16 (1984) 237-239) from the Western Electric
// Statistical Quality Control Handbook (1956), in the numbering the common
// packages use:
//   1  one point more than 3 sigma from the centre line
//   2  nine points in a row on one side of the centre line
//   3  six points in a row, all increasing or all decreasing
//   4  fourteen points in a row, alternating up and down
//   5  two of three points in a row more than 2 sigma from the centre, on one side
//   6  four of five points in a row more than 1 sigma from the centre, on one side
//   7  fifteen points in a row within 1 sigma of the centre, either side
//   8  eight points in a row more than 1 sigma from the centre, either side
// A point breaks a test when the pattern is complete at it, so a long run
// marks every point from the one that completes it on. Sigma is that of the
// plotted statistic, one for each point (subgroups of unequal size have
// limits of their own). A point on the centre line is on neither side and
// a tie between neighbours neither rises nor falls.
#include <cstddef>
#include <span>
#include <vector>

namespace zyl {

struct RuleViolation {
    int rule = 0;
    std::vector<std::size_t> indices;  // 0-based, ascending
};

// The tests of `rules` (each 1 to 8, in that order in the result) that at
// least one point breaks. `sigmas` has one value for each point, or one
// value for all of them; a point
// whose sigma is not above 0 breaks no test that counts in sigmas.
std::vector<RuleViolation> controlRuleViolations(std::span<const double> points, double centre,
                                                 std::span<const double> sigmas, std::span<const int> rules);

}  // namespace zyl
