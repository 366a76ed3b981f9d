#pragma once
// The texts of the statistics block as they are drawn, collected so that a
// batch run can print the block: the heading, the dataset rows, the interval
// rows and the comparison lines.
#include <string>
#include <vector>

namespace zyl {

// One text of the block at the plot position of its first character.
struct StatisticsText {
    int x = 0;
    int y = 0;
    std::string text;
};

// How the texts of a row are put together: joined by one TAB, for scripts
// to split (and kept as they were), or each set at the character column of
// its place in the plot, so that a terminal shows the columns under their
// heading; the padding of a text overwrites nothing.
enum class RowLayout { tabs, columns };

// The block as lines of text: one line per row, the rows from the top of
// the block down (the order in which the plot draws them), the texts of a
// row in order of x, as layout puts them together. The collector is cleared
// by whoever starts a drawing, so a redrawn plot is not listed twice.
std::vector<std::string> statisticsLines(const std::vector<StatisticsText>& texts, RowLayout layout = RowLayout::tabs);

}  // namespace zyl
