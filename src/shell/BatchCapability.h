#pragma once
// The capability analysis zyl stats writes beside the plot's figures: every
// value of each dataset with a row, in the order measured, through
// stats/ProcessCapability.h against the header's limits and target, and
// the verdict of the requirements asked for. The plot itself is not
// touched: the values are taken before its walk sorts them.
#include <array>
#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "datafile/CsvColumnValues.h"
#include "datafile/Datafile.h"
#include "plotmodel/CapabilityVerdict.h"
#include "plotmodel/PlotStatistics.h"
#include "stats/ControlChart.h"
#include "stats/NonNormalCapability.h"
#include "stats/PlotHeader.h"
#include "stats/ProcessCapability.h"

namespace zyl {

// The levels of the intervals, as the command line takes them.
inline constexpr std::string_view confidenceLevels[] = {"90", "95", "99"};

// What the command line asks of the analysis.
struct CapabilityOptions {
    std::optional<std::size_t> subgroup;                // --subgroup N: consecutive values in subgroups of N
    std::optional<std::string> subgroupColumn;          // --subgroup-column NAME of a CSV source
    std::optional<WithinMethod> within;                 // --within METHOD
    int confidence = 95;                                // --confidence 90|95|99
    std::vector<CapabilityRequirement> requirements;    // --require, in order
    std::size_t minimumCount = defaultMinimumCount;     // --min-n
    std::vector<int> rules = {1, 2, 3, 4, 5, 6, 7, 8};  // --rules: the tests of the control chart
    NonNormalChoice nonNormal;                          // --distribution, --fit-all, --boxcox, --johnson
};

// The option values as the command line reads them; std::invalid_argument
// with the one-line refusal for another.
std::size_t parseSubgroupSize(const std::string& text);
CapabilityRequirement parseRequirementOption(const std::string& text);
std::size_t parseMinimumCount(const std::string& text);
// "1,2,5": tests 1 to 8, each once, in any order (kept ascending).
std::vector<int> parseRulesOption(const std::string& text);

// Refuses options that do not go together (a method for single values
// with subgroups, or the other way round).
void checkCapabilityOptions(const CapabilityOptions& options);

// The values of one dataset as the analysis reads them.
struct CapabilitySample {
    NumberColumn values;
    std::size_t missing = 0;
    bool measuredOrder = true;               // false for the classes of a frequency dataset
    std::vector<std::size_t> subgroupSizes;  // from a subgroup column; else --subgroup decides
};
using CapabilitySamples = std::array<std::optional<CapabilitySample>, datasetCount + 1>;  // [1..5]

// The datasets of a datafile in stored order: a raw one's numbers as the
// datafile writes them (the shortest decimal of each single, which is the
// number as typed), a frequency one's mid-points repeated as often as their
// frequencies say.
CapabilitySamples capabilitySamples(const Datafile& datafile);

// The same for a CSV source: every number of each raw column as the source
// writes it, not only the datafile's 2000, with its missing cells (and
// those left out for want of a subgroup) and the subgroups of the subgroup
// column, which itself is no sample.
CapabilitySamples capabilitySamples(const Datafile& datafile, CsvColumnValues& everyValue,
                                    const std::array<std::uint64_t, datasetCount>& missing);

// The limits of the analysis in data units, at double precision as the
// header's lines give them: none when the plot has none.
CapabilityLimits capabilityLimits(const Datafile& lines, const PlotHeader& header);

// Adds the analysis (and, with requirements, the verdict) to every dataset
// of the statistics that has a sample, and the control chart of its values
// in the order measured (none for a frequency dataset, whose order says
// nothing of the process). A last subgroup of one value, which has no
// spread, is left off the chart.
void addCapability(PlotStatistics& statistics, const CapabilitySamples& samples, const CapabilityLimits& limits,
                   const CapabilityOptions& options);

// One line on err for each dataset that does not pass; 3 when any, else 0.
inline constexpr int batchRequirementsUnmet = 3;
int reportVerdicts(const PlotStatistics& statistics, std::ostream& err);

}  // namespace zyl
