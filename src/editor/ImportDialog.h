#pragma once
// Alt+I on the raw-data screen: a comma-separated file or a dataset of a
// datafile imported into the current dataset, which must be empty.
#include "editor/Editor.h"

namespace zyl {

// Asks for the file (and whether its first line is the legend, or which
// dataset of a datafile), reads it and fills the cells; every refusal
// (dataset not empty, file not found, a file that cannot be imported)
// leaves the dataset as it was. Ends with the first page drawn.
void importIntoDataset(Editor& editor);

}  // namespace zyl
