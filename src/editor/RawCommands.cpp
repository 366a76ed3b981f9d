/*
 * Carries out the raw-data commands on the editor's cells, a working copy of the current dataset.
 * Commands that leave the dataset store the cells first, and those that come back to the screen
 * load them again where the dataset may have changed. They end with page 1 drawn, except
 * replicating, which moves on by one cell, and the two ways out of the editor.
 */
#include "editor/RawCommands.h"

#include "editor/CellSort.h"
#include "editor/Cells.h"
#include "editor/EditorScreen.h"
#include "editor/FrequencyScreen.h"
#include "editor/RawEditing.h"
#include "platform/Keys.h"
#include "ui/Pause.h"
#include "ui/Window.h"

namespace zyl {

void replicateRawCell(Editor& editor)
{
    EditorState& s = editor.state;
    // Cell 1 has no cell before it to copy.
    if (s.cursor == 1)
        return;
    const EditorCell& previous = s.cell(s.cursor - 1);
    drawEntryField(editor.text(), previous.text);
    commitRawCell(editor, replicaOf(previous));
}

void switchDataset(Editor& editor, int dataset)
{
    showWorking(editor.text(), "LOADING ...", 33);
    // The cells must be stored before the dataset number changes, or they would overwrite the
    // dataset being opened.
    storeCells(editor.state, editor.dataset());
    editor.state.dataset = dataset;
    loadCells(editor.state, editor.dataset());
    pauseAndFlush(editor.machine, workingPause);
    drawEditorPage(editor, 1, 1);
}

void sortRawCells(Editor& editor)
{
    TextScreen& text = editor.text();
    if (editor.frequencyDataset()) {
        drawWindow(text, {.row = 8, .column = 17, .height = 6, .width = 40});
        text.printAt(10, 19, "Frequency datafiles can only be sorted");
        text.printAt(11, 19, "from the frequency input screen.");
        text.printAt(13, 23, "Press any key to continue.");
        waitForKeyAfterBeep(editor.machine);
    } else {
        showWorking(text, "SORTING ...", 32);
        pauseAndFlush(editor.machine, workingPause);
        sortCells(editor.state);
    }
    drawEditorPage(editor, 1, 1);
}

void purgeDataset(Editor& editor)
{
    TextScreen& text = editor.text();
    drawWindow(text, {.row = 9, .column = 15, .height = 6, .width = 45});
    text.printAt(11, 16, "  Are you sure you want to purge this data?! ");
    text.printAt(13, 16, "   Press the <ALT+P> keys again to confirm.  ");
    editor.machine.beep();
    // Any other key cancels; the page is drawn either way to remove the window.
    if (editor.machine.keyboard.wait() == key::AltP) {
        EditorState& s = editor.state;
        // All cells are emptied, not just those in use, so no old text can show up at the free
        // place.
        for (EditorCell& cell : s.cells)
            cell = {};
        s.cellCount = 0;
        s.markCount = 0;
        editor.datafile.text(line::legend1 + s.dataset - 1).clear();
    }
    drawEditorPage(editor, 1, 1);
}

EditorEnd transferToFrequencies(Editor& editor)
{
    showWorking(editor.text(), "TRANSFERING ...", 31);
    // The frequency screen loads its classes from the dataset, so typing not yet stored would be
    // missing there. On Abandoned the cells are not loaded again, since the editor is ending.
    storeCells(editor.state, editor.dataset());
    pauseAndFlush(editor.machine, workingPause);
    if (editFrequencies(editor) == EditorEnd::Abandoned)
        return EditorEnd::Abandoned;
    loadCells(editor.state, editor.dataset());
    drawEditorPage(editor, 1, 1);
    return EditorEnd::None;
}

EditorEnd saveEdit(Editor& editor)
{
    showWorking(editor.text(), "SAVING ...", 33);
    storeCells(editor.state, editor.dataset());
    pauseAndFlush(editor.machine, workingPause);
    return EditorEnd::Saved;
}

}  // namespace zyl
