#pragma once
// `zyl plot SOURCE`: the plot of a datafile or of comma-separated numbers
// without a screen. Reads the source and ZYL.CFG of the working folder,
// applies the checks of the plot forms, draws what Make Plot draws into the
// machine's graphics screen, writes it as PNG, or as PDF and SVG pages the
// way the HP-GL plotter draws it, and prints the statistics block. Never
// writes the datafile. A picture named "-" goes to standard output, and the
// statistics block then to standard error.
#include <optional>
#include <ostream>
#include <string>

#include "platform/Machine.h"
#include "plotmodel/PlotInput.h"
#include "plotmodel/StatisticsText.h"
#include "shell/BatchPictures.h"
#include "shell/BatchSource.h"
#include "stats/Distribution.h"

namespace zyl {

// How the statistics block is printed on standard output and on standard
// error: in columns where the stream is a terminal.
struct RowLayouts {
    RowLayout out = RowLayout::tabs;
    RowLayout err = RowLayout::tabs;
};

// The pictures of the plot (shell/BatchPictures.h): the screen as PNG
// (NAME.png when no file is named at all), the HP-GL plotter's drawing as
// PDF and SVG on the paper; at most one of them "-". Status: 0 plotted, 2
// refused (message on err); an unexpected failure is thrown. With a
// distribution the plot is drawn on its probability paper, fitted to dataset
// #1, without the curves, bands and histograms of the normal, and the
// statistics block ends with the fit and its percentile Pp and Ppk; the
// gamma, which has no paper, is refused.
// The fit of dataset #1 a plot's paper of that distribution is drawn for,
// and its line of the statistics block; a refusal when there is no paper
// (the gamma's) or no fit.
struct PaperChoice {
    std::optional<Distribution> fit;
    std::string line;
    std::string refusal;
};
PaperChoice paperChoiceOf(DistributionName name, const PlotInput& input);

int runBatchPlot(Machine& machine, const PlotSource& source, const PictureTargets& pictures, std::ostream& out,
                 std::ostream& err, RowLayouts layouts = {}, std::optional<DistributionName> distribution = {});

}  // namespace zyl
