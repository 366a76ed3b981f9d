/*
 * Leads the user through an import: file name, then the legend question or the dataset number,
 * then reading and filling the cells. askAndImport is one pass through the questions, and
 * importIntoDataset repeats it as long as the user steps back with Up. The file is read into a
 * DatasetImport first and the editor's state is touched only in fillCells, so leaving at an
 * earlier point changes nothing. The page is redrawn at the end on each of these paths.
 */
#include "editor/ImportDialog.h"

#include <cmath>

#include "datafile/FieldText.h"
#include "datafile/FileChecks.h"
#include "datafile/NumberForm.h"
#include "editor/DatasetImport.h"
#include "editor/RawEditing.h"
#include "ui/FieldEditor.h"
#include "ui/Window.h"

namespace zyl {

namespace {

constexpr int progressEvery = 10;

void refuse(Machine& machine, int row, int col, const std::string& message)
{
    TextScreen& text = machine.text();
    text.setColour(11, 1);
    text.printAt(row, col, message);
    waitForKeyAfterBeep(machine);
}

void refuseFullDataset(Machine& machine)
{
    drawWindow(machine.text(), {.row = 9, .column = 11, .height = 5, .width = 56});
    machine.text().printAt(11, 12, "  Data cannot be imported unless the dataset is empty. ");
    refuse(machine, 13, 12, "              Press any key to return.  ");
}

// An answer typed into a one-character field in 15 on 4.
std::string askOne(Machine& machine, const std::string& start, int row, int col, ExitKey& exitKey)
{
    // The field starts with the default answer, so Enter alone accepts it; the answer can also
    // come back empty.
    std::string answer = start;
    machine.text().setColour(15, 4);
    editField(machine, answer, 1, row, col, exitKey);
    return upperCase(trim(answer));
}

void showProgress(TextScreen& text, double count)
{
    text.setColour(11, 1);
    text.printAt(15, 45, numberFormDouble(count));
}

// The cells take the imported numbers; the running statistics start again.
void fillCells(Editor& editor, const DatasetImport& imported)
{
    EditorState& s = editor.state;
    // A file that gives no legend leaves the present one standing.
    if (imported.legend)
        editor.datafile.text(line::legend1 + s.dataset - 1) = *imported.legend;
    const int count = static_cast<int>(imported.cells.size());
    for (int i = 1; i <= count; ++i) {
        s.cell(i) = imported.cells[static_cast<std::size_t>(i - 1)];
        // Filling counts as the first half of the progress: with 100 cells the number shown climbs
        // from 5 to 50.
        if (i % progressEvery == 0)
            showProgress(editor.text(), i / 2);
    }
    s.cellCount = count;
    // The cell after the last one in use can be reached with Down and must be empty; with 2000
    // cells there is no such cell.
    if (count < maxCells)
        s.cell(count + 1) = {};
    // Imported texts begin with a blank or "-", so none of them is marked.
    s.markCount = 0;
    // The cells are already in place; this pass only takes the number shown through the second
    // half, 55 to 100 for 100 cells.
    for (int i = progressEvery; i <= count; i += progressEvery)
        showProgress(editor.text(), count / 2.0 + i / 2);
}

// A dataset holds 2000 numbers; the user must not lose the rest without
// knowing.
void tellItemsLeftOut(Machine& machine, int itemsLeftOut)
{
    TextScreen& text = machine.text();
    text.setColour(11, 1);
    std::string message = "Only the first 2000 numbers fit: " + std::to_string(itemsLeftOut) + " left out.";
    // 48 characters reach the window's last column and cover what the dialog printed on this row;
    // the prompt below does the same to the progress line.
    message.resize(48, ' ');
    text.printAt(14, 20, message);
    std::string prompt = "Press any key to continue.";
    prompt.resize(48, ' ');
    text.printAt(15, 20, prompt);
    waitForKeyAfterBeep(machine);
}

enum class Step { Again, Done };

// The dialog from the file name on: Again when the user goes back to the name.
Step askAndImport(Editor& editor)
{
    Machine& machine = editor.machine;
    TextScreen& text = editor.text();
    drawWindow(text, {.row = 9, .column = 18, .height = 6, .width = 50});
    text.printAt(9, 35, "[ IMPORT DATA ]");
    text.printAt(11, 20, " Import file name?");
    std::string name;
    ExitKey exitKey;
    text.setColour(15, 4);
    editField(machine, name, 29, 11, 39, exitKey);
    name = upperCase(trim(name));
    if (exitKey == ExitKey::esc || name.empty())
        return Step::Done;

    // The name is in upper case by now, so "data.zyl" matches too. The length test comes first
    // because size() - 4 would wrap on a shorter name.
    const bool namedAsDatafile = name.size() >= 4 && name.substr(name.size() - 4) == ".ZYL";
    std::string legendAnswer = "Y";
    if (!namedAsDatafile) {
        text.setColour(11, 1);
        text.printAt(13, 20, " Get legend from import file (Y/N)?");
        legendAnswer = askOne(machine, "Y", 13, 56, exitKey);
        if (exitKey == ExitKey::esc)
            return Step::Done;
        if (exitKey == ExitKey::up) {
            text.setColour(11, 1);
            return Step::Again;
        }
    }
    if (!isReadableFile(machine.files, name)) {
        refuse(machine, 15, 22, "File not found.  Press any key to continue.");
        return Step::Done;
    }

    const std::string contents = machine.files.readFile(name);
    DatasetImport imported;
    // Both the name and the first three characters must fit. A ".ZYL" file that starts differently
    // is read as items, with its first line as the legend, because the legend question was skipped
    // and the answer is still "Y".
    if (namedAsDatafile && contents.substr(0, 3) == "ZYL") {
        int k = 0;
        while (k == 0) {
            text.setColour(11, 1);
            text.printAt(14, 21, "Import which dataset (1-5)?");
            const std::string answer = askOne(machine, "1", 14, 49, exitKey);
            if (exitKey == ExitKey::esc)
                return Step::Done;
            if (exitKey == ExitKey::up) {
                text.setColour(11, 1);
                return Step::Again;
            }
            // The range is tested on the double, before the conversion to int. 1 to 5 end the
            // loop; for 0 or 7 k stays 0, so the machine beeps and asks again.
            const double chosen = std::nearbyint(doubleFromText(answer));
            if (chosen >= 1 && chosen <= datasetCount)
                k = static_cast<int>(chosen);
            else
                machine.beep();
        }
        text.setColour(11, 1);
        text.printAt(15, 30, "IMPORTING ...");
        imported = importDatafileDataset(contents, k);
    } else {
        text.setColour(11, 1);
        text.printAt(15, 30, "IMPORTING ...");
        imported = importItems(contents, legendAnswer == "Y");
    }
    // This has to come before fillCells, which would take over the legend and cells of a failed
    // reading.
    if (!imported.readable) {
        refuse(machine, 15, 22, "Wrong file format.  Press any key to continue.");
        return Step::Done;
    }
    fillCells(editor, imported);
    if (imported.itemsLeftOut > 0)
        tellItemsLeftOut(machine, imported.itemsLeftOut);
    return Step::Done;
}

}  // namespace

void importIntoDataset(Editor& editor)
{
    if (editor.state.cellCount != 0)
        refuseFullDataset(editor.machine);
    else
        while (askAndImport(editor) == Step::Again) {
        }
    // Removes the dialog's windows and brings the statistics up to date with the cells just
    // filled.
    drawEditorPage(editor, 1, 1);
}

}  // namespace zyl
