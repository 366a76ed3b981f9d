/*
 * Draws the raw-data screen from the editor state and the datafile without changing either. The
 * whole screen is built from the same pieces that cursor moves, page turns and legend edits use
 * alone. The page is drawn plain and the current cell is highlighted over it afterwards.
 */
#include "editor/RawScreen.h"

#include "datafile/NumberMasks.h"
#include "editor/EditorScreen.h"
#include "editor/StatisticsLine.h"

namespace zyl {

namespace {
constexpr int cellNumberWidth = 4;
}  // namespace

void drawRawCell(TextScreen& text, const EditorState& state, int i, bool current)
{
    // On the page from 101, cell 125 has offset 24: row 7, second column of cells, number at
    // column 17 and text at 22.
    const int offset = i - state.pageStart;
    const int row = 3 + offset % rowsPerColumn;
    const int col = 16 * (offset / rowsPerColumn) + 1;
    text.setColour(current ? 0 : 8, current ? 7 : 3);
    text.printAt(row, col, padLeft(std::to_string(i), cellNumberWidth));
    text.setColour(0, current ? 7 : 3);
    text.printAt(row, col + 5, cellField(i <= state.cellCount ? state.cell(i).text : std::string()));
}

void drawRawMoreMark(TextScreen& text, const EditorState& state)
{
    // With 100 cells a page, the page from 101 shows the mark once there are 201 numbers.
    drawMoreMark(text, state.pageStart + cellsPerPage - 1 < state.cellCount);
}

void drawRawPageCells(TextScreen& text, const EditorState& state)
{
    for (int i = state.pageStart; i < state.pageStart + cellsPerPage; ++i)
        drawRawCell(text, state, i, false);
    drawRawMoreMark(text, state);
}

void showCurrentCell(TextScreen& text, const EditorState& state)
{
    drawRawCell(text, state, state.cursor, true);
    // The cell is read even when it is the free place after the last one, so whoever changes the
    // cells must keep that place empty.
    drawEntryField(text, state.entry.empty() ? state.cell(state.cursor).text : state.entry.text());
}

void drawStatisticsLine(TextScreen& text, const Dataset& dataset)
{
    text.setColour(0, 3);
    text.printAt(25, 23, statisticsLine(dataset.count, dataset.average, dataset.standardDeviation));
}

void showOrHideStatistics(TextScreen& text, const Datafile& datafile, int dataset)
{
    if (datafile.isFrequency(dataset)) {
        text.setColour(0, 3);
        // The blanks stop at column 59 on row 24 and at 54 on row 25, short of the key hint at 57.
        text.printAt(24, 20, std::string(40, ' '));
        text.printAt(25, 20, std::string(35, ' '));
        return;
    }
    text.setColour(1, 3);
    // The 10 leading blanks are cut off, so "n" lands on column 26, over the last digit of the
    // count printed from column 23.
    text.printAt(24, 26, statisticsHeading().substr(10));
    drawStatisticsLine(text, datafile.dataset(dataset));
}

void drawRawScreen(TextScreen& text, const EditorState& state, const Datafile& datafile, const std::string& name)
{
    const bool raw = !datafile.isFrequency(state.dataset);
    drawEditorHead(text, datafile, name, state.dataset);
    drawRawPageCells(text, state);
    drawEditorFoot(text, raw ? statisticsHeading() : std::string());
    if (raw)
        drawStatisticsLine(text, datafile.dataset(state.dataset));
    drawKeyHint(text, 57, "  <F10>=SAVE  <F1>=Help");
    // This comes last, since drawing the page shows the current cell plain.
    showCurrentCell(text, state);
}

}  // namespace zyl
