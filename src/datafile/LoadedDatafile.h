#pragma once
// The datafile the program works on, whether one is loaded and the name it
// was loaded under (without ".ZYL"). The dialogs that load and write it and
// the summary under the menus receive this part of the program state alone.
#include <string>

#include "datafile/Datafile.h"

namespace zyl {

struct LoadedDatafile {
    Datafile datafile;
    bool datafileLoaded = false;
    std::string currentDatafileName;
};

}  // namespace zyl
