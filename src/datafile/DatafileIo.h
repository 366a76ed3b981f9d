#pragma once
// Loading and saving the program's datafile, and the dialog that chooses
// the datafile to load.
#include <string>

#include "datafile/ProgramState.h"
#include "platform/Machine.h"

namespace zyl {

inline constexpr const char* datafileExtension = ".ZYL";

// Reads name + ".ZYL" into the program's datafile and makes it the loaded,
// current datafile. A file that is no datafile shows "Datafile not in
// correct format - press any key to continue.", waits for a key and returns
// true (format error) with the program state unchanged. With
// showLoadingMessage the blinking "Loading datafile..." is shown while it
// reads.
bool readDatafile(Machine& machine, ProgramState& state, const std::string& name, bool showLoadingMessage);

// Replaces currentDatafileName + ".ZYL" with the program's datafile. The
// text goes to a temporary file that is renamed over the old one, so a
// failure half-way leaves the old datafile whole.
void writeDatafile(Machine& machine, const ProgramState& state);

struct ChosenDatafile {
    std::string exitKey;       // how the name field was left; "ESC": nothing chosen
    std::string name;          // trimmed and upper case, without ".ZYL"
    bool formatError = false;  // the file was no datafile; nothing was loaded
    bool isNew = false;        // with allowNew: the name of a datafile that does not exist yet
};

// The page of datafile names with "What file do you wish to load?". An
// existing datafile is loaded with the loading message. A name that does
// not exist beeps and starts again at the first page, unless allowNew, when
// it comes back as a new datafile.
ChosenDatafile chooseAndLoadDatafile(Machine& machine, ProgramState& state, bool allowNew);

}  // namespace zyl
