#include "editor/CellSort.h"

#include <cmath>
#include <utility>
#include <vector>

namespace zyl {

namespace {

double sortValue(const EditorCell& cell) { return cell.marked() ? 0 : cell.value; }

// An in-place quicksort with a stack of pending ranges, so that equal
// values end in the same order on every run. valueOf(i) is the value of
// item i, exchange(i, j) swaps two items. The stack grows as it must, for
// any order of the values.
template <typename ValueOf, typename Exchange>
void quicksort(int last, ValueOf valueOf, Exchange exchange)
{
    if (last < 2)
        return;
    std::vector<std::pair<int, int>> pending{{1, last}};
    while (!pending.empty()) {
        auto [l, r] = pending.back();
        pending.pop_back();
        int i = l;
        while (true) {
            int j = r;
            const double pivot = valueOf(static_cast<int>(std::nearbyint((l + r) / 2.0)));
            do {
                while (valueOf(i) < pivot)
                    ++i;
                while (valueOf(j) > pivot)
                    --j;
                if (j >= i)
                    exchange(i++, j--);
            } while (j >= i);
            if (j > l)
                pending.emplace_back(l, j);
            l = i;
            if (l >= r)
                break;
        }
    }
}

}  // namespace

void sortCells(EditorState& state)
{
    quicksort(
        state.cellCount, [&](int i) { return sortValue(state.cell(i)); },
        [&](int i, int j) { std::swap(state.cell(i), state.cell(j)); });
}

void sortClasses(EditorState& state)
{
    quicksort(
        state.classCount, [&](int k) { return sortValue(state.cell(k)); },
        [&](int k, int j) {
            std::swap(state.cell(k), state.cell(j));
            std::swap(state.cell(maxClasses + k), state.cell(maxClasses + j));
        });
}

}  // namespace zyl
