#pragma once
// The confidence intervals of dataset #1 on the plot: the four segments that
// enclose its normal line, and the MIN and MAX rows of the statistics block
// with the least and the greatest of each figure.
#include <string>
#include <vector>

#include "plotmodel/StatisticsRows.h"
#include "stats/ConfidenceIntervals.h"

namespace zyl {

enum class IntervalRow { min, max };

// The settings ask for 90 % or 95 % confidence intervals.
bool intervalsActive(const Settings& settings);

// True when the settings ask for 90 % or 95 % intervals and dataset #1
// holds two or more stored numbers: then the two rows follow its row.
bool intervalRowsShown(const Datafile& datafile, const Settings& settings);

// y of an interval row: MIN 103 and MAX 78, in graphics mode 9 101 and 75
// (the plotter uses those of mode 12).
int intervalRowY(IntervalRow row, int graphicsMode);

// The texts of one interval row at height y: the label ("MIN 95%
// INTERVALS:"), drawn in the Headings colour, and the bounds in the columns
// of the dataset rows, drawn in dataset #1's colour. The average bound is
// shown in data units, the deviation bound on a linear scale only, the
// capability bounds under the conditions of the dataset rows. While the
// record holds no bounds of this plot the row shows its label only.
struct IntervalRowTexts {
    StatisticsText label;
    std::vector<StatisticsText> figures;
};
IntervalRowTexts intervalRowTexts(const StatisticsRowSource& source, const IntervalBounds& bounds, IntervalRow row,
                                  int y);

}  // namespace zyl
