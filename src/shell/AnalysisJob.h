#pragma once
// The analysis the batch verbs that plot (plot, stats, hardcopy) share, as
// one job made before any of them draws or writes: the source read, the
// header of the command line applied for the run and checked as the plot
// forms check it, a scale left blank worked out from the numbers, ZYL.CFG
// (or the defaults) read once into the settings and the header into its
// typed form, the datasets with their deviations as the summary under the
// main menu computes them before every plot, and the graphics mode its
// pictures are drawn in. Its notes go to standard error only once the verb
// has done its work, so that a refusal or a failure is one line. The
// options of the header and of the figures beyond the plot's are declared
// here too.
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "datafile/Datafile.h"
#include "platform/Machine.h"
#include "plot/GraphicsMode.h"
#include "plotmodel/HeaderOptions.h"
#include "plotmodel/PlotInput.h"
#include "shell/BatchCapability.h"
#include "shell/BatchSource.h"
#include "shell/CommandOption.h"

namespace zyl {

struct AnalysisJob {
    std::string name;  // as the plot shows it after "FILE: "
    Datafile datafile;
    PlotHeader header;
    Settings settings;
    Configuration configuration;  // ZYL.CFG as read, the defaults without one
    bool c4Correction = false;
    GraphicsChoice graphics;
    CsvSourceFacts csv;  // of a CSV source: its missing cells, by column
    // The scale worked out, numbers a datafile could not keep: for standard
    // error once the verb has done its work (tellNotes).
    std::vector<std::string> notes;
};

// The job of the source, on the heap for the size of its datafile; 0 and
// the job when it can be analysed, else 2 after the refusal's one line on
// err, or 1 and the reason when no graphics mode can be had, as a session
// could not start.
struct PreparedJob {
    int status = 0;
    std::unique_ptr<AnalysisJob> job;
};
PreparedJob prepareAnalysisJob(Machine& machine, const PlotSource& source, std::ostream& err);

// The job's notes on err, each as one line "zyl: ...", once what the verb
// wrote to out went out; nothing after a failed write, which the run
// reports in their place.
void tellNotes(const AnalysisJob& job, std::ostream& out, std::ostream& err);

// What the job's plot is drawn from.
PlotInput plotInputOf(const AnalysisJob& job);

// The figures of zyl stats beyond those of the plot.
struct AnalysisOptions {
    std::optional<double> target;  // of Cpm
    CapabilityOptions capability;
};

// --title, --lsl, ... --scale: the header of the plot for this run.
const OptionGroup& headerOptions();
// --target and those of the capability analysis.
const OptionGroup& analysisOptions();

}  // namespace zyl
