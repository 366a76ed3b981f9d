#pragma once
// The SOURCE of a batch verb that plots: a datafile of the working folder,
// or numbers in a comma-separated file (a name ending in .csv, or "-" for
// standard input) read as the CSV import reads them into a datafile held in
// memory. Nothing is written back. The analysis job (shell/AnalysisJob.h)
// is made from it.
#include <istream>
#include <optional>
#include <ostream>
#include <string>

#include "platform/Machine.h"
#include "plotmodel/HeaderOptions.h"
#include "shell/CommandOption.h"

namespace zyl {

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

// The datasets and description lines of the source into the datafile: 0
// when read, else 2 after the refusal's one line on err.
int readPlotSource(Machine& machine, const PlotSource& source, Datafile& datafile, std::ostream& err);

}  // namespace zyl
