#pragma once
// The factors of Shewhart's charts for subgroups of n values: A2, D3, D4 of
// the X-bar and R charts, A3, B3, B4 of the X-bar and S charts, and d2, as
// the printed tables give them to three decimals (ASTM E2587, Table 1;
// Montgomery, Introduction to Statistical Quality Control, Appendix VI) for
// n from 2 to 25. Charts drawn from the tables' figures are the charts other
// packages and hand calculation make. Past 25, A3, B3 and B4 come from the
// exact c4(n) of stats/WithinSigma.h, which is also given for every n; the
// R chart's factors are not given past 25 (the S chart serves those sizes).
#include <optional>

namespace zyl {

struct ControlChartFactors {
    double a2 = 0, d3 = 0, d4 = 0;  // X-bar and R; a2, d3, d4 are 0 past 25
    double a3 = 0, b3 = 0, b4 = 0;  // X-bar and S
    double d2 = 0;                  // 0 past 25
    double c4 = 0;                  // exact, for every n
};

// Nothing for n below 2.
std::optional<ControlChartFactors> controlChartFactors(int n);

}  // namespace zyl
