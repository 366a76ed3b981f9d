#pragma once
// The plot a batch verb works on, from its SOURCE: a datafile of the working
// folder, or numbers in a comma-separated file (a name ending in .csv, or
// "-" for standard input) read as the CSV import reads them into a datafile
// held in memory. The header options of the command line fill or override
// the header for the run; nothing is written back. A scale left blank is
// worked out from the numbers.
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "platform/Machine.h"
#include "plotmodel/HeaderOptions.h"
#include "shell/CommandOption.h"

namespace zyl {

struct ProgramState;

// How a comma-separated source is read.
struct SourceOptions {
    bool legend = false;          // its first line holds the legends
    std::optional<int> datasets;  // its columns; by default its first record's width
};

// --legend; --datasets, which a verb that makes one dataset does not take.
const OptionGroup& sourceOptions();
const OptionGroup& datasetOptions();

struct PlotSource {
    std::string name;  // as given: NAME, NAME.ZYL, FILE.csv or "-"
    HeaderOptions header;
    SourceOptions options;
    std::istream* standardInput = nullptr;  // read for the name "-"
};

// A name that is read as comma-separated numbers: "-" or one ending in
// .csv in any case.
bool isCsvSource(const std::string& name);

// The stem of the source's default picture, and in capitals the name the
// plot shows after "FILE: ": its leaf without folders and extension
// ("STDIN" for standard input).
std::string sourceStem(const std::string& name);

// The state of a plot of the source as Make Plot would draw it: the
// datafile read (or the CSV imported), the header options applied, ZYL.CFG
// (or the defaults), the scale worked out when blank (said on err), the
// checks of the plot forms, the graphics mode of the screen. 0 when it can
// be plotted, else 2 after the refusal's one line on err (1 when no
// graphics mode can be had, as a session could not start).
int prepareBatchPlot(Machine& machine, const PlotSource& source, ProgramState& state, std::ostream& err);

}  // namespace zyl
