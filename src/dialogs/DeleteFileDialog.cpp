/*
 * Asks for a datafile name until one exists on disk, asks for confirmation, and then removes the
 * file. The removal, the rebuild of the shared name list and the check against the loaded datafile
 * run in that order, and only after a "Y"; leaving either question any other way changes nothing.
 */
#include "datafile/DatafileIo.h"
#include "datafile/DatafileList.h"
#include "dialogs/FileChoice.h"
#include "dialogs/FileDialogs.h"
#include "ui/Window.h"

namespace zyl {

namespace {
void drawDeletePrompt(TextScreen& text)
{
    drawWindow(text, {.row = 15, .column = 18, .height = 3, .width = 46});
    text.printAt(15, 33, "[ DELETE FILE ]");
    text.printAt(17, 22, "What file do you wish to delete?");
}
}  // namespace

void deleteFileDialog(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList)
{
    std::string file;
    for (;;) {
        const std::string name = chooseFile(machine, datafileList, drawDeletePrompt, 17, 55);
        if (name.empty())
            return;
        file = fileNameOf(name);
        if (machine.files.fileExists(file))
            break;
        machine.beep();
    }
    machine.beep();
    TextScreen& text = machine.text();
    drawWindow(
        text,
        {.row = 8, .column = 23, .height = 3, .width = 35, .foreground = colour::white, .background = colour::blue});
    redrawShadowOnBlue(text, 8, 60, 13, 24, 38);
    text.setColour(15, 1);
    text.printAt(10, 26, "      ARE YOU SURE (Y/N)?");
    if (!confirmedYes(machine, 10, 52))
        return;
    showWorking(text, 10, 30, "Deleting data file ...   ");
    machine.files.remove(file);
    rebuildDatafileList(machine.files, datafileList);
    // The current name is kept without its extension, so a loaded "ABC" matches the deleted
    // "ABC.ZYL". Only the flag is cleared; the model stays in memory.
    if (file == loaded.currentDatafileName + datafileExtension)
        loaded.datafileLoaded = false;
}

}  // namespace zyl
