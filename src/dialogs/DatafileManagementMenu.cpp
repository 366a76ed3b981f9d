/*
 * Draws the menu, waits for a key and hands it to runItem, over and over until Escape. An
 * operation runs to its end inside runItem, with the loaded datafile and the list passed by
 * reference, so what one item changes is seen by the next. After an item the menu is drawn anew,
 * while an unknown key only adds a hint and a beep.
 */
#include "dialogs/DatafileManagementMenu.h"

#include "dialogs/ChangeDriveOrDirectory.h"
#include "dialogs/CondenseDialog.h"
#include "dialogs/CreateOrEditDatafile.h"
#include "dialogs/CsvDialogs.h"
#include "dialogs/FileDialogs.h"
#include "dialogs/TransformDatafileDialog.h"
#include "platform/Keys.h"
#include "ui/Help.h"
#include "ui/Window.h"

namespace zyl {

namespace {
// Used for display only: runItem matches the keys by itself, so a renumbered item must be changed
// there too.
struct Item {
    const char* key;
    const char* label;
};
constexpr Item leftItems[] = {{"1. ", "Create/Edit Datafile"},
                              {"2. ", "Change Drive/Directory"},
                              {"3. ", "Print Datafile"},
                              {"4. ", "Delete Datafile"},
                              {"5. ", "Rename Datafile"}};
constexpr Item rightItems[] = {{"6. ", "Copy Datafile"},      {"7. ", "Import Data"},          {"8. ", "Export Data"},
                               {"9. ", "Transform Datafile"}, {"0. ", "Condense Import Data"}, {"D. ", "DOS Shell"}};

template <std::size_t n>
void drawItems(TextScreen& text, const Item (&items)[n], int col)
{
    // Both columns start at row 8; the six right items end at row 13, which leaves row 14 free for
    // the hint.
    int row = 8;
    for (const Item& item : items) {
        text.locate(row++, col);
        text.setForeground(11);
        text.print(item.key);
        text.setForeground(3);
        text.print(item.label);
    }
}

void drawMenu(Machine& machine)
{
    TextScreen& text = machine.text();
    // Text mode is set on every redraw, so the menu does not depend on the mode an item left
    // behind.
    machine.screen.setTextMode();
    text.setColour(0, 3);
    text.clear();
    drawWindow(text, {.row = 2, .column = 25, .height = 1, .width = 31});
    text.printAt(3, 26, " Velmaris V3.30 ");
    drawWindow(text, {.row = 6, .column = 10, .height = 8, .width = 59});
    text.printAt(6, 30, "[ DATAFILE MANAGEMENT ]");
    text.printAt(15, 13, "[ ESC = MAIN MENU ]");
    text.printAt(15, 55, "[ F1 = HELP ]");
    drawItems(text, leftItems, 15);
    drawItems(text, rightItems, 45);
}

// Runs the item of key k; false when k is no item.
bool runItem(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& list, const std::string& k,
             const std::function<void()>& dosShell)
{
    // This branch and F1 return before the clearing below; drawMenu clears the screen in any case.
    if (k == "D" || k == "d") {
        dosShell();
        return true;
    }
    if (k == key::F1) {
        showHelp(machine, 4);
        return true;
    }
    // The size test comes first, so an empty key or one of several characters is refused before
    // its first character is looked at.
    if (k.size() != 1 || k[0] < '0' || k[0] > '9')
        return false;
    // The check above lets only 0 to 9 through and each has its case, so no default is needed.
    // Items 2, 3 and 0 are not given the loaded datafile.
    switch (k[0]) {
    case '1': createOrEditDatafile(machine, loaded, list); break;
    case '2': changeDriveOrDirectory(machine, list); break;
    case '3': printFileDialog(machine, list); break;
    case '4': deleteFileDialog(machine, loaded, list); break;
    case '5': renameFileDialog(machine, loaded, list); break;
    case '6': copyFileDialog(machine, loaded, list); break;
    case '7': importCsvDialog(machine, loaded, list); break;
    case '8': exportCsvDialog(machine, loaded, list); break;
    case '9': transformDatafileDialog(machine, loaded, list); break;
    case '0': condenseImportData(machine, list); break;
    }
    // Every operation leaves a cleared screen for the menu to be drawn on.
    machine.text().setBackground(0);
    machine.text().clear();
    return true;
}
}  // namespace

void datafileManagementMenu(Machine& machine, LoadedDatafile& loaded, std::vector<std::string>& datafileList,
                            const std::function<void()>& dosShell)
{
    drawMenu(machine);
    for (;;) {
        const std::string k = machine.keyboard.wait();
        if (k == key::Escape)
            return;
        if (runItem(machine, loaded, datafileList, k, dosShell)) {
            drawMenu(machine);
            continue;
        }
        TextScreen& text = machine.text();
        text.setColour(15, 1);
        text.printAt(14, 25, "Press 0 thru 9 or the [ESC] key.");
        machine.beep();
    }
}

}  // namespace zyl
