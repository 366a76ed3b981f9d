/*
 * Asks for an existing file and an unused name, renames the file on disk and rebuilds the list.
 * The numbers held in memory are not touched; if they came from the renamed file, only the loaded
 * flag is cleared. Both questions repeat until answered properly, and Escape at either one leaves
 * the disk unchanged.
 */
#include "datafile/DatafileIo.h"
#include "datafile/DatafileList.h"
#include "dialogs/FileChoice.h"
#include "dialogs/FileDialogs.h"
#include "ui/FieldEditor.h"
#include "ui/Window.h"

namespace zyl {

namespace {
constexpr const char* alreadyExists = "File already exists!  Press any key to continue.";

void drawRenamePrompt(TextScreen& text)
{
    drawWindow(text, {.row = 15, .column = 10, .height = 4, .width = 56});
    text.printAt(15, 33, "[ RENAME FILE ]");
    text.printAt(17, 14, "Old file name?");
}

// The new name, or empty when the question was left with Escape. An empty
// name is asked again, a name in use is refused and asked again.
std::string askNewName(Machine& machine)
{
    for (;;) {
        TextScreen& text = machine.text();
        text.setColour(11, 1);
        text.printAt(17, 41, "New file name?");
        const Answer answer = askField(machine, "", 8, 17, 56);
        if (answer.exitKey == ExitKey::esc)
            return {};
        if (answer.text.empty())
            continue;
        // Entering the old name again is refused too, because that file still exists at this
        // point.
        if (!machine.files.fileExists(fileNameOf(answer.text)))
            return fileNameOf(answer.text);
        refuseWithLine(machine, 19, 15, alreadyExists);
    }
}
}  // namespace

void renameFileDialog(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList)
{
    std::string from;
    for (;;) {
        const std::string name = chooseFile(machine, datafileList, drawRenamePrompt, 17, 29);
        if (name.empty())
            return;
        from = fileNameOf(name);
        if (machine.files.fileExists(from))
            break;
        refuseWithLine(machine, 19, 15, fileDoesNotExist);
    }
    const std::string to = askNewName(machine);
    if (to.empty())
        return;
    // The blanks around the text cover a refusal line that may still stand at the same place.
    showWorking(machine.text(), 19, 15, "              Renaming data file...              ");
    machine.files.rename(from, to);
    rebuildDatafileList(machine.files, datafileList);
    // from is a full file name, so the extension is added to the current name first: a loaded
    // "DATA" matches "DATA.ZYL".
    if (from == loaded.currentDatafileName + datafileExtension)
        loaded.datafileLoaded = false;
}

}  // namespace zyl
