/*
 * Runs the raw-data screen as a loop that waits for a key, acts on it and goes on until a handler
 * reports a save or an abandon. Single characters go to characterKey, which feeds the entry or the
 * current cell; longer key names go to extendedKey, which moves the cursor or starts a command.
 * Both work on one Editor that refers to the caller's datafile, so changes reach the model during
 * the edit and an abandon has to copy the old model back.
 */
#include "editor/EditDatafile.h"

#include <memory>

#include "editor/Cells.h"
#include "editor/EditorScreen.h"
#include "editor/ImportDialog.h"
#include "editor/RawCommands.h"
#include "editor/RawEditing.h"
#include "editor/RawScreen.h"
#include "platform/Keys.h"
#include "platform/UnsavedWork.h"
#include "ui/Help.h"

namespace zyl {

namespace {

constexpr int helpTopic = 1;

EditorEnd characterKey(Editor& editor, char c)
{
    EditorState& s = editor.state;
    if (c == '\r') {
        commitRawCell(editor, typedCell(s.entry));
        return EditorEnd::None;
    }
    if (c == '*') {
        toggleRawMark(editor);
    } else if (c == '\x1b') {
        if (confirmAbandon(editor.machine))
            return EditorEnd::Abandoned;
        // The warning window still covers the page after a refusal, so the page is drawn again at
        // the same place.
        drawEditorPage(editor, s.pageStart, s.cursor);
        return EditorEnd::None;
    } else if (!s.entry.type(c)) {
        return EditorEnd::None;
    }
    // With nothing typed the field shows the current cell, so a mark just switched appears here
    // too.
    drawEntryField(editor.text(), s.entry.empty() ? s.cell(s.cursor).text : s.entry.text());
    return EditorEnd::None;
}

// The move keys: the new cursor, or 0 when the key does not move it.
int movedCursor(const EditorState& s, const std::string& k)
{
    const int c = s.cursor;
    // Down may go one past the last cell in use, where the next number is typed: with 5 cells in
    // use, 6 is allowed and 7 is not.
    if (k == key::Down)
        return c + 1 <= s.cellCount + 1 && c + 1 <= maxCells ? c + 1 : 0;
    if (k == key::Up)
        return c > 1 ? c - 1 : 0;
    // Right must land on a cell in use: from cell 5 it needs at least 25 of them.
    if (k == key::Right)
        return c + rowsPerColumn <= s.cellCount && c + rowsPerColumn <= maxCells ? c + rowsPerColumn : 0;
    if (k == key::Left)
        return c - rowsPerColumn >= 1 ? c - rowsPerColumn : 0;
    // Paging goes to the first cell of the neighbouring page, not to the same row: from page 1,
    // cell 101 if it is in use.
    if (k == key::PgDn) {
        const int next = s.pageStart + cellsPerPage;
        return next <= s.cellCount && next <= maxCells ? next : 0;
    }
    if (k == key::PgUp)
        return s.pageStart > 1 ? s.pageStart - cellsPerPage : 0;
    if (k == key::Home)
        return 1;
    if (k == key::End)
        return s.cellCount > 0 ? s.cellCount : 0;
    return 0;
}

EditorEnd extendedKey(Editor& editor, const std::string& k)
{
    EditorState& s = editor.state;
    // Any key handled here drops the number being typed, even one that then does nothing.
    s.entry.clear();
    drawRawCell(editor.text(), s, s.cursor, false);
    if (const int to = movedCursor(s, k); to != 0) {
        moveRawCursor(editor, to);
        return EditorEnd::None;
    }
    // Up gets this far only from cell 1, since movedCursor answers it everywhere else.
    if (k == key::Up) {
        editRawLegend(editor);
    } else if (k == key::Ins) {
        replicateRawCell(editor);
    } else if (k == key::F1) {
        showHelp(editor.machine, helpTopic);
        drawEditorPage(editor, 1, 1);
    } else if (k == key::F5) {
        return transferToFrequencies(editor);
    } else if (k == key::F10) {
        return saveEdit(editor);
    } else if (k == key::AltS) {
        sortRawCells(editor);
    } else if (k == key::AltP) {
        purgeDataset(editor);
    } else if (k == key::AltI) {
        importIntoDataset(editor);
    } else {
        for (int d = 1; d <= datasetCount; ++d)
            if (k == key::alt(d))
                switchDataset(editor, d);
    }
    showCurrentCell(editor.text(), s);
    return EditorEnd::None;
}

}  // namespace

EditOutcome editDatafile(Machine& machine, Datafile& datafile, const std::string& name)
{
    const UnsavedWork unsaved;
    // The running statistics and the datasets left by a switch go into the
    // model as the user works; an abandoned edit puts it back as it was.
    const auto before = std::make_unique<Datafile>(datafile);
    auto editor = std::make_unique<Editor>(Editor{machine, datafile, name, {}});
    // The cells must be loaded before the first drawing, which works out the statistics from them;
    // dataset 1 matches the starting state.
    loadCells(editor->state, datafile.dataset(1));
    drawEditorPage(*editor, 1, 1);
    for (;;) {
        std::string k = machine.keyboard.wait();
        if (k.empty())
            continue;
        // As Backspace, Del edits the entry in characterKey; extendedKey would clear it.
        if (k == key::Del)
            k = key::Backspace;
        const EditorEnd end = k.size() == 1 ? characterKey(*editor, k[0]) : extendedKey(*editor, k);
        if (end == EditorEnd::Abandoned)
            datafile = *before;
        if (end != EditorEnd::None)
            return {end == EditorEnd::Saved, end == EditorEnd::Abandoned};
    }
}

}  // namespace zyl
