/*
 * Copies numbers between a dataset and the editor's cells and computes the running statistics.
 * Loading fills the whole range of cells and resets the mark count, while storing walks the cells
 * in use and closes the gaps that marked ones leave. The running statistics read the same unmarked
 * cells and set the dataset's count, but leave writing its numbers to storeCells.
 */
#include "editor/Cells.h"

#include "datafile/DatasetSums.h"
#include "datafile/NumberForm.h"
#include "stats/SummaryStatistics.h"

namespace zyl {

void EditorState::replaceCell(int i, EditorCell replacement)
{
    EditorCell& old = cell(i);
    // Both marks are read before the old cell is overwritten. A marked cell replacing an unmarked
    // one adds 1, the reverse takes 1 away, and equal marks change nothing.
    markCount += (replacement.marked() ? 1 : 0) - (old.marked() ? 1 : 0);
    old = std::move(replacement);
}

std::optional<EditorCell> typedCell(const EntryText& entry)
{
    if (entry.empty())
        return std::nullopt;
    return EditorCell{entry.text(), doubleFromText(entry.text())};
}

std::optional<EditorCell> replicaOf(const EditorCell& previous)
{
    if (previous.text.empty())
        return std::nullopt;
    return previous;
}

void loadCells(EditorState& state, const Dataset& dataset)
{
    // Runs to maxCells, because cells beyond the count could still hold a longer dataset loaded
    // before.
    for (int i = 1; i <= maxCells; ++i)
        state.cell(i) =
            i <= dataset.count ? EditorCell{storedNumberText(dataset.value(i)), dataset.value(i)} : EditorCell{};
    state.cellCount = dataset.count;
    state.markCount = 0;
}

void storeCells(const EditorState& state, Dataset& dataset)
{
    int count = 0;
    // count falls behind i at each marked cell: 5, a marked 7 and 9 are stored as 5 and 9 with a
    // count of 2.
    for (int i = 1; i <= state.cellCount; ++i)
        if (!state.cell(i).marked())
            dataset.value(++count) = static_cast<float>(state.cell(i).value);
    dataset.count = count;
}

void updateRunningStatistics(const EditorState& state, Dataset& dataset)
{
    startDatasetStatistics(dataset);
    int n = 0;
    for (int i = 1; i <= state.cellCount; ++i) {
        if (state.cell(i).marked())
            continue;
        // Narrowed to float just as storeCells does, so the statistics describe the numbers that
        // would be stored.
        accumulateValue(dataset, static_cast<float>(state.cell(i).value));
        ++n;
    }
    dataset.count = n;
    finishDatasetStatistics(dataset, false);
    // A sample standard deviation needs at least two values; with none or one it is set to 0.
    dataset.standardDeviation = n > 1 ? sampleStandardDeviation(dataset, false) : 0;
}

void loadClasses(EditorState& state, const Dataset& dataset)
{
    // Rounded up: five numbers make three classes, the third having number 5 as its mid-point and
    // no frequency.
    state.classCount = (dataset.count + 1) / 2;
    for (int k = 1; k <= maxClasses; ++k) {
        EditorCell midpoint, frequency;
        if (k <= state.classCount) {
            const float m = dataset.value(2 * k - 1);
            midpoint = {storedNumberText(m), m};
            if (2 * k <= dataset.count) {
                const float f = dataset.value(2 * k);
                frequency = {frequencyText(f), f};
            }
        }
        state.cell(k) = midpoint;
        state.cell(maxClasses + k) = frequency;
    }
    state.markCount = 0;
}

void storeClasses(const EditorState& state, Dataset& dataset)
{
    int count = 0;
    for (int k = 1; k <= state.classCount; ++k) {
        const EditorCell& midpoint = state.cell(k);
        const EditorCell& frequency = state.cell(maxClasses + k);
        // Tested before count moves, so mid-points stay at odd places and frequencies at even
        // ones. An empty frequency is not marked and is stored as its value, 0.
        if (midpoint.marked() || frequency.marked())
            continue;
        dataset.value(++count) = static_cast<float>(midpoint.value);
        dataset.value(++count) = static_cast<float>(frequency.value);
    }
    dataset.count = count;
}

}  // namespace zyl
