#pragma once
// What the capability report says of one dataset, as text: the lines of
// its header, the rows of its table of figures, the tests its control
// chart breaks, the verdict of each requirement and the warnings. The
// page and the HTML file both print these, so the two never disagree, and
// every figure is printed as zyl stats prints it (plotmodel/CapabilityDocument.h).
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "plotmodel/CapabilityVerdict.h"
#include "plotmodel/PlotStatistics.h"
#include "stats/ControlChart.h"
#include "stats/NormalityTests.h"
#include "stats/ProcessCapability.h"

namespace zyl {

struct ReportHeader {
    std::string title, description1, description2, heading, user;
    std::string runDate;                // "2027-01-05 14:30"
    std::string source;                 // the source's name as given
    std::optional<std::string> sha256;  // nothing where the build has no digest
    std::string program;                // "Velmaris zyl 3.30"
    std::string footer;                 // the provenance at the foot of every page
};

// "label: value" lines of the header, in the order of the page.
std::vector<std::string> reportHeaderLines(const ReportHeader& header);

struct ReportDataset {
    int number = 0;
    std::string legend;
    std::span<const double> values;  // in the order measured
    CapabilityLimits limits;
    const CapabilityAnalysis& capability;
    const std::optional<ControlChart>& control;
    std::optional<NormalityTest> andersonDarling;
    std::span<const CapabilityRequirement> requirements;
    const DatasetStatistics* row = nullptr;  // the plot's row figures, as zyl stats writes them
};

struct ReportRow {
    std::string label, value;
};

// The table: n, mean, the sigmas with their methods, the indices, the
// intervals and lower bounds, the parts per million, the normality test,
// the stability ratio.
std::vector<ReportRow> reportTable(const ReportDataset& dataset);

// "Chart: I-MR", then for each broken test "Test 2 (location): points 29, 30".
std::vector<std::string> reportControlLines(const ControlChart& chart);

// One line for each requirement: "Ppk lower 95 % bound 1.41 ≥ 1.33: PASS".
std::vector<std::string> reportVerdictLines(const ReportDataset& dataset);

// A line for a broken control test, for n below 25, and for fewer than 10
// distinct values inside the specification limits (among all values
// without limits).
std::vector<std::string> reportWarnings(const ReportDataset& dataset);

}  // namespace zyl
