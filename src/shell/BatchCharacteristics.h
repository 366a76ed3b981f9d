#pragma once
// `zyl stats DATA.csv --by COLUMN`: many characteristics in one run. The
// rows of a long table (datafile/CsvCharacteristics.h) fall into one
// dataset per characteristic, each analysed as zyl stats analyses one
// (shell/BatchCapability.h) against the limits of its row of a table of
// limits (plotmodel/CharacteristicLimits.h), else those of the command
// line; a characteristic without limits where a table was given, and a
// row of the table without values, are insufficient. The records go out as
// one document (plotmodel/CharacteristicsDocument.h), made whole before any
// of it is written.
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "datafile/CsvCharacteristics.h"
#include "datafile/CsvSource.h"
#include "platform/Machine.h"
#include "plotmodel/CharacteristicLimits.h"
#include "plotmodel/CharacteristicsDocument.h"
#include "plotmodel/HeaderOptions.h"
#include "shell/BatchCapability.h"
#include "shell/BatchStats.h"
#include "shell/CommandOption.h"

namespace zyl {

struct CharacteristicOptions {
    std::optional<std::string> by, value, order;  // columns of the long table
    std::optional<std::string> limits;            // the table of limits
    std::optional<std::string> sort;              // a figure, or "characteristic"
};

// --by, --value, --order, --limits, --sort.
const OptionGroup& characteristicOptions();

// Refuses options that do not go with --by (or that need it).
// The characteristics are analysed as normal: the choices of a distribution
// are refused with --by.
void checkCharacteristicOptions(const CharacteristicOptions& options, bool csvSource, bool datasetOptions,
                                bool nonNormal);

struct CharacteristicsRequest {
    std::string source;  // a .csv file of the working folder or "-"
    CsvSourceRules rules;
    CharacteristicOptions characteristics;
    std::optional<std::string> lsl, usl;  // of the command line, as typed: a number or NONE
    std::optional<double> target;
    CapabilityOptions capability;
    FiguresForm form;
    bool progress = false;    // a progress line on err once reading takes longer than a second
    bool keepValues = false;  // the values of each characteristic stay in its sample
};

// The characteristics of a long table, analysed.
struct CharacteristicsAnalysis {
    std::string sourceName;  // "standard input" for -
    std::string valueName;   // the column of values
    std::uint64_t withoutCharacteristic = 0;
    std::vector<CharacteristicResult> results;                          // sorted by --sort
    std::vector<CharacteristicSample> samples;                          // in the order of first appearance
    std::optional<std::map<std::string, CharacteristicLimits>> limits;  // the table's rows, where one was given
};

// The options of one characteristic: its row's subgroup size and
// requirements in place of the command line's.
CapabilityOptions characteristicCapabilityOptions(const CapabilityOptions& given, const CharacteristicLimits* row);

// 0 and the analysis in `into`; else 2 after the refusal's line on err.
int analyseCharacteristics(Machine& machine, const CharacteristicsRequest& request, std::istream& in, std::ostream& err,
                           CharacteristicsAnalysis& into);

// The rows left out and every verdict that is no pass, a line each on err;
// 3 when a characteristic does not pass, else 0.
int characteristicNotes(const CharacteristicsRequest& request, const CharacteristicsAnalysis& analysis,
                        std::ostream& err);

// Status: 0 written, 2 refused (one line on err), 3 written but a
// characteristic does not pass (one line on err for each).
int runBatchCharacteristics(Machine& machine, const CharacteristicsRequest& request, std::istream& in,
                            std::ostream& out, std::ostream& err);

}  // namespace zyl
