#pragma once
// Drawing the raw-data screen: a page of 100 cells in five columns of 20,
// the entry field and the running statistics of a raw dataset.
#include <string>

#include "datafile/Datafile.h"
#include "editor/EditorState.h"
#include "platform/TextScreen.h"

namespace zyl {

// The whole screen (drawEditorPage): head, the page, foot, statistics,
// the current cell highlighted and the entry field.
void drawRawScreen(TextScreen& text, const EditorState& state, const Datafile& datafile, const std::string& name);
// The 100 places of the page and the "More..." mark: what a page turn draws.
void drawRawPageCells(TextScreen& text, const EditorState& state);
// One place: its number in 8 on 3 and, when the cell is in use, its text in
// 0 on 3; both in 0 on 7 for the current cell.
void drawRawCell(TextScreen& text, const EditorState& state, int i, bool current);
// The current cell highlighted and the entry field showing it.
void showCurrentCell(TextScreen& text, const EditorState& state);
// "More..." while cells follow the page.
void drawRawMoreMark(TextScreen& text, const EditorState& state);
// Row 25 from column 23 for a raw dataset.
void drawStatisticsLine(TextScreen& text, const Dataset& dataset);
// The statistics heading and line after a legend edit: shown for a raw
// dataset, blanked for a frequency dataset.
void showOrHideStatistics(TextScreen& text, const Datafile& datafile, int dataset);

}  // namespace zyl
