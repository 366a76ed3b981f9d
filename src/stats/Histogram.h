#pragma once
// The histogram above the plot: cells of equal width on the plot's value
// axis from a dataset's minimum to its maximum, counted in stored order, and
// bars scaled so that the fullest cell reaches the peak of the dataset's
// bell curve. Plot coordinates: x 100..520 is the value axis, the band for
// curves and bars is y 810..920. The plots draw the bars.
#include <array>
#include <vector>

#include "datafile/Datafile.h"
#include "stats/ScaleTransform.h"

namespace zyl {

inline constexpr int maxHistogramCells = 20;

// Number of cells for a dataset of `count` stored numbers (mid-points and
// frequencies both count): INT(sqrt(count)) * 1.5 - 1 rounded half to even,
// at most 20. 0 for 1 to 3 stored numbers: no histogram.
int histogramCellCount(int count);

// The value axis as the plot maps it: x = 100 + (u - scaleMinT) * factor for
// a plot-scale value u.
struct ValueAxis {
    double factor = 0;     // plot units per plot-scale unit, 420 / (T(max) - T(min))
    double scaleMinT = 0;  // T(scale min)
    ScaleType scaleType = ScaleType::linear;
};

struct HistogramCells {
    int cells = 0;                                      // c; 0 means no histogram
    float x0 = 0;                                       // plot x of T(minimum)
    float x1 = 0;                                       // plot x of T(maximum)
    float width = 0;                                    // (x1 - x0) / c
    std::array<float, maxHistogramCells + 1> counts{};  // [1..20]
    float maxCount = 0;                                 // largest of counts 1..20
};

// Counts a dataset into its cells. Raw values weigh 1 each (they are sorted
// by the plot before); a frequency dataset's mid-points weigh their
// frequencies and are taken in stored order. Counting never moves past the
// last cell: a value that fits no remaining cell is counted in the last one.
HistogramCells countHistogram(const Dataset& dataset, bool frequency, const ValueAxis& axis);

// One bar: left and right edge and top in plot coordinates, standing on y 810.
struct HistogramBar {
    float left = 0;
    float right = 0;
    float top = 0;
};

inline constexpr float histogramBase = 810;
inline constexpr float histogramTop = 920;

// The bars to draw for cells 1..20 with the dataset's curve peak peakY (0
// when it has none, which draws nothing): cells with a count above 0 whose
// edges lie within x 100..520 and whose top lies within y 810..920.
std::vector<HistogramBar> histogramBars(const HistogramCells& cells, float peakY);

}  // namespace zyl
