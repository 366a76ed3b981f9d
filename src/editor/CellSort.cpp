#include "editor/CellSort.h"

#include <cmath>
#include <numeric>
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

// The places the sort gives items 1 to values.size() - 1, sorting their
// values alone: order[p] is the item that ends at place p.
std::vector<int> sortedOrder(std::vector<double> values)
{
    std::vector<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    quicksort(
        static_cast<int>(values.size()) - 1, [&](int i) { return values[static_cast<std::size_t>(i)]; },
        [&](int i, int j) {
            std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(j)]);
            std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
        });
    return order;
}

// Cells first + 1 to first + last put in the given order, each moved once.
void reorder(EditorState& state, const std::vector<int>& order, int first)
{
    std::vector<EditorCell> moved(order.size());
    for (std::size_t p = 1; p < order.size(); ++p)
        moved[p] = std::move(state.cell(first + order[p]));
    for (std::size_t p = 1; p < order.size(); ++p)
        state.cell(first + static_cast<int>(p)) = std::move(moved[p]);
}

std::vector<double> sortValues(const EditorState& state, int last)
{
    std::vector<double> values(static_cast<std::size_t>(last) + 1);
    for (int i = 1; i <= last; ++i)
        values[static_cast<std::size_t>(i)] = sortValue(state.cell(i));
    return values;
}

}  // namespace

// The values are sorted apart from the cells and the cells then moved once
// each: the order is the one exchanging the cells themselves would give.
void sortCells(EditorState& state) { reorder(state, sortedOrder(sortValues(state, state.cellCount)), 0); }

void sortClasses(EditorState& state)
{
    const std::vector<int> order = sortedOrder(sortValues(state, state.classCount));
    reorder(state, order, 0);
    reorder(state, order, maxClasses);
}

}  // namespace zyl
