/*
 * Edits a dataset as numbered classes held in one run of cells, the mid-points first and the
 * frequencies maxClasses places further on; the cursor's class and the column flag together pick
 * the cell. The key loop sends single characters to the entry text and longer key names to the
 * commands, and both change the shared editor state and redraw what it affects. The cells are
 * loaded on entry and stored back on the return path, never on Escape. A class comes into use only
 * directly after the last one, so the classes in use have no gaps.
 */
#include "editor/FrequencyScreen.h"

#include <algorithm>
#include <optional>

#include "datafile/NumberMasks.h"
#include "editor/CellSort.h"
#include "editor/Cells.h"
#include "editor/EditorScreen.h"
#include "platform/Keys.h"
#include "ui/Help.h"
#include "ui/Pause.h"

namespace zyl {

namespace {

constexpr int helpTopic = 2;

// With maxClasses at 1000, class 3 is cell 3 in the mid-point column and cell 1003 in the
// frequency column.
int currentCell(const EditorState& s) { return s.cursor + (s.frequencyColumn ? maxClasses : 0); }

// One class row: its number in 8 on 3 and, when the class is in use, its
// mid-point and frequency in 0 on 3; the current one of them and the number
// in 0 on 7.
void drawClass(TextScreen& text, const EditorState& s, int k, bool current)
{
    // Class k must lie on the page at pageStart: on the page from 16, class 16 goes to row 6 and
    // class 30 to row 20.
    const int row = 6 + k - s.pageStart;
    const bool inUse = k <= s.classCount;
    text.setColour(current ? 0 : 8, current ? 7 : 3);
    text.printAt(row, 20, padLeft(std::to_string(k), 4));
    // A cell is read only for a class in use. Without that test, place 1001 on the last page would
    // show cell 1001, the frequency of class 1, as a mid-point.
    const auto drawCell = [&](int col, int index, bool highlighted) {
        text.setColour(0, highlighted ? 7 : 3);
        text.printAt(row, col, cellField(inUse ? s.cell(index).text : std::string()));
    };
    drawCell(25, k, current && !s.frequencyColumn);
    drawCell(39, maxClasses + k, current && s.frequencyColumn);
}

void drawClassMoreMark(TextScreen& text, const EditorState& s)
{
    // With 15 classes a page, the first page ends at 15: a count of 15 gives no mark, a count of
    // 16 does.
    drawMoreMark(text, s.pageStart + classesPerPage - 1 < s.classCount);
}

// The last page, from class 991, also numbers the five places after class
// 1000; they are never in use and never reached.
void drawClassPage(TextScreen& text, const EditorState& s)
{
    for (int k = s.pageStart; k < s.pageStart + classesPerPage; ++k)
        drawClass(text, s, k, false);
    drawClassMoreMark(text, s);
}

// The field shows the typed entry or, while nothing is typed, the cell itself. That cell is read
// even on the free place after the last class, so it must be empty there.
void showCurrentClass(TextScreen& text, const EditorState& s)
{
    drawClass(text, s, s.cursor, true);
    drawEntryField(text, s.entry.empty() ? s.cell(currentCell(s)).text : s.entry.text());
}

void drawFrequencyPage(Editor& editor, int pageStart, int cursor, bool frequencyColumn)
{
    EditorState& s = editor.state;
    TextScreen& text = editor.text();
    // The state is set before anything is drawn because the drawing helpers read it. The caller
    // must pass a page that holds the cursor.
    s.pageStart = pageStart;
    s.cursor = cursor;
    s.frequencyColumn = frequencyColumn;
    s.entry.clear();
    drawEditorHead(text, editor.datafile, editor.name, s.dataset);
    text.setColour(0, 3);
    text.printAt(4, 27, "MIDPOINT     FREQUENCY");
    text.printAt(5, 27, "--------     ---------");
    drawClassPage(text, s);
    drawEditorFoot(text, "");
    drawKeyHint(text, 55, "  <F5>=Return  <F1>=Help");
    showCurrentClass(text, s);
}

void moveClassCursor(Editor& editor, int cursor, bool frequencyColumn)
{
    EditorState& s = editor.state;
    TextScreen& text = editor.text();
    // The old row is drawn plain first, while pageStart still belongs to it; after a page turn its
    // screen row would come out wrong.
    drawClass(text, s, s.cursor, false);
    s.cursor = cursor;
    s.frequencyColumn = frequencyColumn;
    s.entry.clear();
    const int page = pageStartOf(cursor, classesPerPage);
    // Within a page only the two rows concerned are redrawn; a page turn redraws all 15 places.
    if (page != s.pageStart) {
        s.pageStart = page;
        drawClassPage(text, s);
    }
    showCurrentClass(text, s);
}

// Without a replacement only the cursor moves. With 4 classes and the cursor on 5, a value makes 5
// classes and the cursor goes to 6; without one, min(6, 1000, 5) keeps it on 5.
void commitClassCell(Editor& editor, std::optional<EditorCell> replacement)
{
    EditorState& s = editor.state;
    if (replacement) {
        s.replaceCell(currentCell(s), std::move(*replacement));
        // Filling the free place brings a class into use. The next cell of the same column is
        // emptied, as showCurrentClass is about to read it; after the last class there is none,
        // and the cell there would belong to the other column.
        if (s.cursor == s.classCount + 1) {
            s.classCount = s.cursor;
            if (s.cursor < maxClasses)
                s.cell(currentCell(s) + 1) = {};
        }
    }
    moveClassCursor(editor, std::min({s.cursor + 1, maxClasses, s.classCount + 1}), s.frequencyColumn);
    drawClassMoreMark(editor.text(), s);
}

void sortClassesShowingWork(Editor& editor)
{
    showWorking(editor.text(), "SORTING ...", 32);
    pauseAndFlush(editor.machine, workingPause);
    sortClasses(editor.state);
}

// The way back to the raw-data screen: the classes sorted, then stored as
// pairs of mid-point and frequency.
EditorEnd returnToRawScreen(Editor& editor)
{
    // With no classes there is nothing to sort. The screen is not redrawn here: the caller loads
    // the cells again and draws its own page.
    if (editor.state.classCount >= 1)
        sortClassesShowingWork(editor);
    showWorking(editor.text(), "TRANSFERING...", 31);
    storeClasses(editor.state, editor.dataset());
    pauseAndFlush(editor.machine, workingPause);
    return EditorEnd::None;
}

// Single characters; nullopt while the screen goes on.
std::optional<EditorEnd> characterKey(Editor& editor, char c)
{
    EditorState& s = editor.state;
    if (c == '\r') {
        commitClassCell(editor, typedCell(s.entry));
        return std::nullopt;
    }
    if (c == '*') {
        // A mark needs a class in use and no typing under way; otherwise "*" leaves the cells
        // alone.
        if (s.entry.empty() && s.cursor <= s.classCount) {
            s.toggleMark(currentCell(s));
            drawClass(editor.text(), s, s.cursor, true);
        }
    } else if (c == '\x1b') {
        if (confirmAbandon(editor.machine))
            return EditorEnd::Abandoned;
        // When the user stays, the whole screen is drawn again on the same page and cell, and a
        // half-typed entry is dropped.
        drawFrequencyPage(editor, s.pageStart, s.cursor, s.frequencyColumn);
        return std::nullopt;
    } else if (!s.entry.type(c)) {
        return std::nullopt;
    }
    // After a Backspace that empties the entry, the field falls back to the text of the cell.
    drawEntryField(editor.text(), s.entry.empty() ? s.cell(currentCell(s)).text : s.entry.text());
    return std::nullopt;
}

std::optional<EditorEnd> extendedKey(Editor& editor, const std::string& k)
{
    EditorState& s = editor.state;
    TextScreen& text = editor.text();
    // Any extended key, even one without a command here, drops the typed entry. The highlight is
    // taken off too and put back at the end, wherever the cursor then is.
    s.entry.clear();
    drawClass(text, s, s.cursor, false);
    const int c = s.cursor;
    if (k == key::Down) {
        // The cursor may go one place past the last class to start a new one, but not past class
        // 1000.
        if (c + 1 <= s.classCount + 1 && c + 1 <= maxClasses)
            moveClassCursor(editor, c + 1, s.frequencyColumn);
    } else if (k == key::Up) {
        if (c > 1) {
            moveClassCursor(editor, c - 1, s.frequencyColumn);
        } else {
            editLegend(editor.machine, editor.datafile, s.dataset);
            // The legend decides the kind of dataset, so taking off its "%" ends this screen in
            // the same way as F5.
            if (!editor.frequencyDataset())
                return returnToRawScreen(editor);
            s.frequencyColumn = false;
        }
    } else if (k == key::Right || k == key::Left) {
        s.frequencyColumn = k == key::Right;
    } else if (k == key::PgDn) {
        const int next = s.pageStart + classesPerPage;
        // A page is turned to only if its first class is in use: with 15 classes PgDn stays, with
        // 16 it goes to class 16.
        if (next <= s.classCount && next <= maxClasses)
            moveClassCursor(editor, next, false);
    } else if (k == key::PgUp) {
        if (s.pageStart > 1)
            moveClassCursor(editor, s.pageStart - classesPerPage, false);
    } else if (k == key::Home) {
        moveClassCursor(editor, 1, false);
    } else if (k == key::End) {
        if (s.classCount >= 1)
            moveClassCursor(editor, s.classCount, false);
    } else if (k == key::Ins) {
        // The copy comes from the class above in the same column. On class 1 of the frequency
        // column the cell before would be the mid-point of class 1000, hence the test.
        if (c > 1)
            commitClassCell(editor, replicaOf(s.cell(currentCell(s) - 1)));
    } else if (k == key::AltS) {
        sortClassesShowingWork(editor);
        drawFrequencyPage(editor, 1, 1, false);
    } else if (k == key::F1) {
        showHelp(editor.machine, helpTopic);
        drawFrequencyPage(editor, 1, 1, false);
    } else if (k == key::F5) {
        return returnToRawScreen(editor);
    }
    showCurrentClass(text, s);
    return std::nullopt;
}

}  // namespace

EditorEnd editFrequencies(Editor& editor)
{
    std::string& legend = editor.datafile.text(line::legend1 + editor.state.dataset - 1);
    // The "%" goes on before the classes are loaded; a legend already at full width loses its last
    // character to it.
    if (!editor.frequencyDataset())
        legend = ("%" + legend).substr(0, legendWidth);
    loadClasses(editor.state, editor.dataset());
    drawFrequencyPage(editor, 1, 1, false);
    for (;;) {
        std::string k = editor.machine.keyboard.wait();
        if (k.empty())
            continue;
        // Del becomes Backspace before the size is tested, so it edits the entry instead of
        // dropping it as an extended key would.
        if (k == key::Del)
            k = key::Backspace;
        const std::optional<EditorEnd> end = k.size() == 1 ? characterKey(editor, k[0]) : extendedKey(editor, k);
        if (end)
            return *end;
    }
}

}  // namespace zyl
