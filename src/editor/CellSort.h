#pragma once
// The editor's sort: cells (or classes) 1 to last into ascending order of
// their values.
#include "editor/EditorState.h"

namespace zyl {

// Raw-data screen: cells 1 to the cell count by value; marked cells take
// part with the value 0 and keep their marks.
void sortCells(EditorState& state);
// Frequency screen: classes 1 to the class count by the value of their
// mid-point; every exchange moves a whole class with its marks.
void sortClasses(EditorState& state);

}  // namespace zyl
