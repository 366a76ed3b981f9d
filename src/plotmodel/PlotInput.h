#pragma once
// What one plot is drawn from: the datasets of the datafile in use and its
// name, the header and the settings read once from the description lines
// and the configuration, the C4 flag, and the graphics mode and display
// chosen at start-up. The screen plot and the hard copy take the same input.
#include <optional>
#include <string>

#include "datafile/Configuration.h"
#include "datafile/Datafile.h"
#include "datafile/Settings.h"
#include "stats/Distribution.h"
#include "stats/PlotHeader.h"

namespace zyl {

struct PlotInput {
    // The datasets and their legends. A plot only reads them.
    const Datafile& datafile;
    std::string datafileName;
    PlotHeader header;
    Settings settings;
    bool c4Correction = false;
    int graphicsMode = 12;
    bool colourDisplay = true;
    // The fit whose probability paper the plot is drawn on; nothing: the
    // normal paper.
    std::optional<Distribution> paper;
};

// The input of a plot of the datafile as the forms left it: its lines read
// into the header, the configuration into the settings.
PlotInput readPlotInput(const Datafile& datafile, const std::string& datafileName, const Configuration& configuration,
                        bool c4Correction, const ScaleSettings& scale, int graphicsMode = 12,
                        bool colourDisplay = true);

}  // namespace zyl
