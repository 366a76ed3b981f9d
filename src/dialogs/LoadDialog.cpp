/*
 * Brings a datafile from disk into the shared model. chooseAndLoadDatafile asks for a name and
 * hands it to readDatafile, which checks the header, then parses, and replaces the loaded data
 * only at the end. Both format failures go through showFormatRefusal, so the user has already been
 * told when the caller learns of the error.
 */
#include "dialogs/LoadDialog.h"

#include <memory>

#include "datafile/DatafileFormat.h"
#include "ui/DatafilePicker.h"
#include "ui/Window.h"

namespace zyl {

namespace {

// Half blocks fill one half of a cell with the foreground and let the background show in the
// other, so the shadow needs the blue of the page behind it.
constexpr std::uint8_t shadowLower = 220, shadowUpper = 223;

}  // namespace

void showFormatRefusal(Machine& machine)
{
    TextScreen& text = machine.text();
    drawWindow(text, {.row = 8, .column = 8, .height = 1, .width = 64});
    // The window lies on the blue page of names: its shadow is redrawn
    // black on blue.
    text.setColour(0, 1);
    text.printAt(8, 74, std::string(2, static_cast<char>(shadowLower)));
    // With its frame the window spans columns 8 to 73 and rows 8 to 10; the shadow lies on the row
    // below, shifted by two columns, and is 64 + 2 characters long.
    text.printAt(11, 10, std::string(66, static_cast<char>(shadowUpper)));
    text.setColour(11, 1);
    text.printAt(9, 12, "Datafile not in correct format - press any key to continue.");
    waitForKeyAfterBeep(machine);
}

namespace {

void drawLoadPrompt(TextScreen& text)
{
    drawWindow(text, {.row = 15, .column = 18, .height = 4, .width = 46});
    text.printAt(17, 23, "What file do you wish to load?");
}

}  // namespace

bool readDatafile(Machine& machine, LoadedDatafile& loaded, const std::string& name, bool showLoadingMessage)
{
    const std::string contents = machine.files.readFile(name + datafileExtension);
    if (!hasDatafileHeader(contents)) {
        showFormatRefusal(machine);
        return true;
    }
    if (showLoadingMessage) {
        TextScreen& text = machine.text();
        text.setColour(31, 1);
        text.printAt(19, 25, "       Loading datafile...     ");
        text.setColour(7, 0);
    }
    // Read into a fresh model, so that a file refused half-way leaves the
    // loaded datafile as it was.
    auto fresh = std::make_unique<Datafile>();
    if (!parseDatafile(contents, *fresh)) {
        showFormatRefusal(machine);
        return true;
    }
    // Data, flag and name change together, after the last check that can refuse the file, so they
    // keep describing the same datafile.
    loaded.datafile = *fresh;
    loaded.datafileLoaded = true;
    loaded.currentDatafileName = name;
    return false;
}

ChosenDatafile chooseAndLoadDatafile(Machine& machine, const std::vector<std::string>& datafileList,
                                     LoadedDatafile& loaded, bool allowNew)
{
    for (;;) {
        int position = 1;
        const NameAnswer answer = askDatafileName(machine, datafileList, position, drawLoadPrompt, 17, 54);
        ChosenDatafile chosen{answer.exitKey, answer.name};
        if (answer.name.empty())
            return chosen;
        if (!machine.files.fileExists(answer.name + datafileExtension)) {
            if (allowNew) {
                chosen.isNew = true;
                return chosen;
            }
            machine.beep();
            continue;
        }
        // The name stays filled in even when loading fails, so a caller must look at formatError
        // before it relies on the model.
        chosen.formatError = readDatafile(machine, loaded, answer.name, true);
        return chosen;
    }
}

}  // namespace zyl
