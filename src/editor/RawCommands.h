#pragma once
// The commands of the raw-data screen beyond typing: replicate, dataset
// switch, sort, purge, the frequency screen and the save.
#include "editor/Editor.h"

namespace zyl {

// Ins: the current cell gets a copy of the previous cell, mark and all,
// and the cursor moves on; nothing on cell 1.
void replicateRawCell(Editor& editor);
// Alt+1 to Alt+5: the cells go back into the dataset left and the chosen
// dataset is loaded into them.
void switchDataset(Editor& editor, int dataset);
// Alt+S: the cells in ascending order; refused for a frequency dataset,
// which is sorted on the frequency screen.
void sortRawCells(Editor& editor);
// Alt+P, confirmed by Alt+P again: the dataset and its legend emptied.
void purgeDataset(Editor& editor);
// F5: the cells stored and the frequency screen run on the dataset; the
// cells are loaded again when it returns.
EditorEnd transferToFrequencies(Editor& editor);
// F10: the cells stored into the model, and the editor ends saved.
EditorEnd saveEdit(Editor& editor);

}  // namespace zyl
