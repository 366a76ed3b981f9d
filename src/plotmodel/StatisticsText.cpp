#include "plotmodel/StatisticsText.h"

#include <algorithm>

namespace zyl {

std::vector<std::string> statisticsLines(const std::vector<StatisticsText>& texts)
{
    // Every row lies below the one drawn before it, so top to bottom is the
    // drawing order; texts of one row keep their drawing order on equal x.
    std::vector<StatisticsText> sorted = texts;
    std::stable_sort(sorted.begin(), sorted.end(), [](const StatisticsText& a, const StatisticsText& b) {
        return a.y != b.y ? a.y > b.y : a.x < b.x;
    });
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        if (i == 0 || sorted[i].y != sorted[i - 1].y) {
            lines.push_back(sorted[i].text);
        } else {
            lines.back() += '\t';
            lines.back() += sorted[i].text;
        }
    }
    return lines;
}

}  // namespace zyl
