#pragma once
// The consecutive subgroups of a sample as its estimators of sigma walk
// them: sizes in order, the last one cut at the end of the values.
#include <algorithm>
#include <cstddef>
#include <span>

namespace zyl {

template <typename Visit>
void forEachSubgroup(std::span<const double> values, std::span<const std::size_t> sizes, Visit visit)
{
    std::size_t start = 0;
    for (const std::size_t size : sizes) {
        if (start >= values.size())
            return;
        const std::size_t length = std::min(size, values.size() - start);
        visit(values.subspan(start, length));
        start += length;
    }
}

}  // namespace zyl
