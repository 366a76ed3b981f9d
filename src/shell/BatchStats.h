#pragma once
// `zyl stats SOURCE`: the figures of the plot of SOURCE (a datafile or
// comma-separated numbers), computed as the plot computes them under the
// configuration in force, without drawing anything, and beside them the
// capability analysis of every value (shell/BatchCapability.h): the
// statistics rows zyl plot prints followed by a block of capability lines,
// one JSON document, or comma-separated rows. The output is made whole
// before any of it is written, so a refusal or a failure leaves standard
// output empty.
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Machine.h"
#include "plotmodel/ProvenanceDocument.h"
#include "shell/AnalysisJob.h"
#include "shell/BatchCapability.h"
#include "shell/BatchSource.h"

namespace zyl {

// The statistics rows joined by tabs, or in columns for a terminal
// (plotmodel/StatisticsText.h); one JSON document; CSV.
enum class FiguresForm { rows, columns, json, csv };

// --json, --csv.
const OptionGroup& figuresOptions();

// --timestamp, --csv-provenance.
struct ProvenanceOptions {
    bool timestamp = false;   // the time of the run in the provenance
    bool csvComment = false;  // the provenance as a "# " line before the CSV header
};

struct StatsRequest {
    FiguresForm form = FiguresForm::rows;
    ProvenanceOptions provenance;
    std::vector<std::string> arguments;  // the command line, for the provenance
    std::optional<double> target;        // the aim of Cpm, in data units
    CapabilityOptions capability;
};

// The job of a source with the figures of its plot and, beside them, the
// capability analysis and the control chart of every dataset; on the heap
// parts, as the figures hold the records they are drawn from.
struct AnalysedJob {
    std::unique_ptr<AnalysisJob> job;
    CapabilitySamples samples;
    PlotRecords records;
    std::unique_ptr<PlotFigures> figures;
    PlotStatistics statistics;
};
// Where the figures of the source come from: the program, the source's
// bytes, the settings and the command line.
Provenance provenanceOf(Machine& machine, const PlotSource& source, const AnalysisJob& job,
                        const StatsRequest& request);

// 0 and the analysis in `into`; else the status of the refusal, after its
// one line on err.
int analyseSource(Machine& machine, const PlotSource& source, const StatsRequest& request, std::ostream& err,
                  AnalysedJob& into);

// Status: 0 written, 2 refused (one line on err), 3 written but a dataset does not pass the requirements (one line on
// err for each).
int runBatchStats(Machine& machine, const PlotSource& source, const StatsRequest& request, std::ostream& out,
                  std::ostream& err);

}  // namespace zyl
