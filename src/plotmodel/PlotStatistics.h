#pragma once
// The figures of a plot as data: what the statistics block shows for each
// dataset, the confidence intervals and the comparison, computed by the
// plot's own passes (nothing is drawn), and beside them the figures that
// capability analyses of other packages print (normality tests, intervals
// of Cp and Cpk, Cpm, parts per million). A figure the plot does not
// compute is left empty.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plotmodel/CapabilityVerdict.h"
#include "plotmodel/PlotFigures.h"
#include "stats/CapabilityExtras.h"
#include "stats/ControlChart.h"
#include "stats/DatasetComparison.h"
#include "stats/NormalityTests.h"
#include "stats/ProcessCapability.h"

namespace zyl {

struct PartsPerMillion {
    std::optional<double> observedUnder, observedOver;
    std::optional<double> expectedUnder, expectedOver;
};

struct DatasetStatistics {
    int number = 0;
    std::string legend;  // without the "%" of a frequency dataset
    bool frequency = false;
    float n = 0;                // count, or total frequency
    std::uint64_t missing = 0;  // cells of a CSV source's column left out as missing
    double average = 0;
    double sd = 0;  // as the row shows it, after C4 when that is on
    float minimum = 0, maximum = 0;
    std::optional<float> underPercent, overPercent, cp, cpk;  // as the row shows them

    std::optional<NormalityTest> andersonDarling, shapiroWilk;
    std::optional<Interval> cpInterval, cpkInterval;
    std::optional<double> cpm;
    PartsPerMillion ppm;

    // The capability analysis of every value and its verdict, when the
    // caller adds them (shell/BatchCapability.h).
    std::optional<CapabilityAnalysis> capability;
    std::optional<Judgement> verdict;
    std::optional<ControlChart> control;  // of the values in the order measured
};

struct ComparisonStatistics {
    ComparisonResult result;
    std::string averagesLine, variancesLine;  // the plot's statements
};

struct PlotStatistics {
    std::vector<DatasetStatistics> datasets;  // those with a row, in the plot's order
    bool intervalsConfigured = false;
    int confidence = 95;                      // of the configured intervals; 95 when they are off
    std::optional<IntervalBounds> intervals;  // dataset #1's, when computed
    bool comparisonConfigured = false;
    std::optional<ComparisonStatistics> comparison;
};

// Runs the plot's passes over the figures (input set, records fresh) and
// gathers its figures; the header's target is the aim of Cpm.
PlotStatistics collectPlotStatistics(PlotFigures& figures);

}  // namespace zyl
