#pragma once
// The SOURCE of a batch verb that plots: a datafile of the working folder,
// or numbers in a comma-separated file (a name ending in .csv, or "-" for
// standard input) read by the CSV source reader into a datafile held in
// memory (shell/CsvSourceFile.h). Nothing is written back. The analysis
// job (shell/AnalysisJob.h) is made from it.
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "platform/Machine.h"
#include "plotmodel/HeaderOptions.h"
#include "shell/CommandOption.h"
#include "shell/CsvSourceFile.h"

namespace zyl {

// How a comma-separated source is read.
struct SourceOptions {
    bool legend = false;          // its first line holds the legends
    std::optional<int> datasets;  // its columns; by default its first record's width
    // The separator, decimal comma, header and missing cells of the source
    // of plot, stats and hardcopy (csvSourceOptions()).
    CsvSourceRules csv;
};

// --legend; --datasets, which a verb that makes one dataset does not take.
const OptionGroup& sourceOptions();
const OptionGroup& datasetOptions();
// --delimiter, --decimal-comma, --header, --no-header, --missing of the
// source of plot, stats and hardcopy (zyl import reads its file as before).
const OptionGroup& csvSourceOptions();

struct PlotSource {
    std::string name;  // as given: NAME, NAME.ZYL, FILE.csv or "-"
    HeaderOptions header;
    SourceOptions options;
    // Told every number of a CSV source, beside the plot's datafile, which
    // keeps 2000 a dataset (shell/CsvSourceFile.h).
    CsvValueSink* everyValue = nullptr;
    std::istream* standardInput = nullptr;  // read for the name "-"
};

// A name that is read as comma-separated numbers: "-" or one ending in
// .csv in any case.
bool isCsvSource(const std::string& name);

// The stem of the source's default picture, and in capitals the name the
// plot shows after "FILE: ": its leaf without folders and extension
// ("STDIN" for standard input).
std::string sourceStem(const std::string& name);

// The datasets and description lines of the source into the datafile, and
// what was learnt of a CSV source into facts: 0 when read, else 2 after the
// refusal's one line on err (a datafile name that is a folder or a pipe
// among them).
int readPlotSource(Machine& machine, const PlotSource& source, Datafile& datafile, CsvSourceFacts& facts,
                   std::ostream& err);

}  // namespace zyl
