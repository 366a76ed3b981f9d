/*
 * Takes one datafile through choosing, editing, writing and reading back. The datafileLoaded flag
 * steers the path: it is cleared first, and if it is still false after the name dialog, the name
 * is treated as a new datafile. Escape, a format error or a bad name ends the work before the
 * editor opens.
 */
#include "dialogs/CreateOrEditDatafile.h"

#include <algorithm>
#include <string_view>

#include "datafile/DatafileIo.h"
#include "datafile/DatafileList.h"
#include "datafile/FileChecks.h"
#include "dialogs/LoadDialog.h"
#include "editor/EditDatafile.h"
#include "ui/FieldEditor.h"

namespace zyl {

namespace {
// A new datafile: no description, every dataset empty.
void startNewDatafile(Datafile& datafile)
{
    // Descriptions and datasets are numbered from 1. Of each dataset just the count and sums are
    // reset; a count of 0 is what makes it empty, the other fields stay.
    for (int i = 1; i <= descriptionCount; ++i)
        datafile.text(i).clear();
    for (int k = 1; k <= datasetCount; ++k) {
        Dataset& d = datafile.dataset(k);
        d.count = 0;
        d.sum = 0;
        d.sumOfSquares = 0;
    }
}

void clearScreen(TextScreen& text, int fg, int bg)
{
    text.setColour(fg, bg);
    text.clear();
}
}  // namespace

void createOrEditDatafile(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList)
{
    TextScreen& text = machine.text();
    // Must precede the dialog, or a datafile loaded earlier would make a new name look like an
    // existing one.
    loaded.datafileLoaded = false;
    const ChosenDatafile chosen = chooseAndLoadDatafile(machine, datafileList, loaded, true);
    if (chosen.exitKey == ExitKey::esc) {
        clearScreen(text, 0, 3);
        return;
    }
    if (chosen.formatError) {
        clearScreen(text, 7, 0);
        return;
    }
    if (!isDatafileName(chosen.name)) {
        machine.beep();
        return;
    }
    const bool isNew = !loaded.datafileLoaded;
    if (isNew) {
        startNewDatafile(loaded.datafile);
        loaded.currentDatafileName = chosen.name;
    }
    const EditOutcome outcome = editDatafile(machine, loaded.datafile, loaded.currentDatafileName);
    if (outcome.saved) {
        writeDatafile(machine.files, loaded);
        // An existing datafile was chosen by a name already in use, so only a new one is added.
        if (isNew)
            addDatafileName(datafileList, loaded.currentDatafileName);
    }
    // Comes after the write, so that the datafile in memory is what a read of the saved file
    // gives.
    if (outcome.abandoned)
        loaded.datafileLoaded = false;
    else
        readDatafile(machine, loaded, loaded.currentDatafileName, false);
    clearScreen(text, 7, 0);
}

}  // namespace zyl
