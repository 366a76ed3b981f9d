#pragma once
// The one program state, owned by the shell and passed by reference.
#include <string>
#include <vector>

#include "datafile/Configuration.h"
#include "datafile/Datafile.h"

namespace zyl {

// What the plot description and scale forms hand to the plot.
struct ScaleSettings {
    float lslValue = 0;
    float uslValue = 0;
    float scaleMinimum = 0;
    float scaleMaximum = 0;
    float scaleRange = 0;
    std::string labelFormat;  // digit mask such as "###0.00"
};

struct ProgramState {
    int graphicsMode = 12;
    bool colourDisplay = true;
    std::vector<std::string> datafileList;  // at most 240 names, sorted
    Configuration configuration;
    bool c4Correction = false;
    Datafile datafile;
    bool datafileLoaded = false;
    std::string currentDatafileName;
    ScaleSettings scaleSettings;
    std::string lastExitKey;
};

}  // namespace zyl
