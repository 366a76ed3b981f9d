/*
 * Copies a datafile under a new name, line by line as text and without interpreting its values.
 * The dialog loops until it has an existing source and a target that is free or may be
 * overwritten, and only then changes anything. The datafile list is rebuilt at the end, as the
 * copy may add a name to it.
 */
#include "datafile/DatafileIo.h"
#include "datafile/DatafileList.h"
#include "datafile/TextLines.h"
#include "dialogs/FileChoice.h"
#include "dialogs/FileDialogs.h"
#include "ui/FieldEditor.h"
#include "ui/Window.h"

namespace zyl {

namespace {
void drawCopyPrompt(TextScreen& text)
{
    drawWindow(text, {.row = 15, .column = 10, .height = 4, .width = 58});
    text.printAt(15, 34, "[ COPY FILE ]");
    text.printAt(17, 12, "Source file name?");
}

// The target name, or empty when the question was left with Escape. An
// empty name or the source itself is asked again without a word.
std::string askTarget(Machine& machine, const std::string& source)
{
    for (;;) {
        TextScreen& text = machine.text();
        text.setColour(11, 1);
        text.printAt(17, 42, "Target file name?");
        const Answer answer = askField(machine, "", 8, 17, 60);
        if (answer.exitKey == ExitKey::esc)
            return {};
        // Both names have gone through fileNameOf, so they compare in the same form and a file is
        // not copied onto itself.
        if (!answer.text.empty() && fileNameOf(answer.text) != source)
            return fileNameOf(answer.text);
    }
}

}  // namespace

void copyFileDialog(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList)
{
    std::string source, target;
    // A missing source, or an overwrite question answered with neither Yes nor Leave, starts again
    // at the source name.
    for (;;) {
        const std::string name = chooseFile(machine, datafileList, drawCopyPrompt, 17, 30);
        if (name.empty())
            return;
        source = fileNameOf(name);
        if (!machine.files.fileExists(source)) {
            refuseWithLine(machine, 19, 16, fileDoesNotExist);
            continue;
        }
        target = askTarget(machine, source);
        if (target.empty())
            return;
        if (!machine.files.fileExists(target))
            break;
        const Overwrite overwrite = askOverwrite(machine);
        if (overwrite == Overwrite::Leave)
            return;
        if (overwrite == Overwrite::Yes)
            break;
    }
    // The copy is about to replace the file of the datafile in memory, whose values would then no
    // longer match it. The mark is cleared before the write, so it stays cleared if the write
    // fails.
    if (target == loaded.currentDatafileName + datafileExtension)
        loaded.datafileLoaded = false;
    showWorking(machine.text(), 19, 15, "               Copying data file...              ");
    // The source is read completely before the target is replaced.
    machine.files.replaceFile(target, rewriteLines(machine.files.readFile(source)));
    rebuildDatafileList(machine.files, datafileList);
}

}  // namespace zyl
