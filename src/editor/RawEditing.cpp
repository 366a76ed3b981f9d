/*
 * Applies typing, cursor moves and marks to the raw cells and redraws just the parts they affect.
 * A change goes into the cells first, then the statistics are worked out into the dataset, and the
 * drawing reads both. The cells in use stay without gaps because the cursor goes at most one place
 * beyond them.
 */
#include "editor/RawEditing.h"

#include <algorithm>

#include "editor/Cells.h"
#include "editor/EditorScreen.h"
#include "editor/RawScreen.h"
#include "ui/Pause.h"

namespace zyl {

void refreshStatistics(Editor& editor)
{
    updateRunningStatistics(editor.state, editor.dataset());
    // The figures are worked out for a frequency dataset too, but not printed.
    if (!editor.frequencyDataset())
        drawStatisticsLine(editor.text(), editor.dataset());
}

void drawEditorPage(Editor& editor, int pageStart, int cursor)
{
    EditorState& s = editor.state;
    s.pageStart = pageStart;
    s.cursor = cursor;
    s.entry.clear();
    updateRunningStatistics(s, editor.dataset());
    drawRawScreen(editor.text(), s, editor.datafile, editor.name);
}

void moveRawCursor(Editor& editor, int cursor)
{
    EditorState& s = editor.state;
    TextScreen& text = editor.text();
    // The old cell is drawn plain before pageStart changes, as its place on the screen is reckoned
    // from it.
    drawRawCell(text, s, s.cursor, false);
    s.cursor = cursor;
    s.entry.clear();
    const int page = pageStartOf(cursor, cellsPerPage);
    if (page != s.pageStart) {
        s.pageStart = page;
        drawRawPageCells(text, s);
    }
    showCurrentCell(text, s);
}

void commitRawCell(Editor& editor, std::optional<EditorCell> replacement)
{
    EditorState& s = editor.state;
    // With 4 numbers and the cursor on 5, a value makes 5 and the cursor goes to 6; without one it
    // stays on 5. The cell after a new one is emptied because showCurrentCell reads it next.
    if (replacement) {
        s.replaceCell(s.cursor, std::move(*replacement));
        if (s.cursor == s.cellCount + 1) {
            ++s.cellCount;
            if (s.cursor < maxCells)
                s.cell(s.cursor + 1) = {};
        }
    }
    refreshStatistics(editor);
    moveRawCursor(editor, std::min({s.cursor + 1, maxCells, s.cellCount + 1}));
    drawRawMoreMark(editor.text(), s);
}

void toggleRawMark(Editor& editor)
{
    EditorState& s = editor.state;
    // Nothing happens while a number is being typed or on the free place after the last cell.
    if (!s.entry.empty() || s.cursor > s.cellCount)
        return;
    s.toggleMark(s.cursor);
    showCurrentCell(editor.text(), s);
    refreshStatistics(editor);
}

void editRawLegend(Editor& editor)
{
    const bool wasFrequency = editor.frequencyDataset();
    editLegend(editor.machine, editor.datafile, editor.state.dataset);
    // The kind is compared before and after the edit; losing the "%" needs the whole page, other
    // edits only the statistics rows and the current cell.
    if (wasFrequency && !editor.frequencyDataset()) {
        showWorking(editor.text(), "RECALCULATING ...", 32);
        pauseAndFlush(editor.machine, 0.25);
        drawEditorPage(editor, 1, 1);
        return;
    }
    showOrHideStatistics(editor.text(), editor.datafile, editor.state.dataset);
    showCurrentCell(editor.text(), editor.state);
}

}  // namespace zyl
