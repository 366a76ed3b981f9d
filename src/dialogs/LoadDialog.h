#pragma once
// Loading the datafile in use, and the dialog that chooses the datafile to
// load.
#include <string>
#include <vector>

#include "datafile/DatafileIo.h"
#include "datafile/LoadedDatafile.h"
#include "platform/Machine.h"
#include "ui/ExitKey.h"

namespace zyl {

// Reads name + ".ZYL" into the datafile in use and makes it the loaded,
// current datafile. A file that is no datafile shows "Datafile not in
// correct format - press any key to continue.", waits for a key and returns
// true (format error) with the datafile in use unchanged. With
// showLoadingMessage the blinking "Loading datafile..." is shown while it
// reads.
bool readDatafile(Machine& machine, LoadedDatafile& loaded, const std::string& name, bool showLoadingMessage);

// "Datafile not in correct format - press any key to continue." in its
// window over the page of names, a beep and one key.
void showFormatRefusal(Machine& machine);

struct ChosenDatafile {
    ExitKey exitKey = ExitKey::down;  // how the name field was left; Escape: nothing chosen
    std::string name;                 // trimmed and upper case, without ".ZYL"
    bool formatError = false;         // the file was no datafile; nothing was loaded
    bool isNew = false;               // with allowNew: the name of a datafile that does not exist yet
};

// The page of the datafile list's names with "What file do you wish to
// load?". An existing datafile is loaded with the loading message. A name
// that does not exist beeps and starts again at the first page, unless
// allowNew, when it comes back as a new datafile.
ChosenDatafile chooseAndLoadDatafile(Machine& machine, const std::vector<std::string>& datafileList,
                                     LoadedDatafile& loaded, bool allowNew);

}  // namespace zyl
