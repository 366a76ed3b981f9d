#pragma once
// What one plot is drawn from: the datafile in use and its name, the
// configuration and the C4 flag, the scale settings of the plot forms and
// the graphics mode and display chosen at start-up. The screen plot and the
// hard copy take the same input.
#include <string>

#include "datafile/Configuration.h"
#include "datafile/Datafile.h"
#include "stats/ScaleSettings.h"

namespace zyl {

struct PlotInput {
    // The model. A walk over the plot works on a copy of it (preparePlot):
    // it sorts the values of each raw dataset and a frequency fit keeps its
    // estimates in the dataset, as the statistics rows show them. The screen
    // plot leaves those changes in the model, which keeps them.
    Datafile& datafile;
    const std::string& datafileName;
    const Configuration& configuration;
    bool c4Correction = false;
    const ScaleSettings& scale;
    int graphicsMode = 12;
    bool colourDisplay = true;
};

}  // namespace zyl
