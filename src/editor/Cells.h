#pragma once
// Moving a dataset between the datafile model and the editor's cells, and
// the running statistics of the cells.
#include "datafile/Datafile.h"
#include "editor/EditorState.h"

namespace zyl {

// The dataset's numbers become cells 1 to count, each shown by
// storedNumberText and keeping its number; every cell after them is empty.
void loadCells(EditorState& state, const Dataset& dataset);
// The values of the unmarked cells in use, in order, become the dataset's
// numbers: marked cells are deleted and the numbers after them close up.
void storeCells(const EditorState& state, Dataset& dataset);
// count, sums, average, variance, standard deviation (and minimum and
// maximum) of the unmarked cells in use, each one value.
void updateRunningStatistics(const EditorState& state, Dataset& dataset);

// The dataset's numbers as classes of mid-point and frequency. An odd count
// gives its last number a class of its own with an empty frequency, so no
// number is lost on the way back.
void loadClasses(EditorState& state, const Dataset& dataset);
// The classes whose mid-point and frequency are both unmarked, in order, as
// pairs of numbers; a class with either cell marked is dropped whole.
void storeClasses(const EditorState& state, Dataset& dataset);

}  // namespace zyl
