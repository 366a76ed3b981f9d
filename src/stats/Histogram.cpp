// Cell counts and bar heights of the histogram above the plot.
#include "stats/Histogram.h"

#include <algorithm>
#include <cmath>

#include "stats/ScaleTransform.h"

namespace zyl {

namespace {

constexpr float plotLeft = 100;
constexpr float plotRight = 520;

float plotX(double u, const ValueAxis& axis)
{
    return static_cast<float>(plotLeft + (u - axis.scaleMinT) * axis.factor);
}

// The data value at plot x; `previous` stands for a scale type that
// transforms nothing.
double valueAt(float x, const ValueAxis& axis, double previous)
{
    return scaleInverse((x - plotLeft) / axis.factor + axis.scaleMinT, axis.scaleType, previous);
}

}  // namespace

int histogramCellCount(int count)
{
    if (count < 1)
        return 0;
    const double root = std::floor(std::sqrt(static_cast<double>(count)));
    const int cells = static_cast<int>(std::nearbyint(root * 1.5 - 1));
    return std::min(cells, maxHistogramCells);
}

HistogramCells countHistogram(const Dataset& dataset, bool frequency, const ValueAxis& axis)
{
    HistogramCells h;
    h.cells = histogramCellCount(dataset.count);
    if (h.cells == 0)
        return h;
    h.x0 = plotX(scaleTransform(dataset.minimum, axis.scaleType, 0), axis);
    h.x1 = plotX(scaleTransform(dataset.maximum, axis.scaleType, 0), axis);
    h.width = (h.x1 - h.x0) / static_cast<float>(h.cells);

    const double maximum = dataset.maximum;
    int j = 1;
    float left = h.x0;
    double lo = dataset.minimum;
    double hi = valueAt(left + h.width, axis, 0);
    const int step = frequency ? 2 : 1;
    const int last = frequency ? dataset.count - 1 : dataset.count;
    for (int i = 1; i <= last; i += step) {
        const double v = dataset.value(i);
        const float weight = frequency ? dataset.value(i + 1) : 1.0f;
        // Move right until the value's cell is reached. Counting stops at the
        // last cell: a value that no remaining cell holds (mid-points out of
        // order, or a rounding error above the last edge) is counted there.
        while (!(lo <= v && v < hi) && !(v >= maximum && hi >= maximum) && j < h.cells) {
            ++j;
            left += h.width;
            lo = valueAt(left, axis, lo);
            hi = valueAt(left + h.width, axis, hi);
        }
        h.counts[static_cast<std::size_t>(j)] += weight;
    }
    h.maxCount = *std::max_element(h.counts.begin() + 1, h.counts.end());
    return h;
}

std::vector<HistogramBar> histogramBars(const HistogramCells& cells, float peakY)
{
    std::vector<HistogramBar> bars;
    if (cells.cells == 0 || !(cells.maxCount > 0))
        return bars;
    float left = cells.x0;
    for (int j = 1; j <= maxHistogramCells; ++j, left += cells.width) {
        const float right = left + cells.width;
        const float count = cells.counts[static_cast<std::size_t>(j)];
        if (!(count > 0) || left < plotLeft || left > plotRight || right < plotLeft || right > plotRight)
            continue;
        const float top = ((peakY - histogramBase) * count / (cells.maxCount * 110)) * 110 + histogramBase;
        if (top < histogramBase || top > histogramTop)
            continue;
        bars.push_back({left, right, top});
    }
    return bars;
}

}  // namespace zyl
