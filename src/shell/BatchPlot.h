#pragma once
// `zyl plot NAME`: the plot of a datafile without a screen. Reads the
// datafile and ZYL.CFG of the working folder, applies the checks of the plot
// forms, draws what Make Plot draws into the machine's graphics screen,
// writes it as PNG, or as PDF and SVG pages the way the HP-GL plotter draws
// it, and prints the statistics block. Never writes the datafile.
#include <optional>
#include <ostream>
#include <string>

#include "platform/Machine.h"
#include "printers/DocumentFiles.h"

namespace zyl {

struct ProgramState;

// The state of a plot of datafile NAME as Make Plot would draw it: the
// datafile read, ZYL.CFG (or the defaults), the checks of the plot forms,
// the graphics mode of the screen. 0 when it can be plotted, else 2 after
// the refusal's message on err.
int prepareBatchPlot(Machine& machine, const std::string& name, ProgramState& state, std::ostream& err);

// The pictures of the plot: the screen as PNG (NAME.png when no file is
// named at all), the HP-GL plotter's drawing as PDF and SVG on the paper.
struct PlotPictures {
    PictureFiles files;
    Paper paper;
    VectorDocuments& documents;
};

// Status: 0 plotted, 2 refused (message on err), 1 an unexpected failure.
int runBatchPlot(Machine& machine, const std::string& name, const PlotPictures& pictures, std::ostream& out,
                 std::ostream& err);

}  // namespace zyl
