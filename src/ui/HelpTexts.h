#pragma once
// The help topics as data: for each topic its window, title and pages, each
// page a list of texts at their rows and columns. showHelp draws them.
#include <string_view>
#include <vector>

namespace zyl {

enum class HelpStyle {
    Heading,  // 15 on 6
    Text,     // 14 on 6
};

// Lines printed on consecutive rows from (row, col), all in one style.
struct HelpBlock {
    int row, col;
    HelpStyle style;
    std::vector<std::string_view> lines;
};

struct HelpPage {
    std::string_view title;  // on the window's top edge
    std::vector<HelpBlock> blocks;
};

struct HelpTopic {
    std::vector<int> numbers;  // the topic numbers that open this help
    int top, left, innerRows, width;
    int titleColumn;
    int moreRow;  // row of "[ PgDn = more help ]" on every page but the last
    std::vector<HelpPage> pages;
};

inline constexpr int helpMoreColumn = 55;
inline constexpr std::string_view helpMoreText = "[ PgDn = more help ]";

// Every topic there is.
const std::vector<HelpTopic>& helpTopics();
// The topic opened by a number; nullptr when the number has no help (104).
const HelpTopic* findHelpTopic(int number);

}  // namespace zyl
