#pragma once
// Typing, moving and marking on the raw-data screen.
#include <optional>

#include "editor/Editor.h"

namespace zyl {

// Brings the running statistics up to date and draws the whole screen with
// the given page and current cell; the entry is empty.
void drawEditorPage(Editor& editor, int pageStart, int cursor);
// The cursor to another cell, turning the page when the cell is on another
// one; the cell left is drawn plain and the new one highlighted.
void moveRawCursor(Editor& editor, int cursor);
// Enter (and Ins): the current cell takes the replacement, if any (the
// next empty cell then comes into use), the cursor moves on as far as the
// next empty cell and the statistics are brought up to date.
void commitRawCell(Editor& editor, std::optional<EditorCell> replacement);
// "*": the deletion mark of the current cell in use on or off.
void toggleRawMark(Editor& editor);
// Up from cell 1: the legend edited; a legend that lost its "%" has the
// dataset recalculated as raw values, one that gained it hides the
// statistics.
void editRawLegend(Editor& editor);
// The running statistics brought up to date and, for a raw dataset, printed.
void refreshStatistics(Editor& editor);

}  // namespace zyl
