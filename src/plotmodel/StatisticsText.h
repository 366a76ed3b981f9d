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

// The block as lines of text: one line per row, the rows from the top of
// the block down (the order in which the plot draws them), the texts of a
// row in order of x joined by one TAB. The collector is cleared by whoever
// starts a drawing, so a redrawn plot is not listed twice.
std::vector<std::string> statisticsLines(const std::vector<StatisticsText>& texts);

}  // namespace zyl
