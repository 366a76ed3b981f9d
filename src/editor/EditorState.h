#pragma once
// The data editor while it runs: the cells of the current dataset as texts,
// the cursor, the page shown and the number being typed. The raw-data
// screen uses cells 1 to 2000; the frequency screen keeps the mid-point of
// class k in cell k and its frequency in cell 1000 + k.
#include <optional>
#include <string>
#include <vector>

#include "editor/CellText.h"
#include "editor/EntryText.h"

namespace zyl {

inline constexpr int maxCells = 2000;
inline constexpr int cellsPerPage = 100;
inline constexpr int rowsPerColumn = 20;  // a page has five columns of 20 cells
inline constexpr int maxClasses = 1000;
inline constexpr int classesPerPage = 15;

struct EditorCell {
    std::string text;  // a number text, a marked text or empty
    // The number behind the text, kept through marks. A stored number keeps
    // its full value here although its text may show it shortened.
    double value = 0;

    bool marked() const { return isMarked(text); }
};

struct EditorState {
    int dataset = 1;
    std::vector<EditorCell> cells = std::vector<EditorCell>(maxCells + 1);  // [1..2000]
    int cellCount = 0;                                                      // raw-data screen: cells in use
    int classCount = 0;                                                     // frequency screen: classes in use
    int markCount = 0;
    int cursor = 1;                // a cell, or a class on the frequency screen
    bool frequencyColumn = false;  // frequency screen: the cursor is on the frequency
    int pageStart = 1;
    EntryText entry;

    EditorCell& cell(int i) { return cells[static_cast<std::size_t>(i)]; }
    const EditorCell& cell(int i) const { return cells[static_cast<std::size_t>(i)]; }
    // Puts a cell in place of cell i, keeping the mark count right for the
    // mark the old text had and the one the new text has.
    void replaceCell(int i, EditorCell replacement);
    // The deletion mark of cell i on or off.
    void toggleMark(int i) { replaceCell(i, {toggledMark(cell(i).text), cell(i).value}); }
};

// The cell that committing the entry makes; nothing while nothing is typed.
std::optional<EditorCell> typedCell(const EntryText& entry);
// The cell that Ins makes of the one before: its copy, mark and all, taken
// in as a typed entry, so that an empty cell (a class whose mid-point or
// frequency was never typed) gives nothing to commit.
std::optional<EditorCell> replicaOf(const EditorCell& previous);

// The first item of the page that holds item: 1, 1 + perPage, ...
inline int pageStartOf(int item, int perPage) { return (item - 1) / perPage * perPage + 1; }

}  // namespace zyl
