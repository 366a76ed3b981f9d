#pragma once
// The one program state, owned by the shell. The operations below the shell
// receive the pieces they need (the datafile in use, the configuration, the
// datafile list, the scale settings), never the whole state.
#include <string>
#include <vector>

#include "datafile/Configuration.h"
#include "datafile/LoadedDatafile.h"
#include "plotmodel/PlotInput.h"
#include "stats/ScaleSettings.h"
#include "ui/ExitKey.h"

namespace zyl {

struct ProgramState : LoadedDatafile {
    int graphicsMode = 12;
    bool colourDisplay = true;
    std::vector<std::string> datafileList;  // at most 240 names, sorted
    Configuration configuration;
    bool c4Correction = false;
    ScaleSettings scaleSettings;
    ExitKey lastExitKey = ExitKey::down;
};

// The pieces of the state a plot is drawn from.
inline PlotInput plotInputOf(const ProgramState& state)
{
    return readPlotInput(state.datafile, state.currentDatafileName, state.configuration, state.c4Correction,
                         state.scaleSettings, state.graphicsMode, state.colourDisplay);
}

}  // namespace zyl
