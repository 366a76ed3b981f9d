#pragma once
// What the editor's import reads from a file into an empty dataset, read
// whole before anything changes, so a file that cannot be imported leaves
// the dataset as it was.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/EditorState.h"

namespace zyl {

struct DatasetImport {
    // False when the file is not what it claims to be (a datafile without
    // the dataset or its numbers) or holds a number no dataset can store.
    bool readable = true;
    std::optional<std::string> legend;  // the new legend, when the file gives one
    std::vector<EditorCell> cells;      // at most 2000, by importedNumberText and importedNumberValue
    int itemsLeftOut = 0;               // items after the 2000th, which no dataset has room for
};

// A comma-separated file read as items, at most 2000 of them (the items
// after them are counted, so the user can be told). With
// legendLine the first line of a file that is not empty is the legend (its
// first 16 characters) and the items start on the second line.
DatasetImport importItems(std::string_view contents, bool legendLine);
// Dataset k (1 to 5) of a datafile text: the legend of its "LEGEND #k" line
// and the numbers after its "DATASET #k" line, as many as its count line says.
DatasetImport importDatafileDataset(std::string_view contents, int k);

}  // namespace zyl
